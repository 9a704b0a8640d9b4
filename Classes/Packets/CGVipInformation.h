#pragma once
// Asks for the VIP information the VIP gift mall shows.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGVipInformation;
class CGVipInformationHandler : public ClientPacketHandler<CGVipInformation> {};

class CGVipInformation : public ClientPacket<CGVipInformation, 58007, CGVipInformationHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/CGVipInformation";
    template <class V> void Fields(V& v) { v(m_nType); }

    uint8_t m_nType = 0;
};

class CGVipInformationFactory : public PacketFactoryT<CGVipInformation, 1> {};

} // namespace Packets
