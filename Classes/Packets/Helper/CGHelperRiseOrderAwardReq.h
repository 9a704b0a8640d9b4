/*
 * Defines the request, whose body is just the goal id, with its handler and factory.
 */
#pragma once
// Takes the award of one completed rise-order goal.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGHelperRiseOrderAwardReq;
class CGHelperRiseOrderAwardHandler : public ClientPacketHandler<CGHelperRiseOrderAwardReq> {};

class CGHelperRiseOrderAwardReq
    : public ClientPacket<CGHelperRiseOrderAwardReq, 90233, CGHelperRiseOrderAwardHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Helper/CGHelperRiseOrderAwardReq";
    int32_t m_nGoalID = 0;
    template <class V> void Fields(V& v) { v(m_nGoalID); }
};

// The 4 is the size of the single int32_t in Fields; a field added there must raise it.
class CGHelperRiseOrderAwardFactory : public PacketFactoryT<CGHelperRiseOrderAwardReq, 4> {};

} // namespace Packets
