#pragma once
// Asks for a treasure's grade-up data; the artifact window shows the answer.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGCimeliaUpgradeInfoReq;
class CGCimeliaUpgradeInfoReqHandler : public ClientPacketHandler<CGCimeliaUpgradeInfoReq> {};

class CGCimeliaUpgradeInfoReq
    : public ClientPacket<CGCimeliaUpgradeInfoReq, 60711, CGCimeliaUpgradeInfoReqHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Cimelia/CGCimeliaUpgradeInfoReq";
    int32_t m_nCimeliaID = 0;
    template <class V> void Fields(V& v) { v(m_nCimeliaID); }
};

class CGCimeliaUpgradeInfoFactory : public PacketFactoryT<CGCimeliaUpgradeInfoReq, 4> {};

} // namespace Packets
