/*
 * Defines a client request, numbered 10705, with a one-byte body.
 */
#pragma once
// A party member's answer to the team entry: 1 confirm, 2 refuse.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGInstanceTeamConfirm;
class CGInstanceTeamConfirmHandler : public ClientPacketHandler<CGInstanceTeamConfirm> {};

class CGInstanceTeamConfirm
    : public ClientPacket<CGInstanceTeamConfirm, 10705, CGInstanceTeamConfirmHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/instance/CGInstanceTeamConfirm";
    // Starts at 0, which is neither answer, so the sender has to set it to 1 or 2 before the
    // packet goes out.
    uint8_t m_nAnswer = 0;
    template <class V> void Fields(V& v) { v(m_nAnswer); }
};

class CGInstanceTeamConfirmFactory : public PacketFactoryT<CGInstanceTeamConfirm, 1> {};

} // namespace Packets
