#pragma once
// The recharge price tiers (yuanbao, price, bonus yuanbao, tier by tier), the
// tip text and the VIP gift with its state (0 locked, 1 claimable, 2 claimed).
#include <cstdint>
#include <string>

#include "Packets/Handler/mall/RechargeHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

// The counted tiers. At most TIER_MAX are kept; the fields of any further tier
// are read past, so the fields after the list stay where the sender put them
// and the size still counts every announced tier.
struct RechargeTiers {
    static constexpr int TIER_MAX = 20;
    uint8_t m_nCount = 0;
    int32_t m_nYuanbao[TIER_MAX] = {};
    int32_t m_nPrice[TIER_MAX] = {};
    int32_t m_nBonus[TIER_MAX] = {};

    int kept() const { return m_nCount < TIER_MAX ? m_nCount : TIER_MAX; }
    bool Reads(SocketInputStream& in) {
        in >> m_nCount;
        for (int i = 0; i < m_nCount && !in.IsFailed(); ++i) {
            int32_t yuanbao = 0, price = 0, bonus = 0;
            in >> yuanbao >> price >> bonus;
            if (i < TIER_MAX) {
                m_nYuanbao[i] = yuanbao;
                m_nPrice[i] = price;
                m_nBonus[i] = bonus;
            }
        }
        return !in.IsFailed();
    }
    bool Writes(SocketOutputStream& out) {
        out << m_nCount;
        for (int i = 0; i < kept(); ++i)
            out << m_nYuanbao[i] << m_nPrice[i] << m_nBonus[i];
        return !out.IsFailed();
    }
    int GetSize() const { return 1 + 12 * m_nCount; }
};

class GCRecharge : public ServerPacket<GCRecharge, 90010, GCRechargeHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/mall/GCRecharge";
    RechargeTiers m_tiers;
    std::string m_strTip;
    int32_t m_nGiftID = 0;
    uint8_t m_nGiftState = 0;
    template <class V> void Fields(V& v) { v(m_tiers, m_strTip, m_nGiftID, m_nGiftState); }
};

class GCRechargeFactory : public PacketFactoryT<GCRecharge, 502> {};

} // namespace Packets
