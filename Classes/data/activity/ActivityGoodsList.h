#pragma once
// The goods lists of the activity and VIP-gift messages: a byte count and that
// many entries. The records that keep them hold them by value.
#include <cstdint>
#include <vector>

#include "common/Packet/PacketFields.h"

template <class Entry> class CountedGoodsList {
public:
    // False when the body ended early.
    bool Reads(SocketInputStream& in) {
        in >> m_nCount;
        m_vecGoods.assign(m_nCount, Entry());
        for (Entry& entry : m_vecGoods)
            if (!Packets::readFields(in, entry))
                return false;
        return !in.IsFailed();
    }
    // The count written is the list's own length.
    bool Writes(SocketOutputStream& out) {
        if (m_vecGoods.size() > 255)
            return false;
        out << static_cast<uint8_t>(m_vecGoods.size());
        for (Entry& entry : m_vecGoods)
            if (!Packets::writeFields(out, entry))
                return false;
        return !out.IsFailed();
    }
    int GetSize() {
        int size = 1;
        for (Entry& entry : m_vecGoods)
            size += Packets::fieldsSize(entry);
        return size;
    }

    uint8_t m_nCount = 0;
    std::vector<Entry> m_vecGoods;
};

// A goods id and a byte amount.
struct ActivityGoodsEntry {
    int32_t m_nGoodsID = 0;
    uint8_t m_nAmount = 0;
    template <class V> void Fields(V& v) { v(m_nGoodsID, m_nAmount); }
};

// A goods id and an int amount.
struct VipGiftGoodsEntry {
    int32_t m_nGoodsID = 0;
    int32_t m_nAmount = 0;
    template <class V> void Fields(V& v) { v(m_nGoodsID, m_nAmount); }
};

// The online-time gift's goods.
class COnlineGoodsList : public CountedGoodsList<ActivityGoodsEntry> {};
// The first-recharge gift's goods.
class FirstRechargeGiftList : public CountedGoodsList<ActivityGoodsEntry> {};
// The VIP gift's goods.
class CXJFYEGoodsList : public CountedGoodsList<VipGiftGoodsEntry> {};
