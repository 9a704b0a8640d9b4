#pragma once
// The first-recharge gift: the server's state and gift list, and the claim.
#include <cstdint>

#include "Packets/Corvane/CorvaneMessages.h"
#include "Packets/Handler/Activity/FirstRechargeHandlers.h"
#include "common/Packet/PacketFields.h"
#include "data/activity/ActivityGoodsList.h"

namespace Packets {

class GCActivityFirstRecharge
    : public ServerPacket<GCActivityFirstRecharge, 57006, GCActivityFirstRechargeHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/GCActivityFirstRecharge";
    // 0 not recharged, 1 gift claimable, 2 gift claimed.
    uint8_t m_nState = 0;
    FirstRechargeGiftList m_gifts;
    template <class V> void Fields(V& v) { v(m_nState, m_gifts); }
};
class GCActivityFirstRechargeFactory : public PacketFactoryT<GCActivityFirstRecharge, 52> {};

// The gift claim under the first-recharge name: the one request of its id,
// written with the first-recharge kind. It has no factory of its own.
class CGActivityFirstRechargeGet : public CGCorvaneReceive {
public:
    static constexpr uint8_t kFirstRechargeKind = 3;
    CGActivityFirstRechargeGet() { m_nKind = kFirstRechargeKind; }
};

} // namespace Packets
