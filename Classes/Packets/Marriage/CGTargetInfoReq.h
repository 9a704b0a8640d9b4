#pragma once
// Asks for another player's card before a couples window opens: purpose 0
// gives flowers, 1 proposes. The answer says which window to open.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGTargetInfoReq;
class CGTargetInfoHandler : public ClientPacketHandler<CGTargetInfoReq> {};

class CGTargetInfoReq : public ClientPacket<CGTargetInfoReq, 52213, CGTargetInfoHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Marriage/CGTargetInfoReq";
    static constexpr uint8_t kFlowers = 0;
    static constexpr uint8_t kProposal = 1;

    int32_t m_nTargetID = 0;
    uint8_t m_nPurpose = kFlowers;
    template <class V> void Fields(V& v) { v(m_nTargetID, m_nPurpose); }
};

class CGTargetInfoFactory : public PacketFactoryT<CGTargetInfoReq, 5> {};

} // namespace Packets
