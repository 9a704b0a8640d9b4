#pragma once
// The new state of one rise-order goal after its award was asked for.
#include <cstdint>

#include "Packets/Handler/Helper/HelperHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCHelperRiseOrderAwardResp
    : public ServerPacket<GCHelperRiseOrderAwardResp, 90234, GCHelperRiseOrderAwardHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Helper/GCHelperRiseOrderAwardResp";
    int32_t m_nGoalID = 0;
    uint8_t m_nState = 0;
    template <class V> void Fields(V& v) { v(m_nGoalID, m_nState); }
};

class GCHelperRiseOrderAwardFactory : public PacketFactoryT<GCHelperRiseOrderAwardResp, 5> {};

} // namespace Packets
