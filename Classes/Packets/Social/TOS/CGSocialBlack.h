/*
 * Sends one kind byte as packet 10357; the entries come in GCSocialBlack, 10358.
 */
#pragma once
// Asks for the blacklist.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGSocialBlack;
class CGSocialBlackHandler : public ClientPacketHandler<CGSocialBlack> {};

class CGSocialBlack : public ClientPacket<CGSocialBlack, 10357, CGSocialBlackHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Social/TOS/CGSocialBlack";
    // Always 0.
    uint8_t m_nKind = 0;
    // The byte is visited although its value is fixed, since leaving it out would make the body
    // empty.
    template <class V> void Fields(V& v) { v(m_nKind); }
};

class CGSocialBlackFactory : public PacketFactoryT<CGSocialBlack, 1> {};

} // namespace Packets
