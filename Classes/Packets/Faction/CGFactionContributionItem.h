#pragma once
// Donates bag items to the own guild: a byte count, then per item its bag
// cell, goods id and number. One donation carries at most ITEM_MAX items; a
// longer one is reported and neither written nor read, so nothing is sent.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGFactionContributionItem;
class CGFactionContributionItemHandler : public ClientPacketHandler<CGFactionContributionItem> {};

class CGFactionContributionItem
    : public TwoWayPacket<CGFactionContributionItem, 51093, CGFactionContributionItemHandler> {
    using Base = TwoWayPacket<CGFactionContributionItem, 51093, CGFactionContributionItemHandler>;

public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/CGFactionContributionItem";
    static constexpr int ITEM_MAX = 50;

    uint8_t m_nCount = 0;
    // Item i is the i-th entry of each array.
    int16_t m_nPackageIndex[ITEM_MAX] = {};
    int32_t m_nItemID[ITEM_MAX] = {};
    int32_t m_nItemNum[ITEM_MAX] = {};

    // The count, then the items it announces (never past the arrays).
    template <class V> void Fields(V& v) {
        v(m_nCount);
        for (int i = 0; i < m_nCount && i < ITEM_MAX; ++i)
            v(m_nPackageIndex[i], m_nItemID[i], m_nItemNum[i]);
    }

    bool Reads(SocketInputStream& in) override {
        uint8_t count = 0;
        in >> count;
        if (in.IsFailed() || !fits(count, "Reads")) {
            in.SetFailed();
            return false;
        }
        m_nCount = count;
        for (int i = 0; i < m_nCount; ++i)
            in >> m_nPackageIndex[i] >> m_nItemID[i] >> m_nItemNum[i];
        return !in.IsFailed();
    }
    bool Writes(SocketOutputStream& out) override { return fits(m_nCount, "Writes") && Base::Writes(out); }

private:
    static bool fits(int count, const char* function) {
        if (count <= ITEM_MAX)
            return true;
        MyAssert(SOURCE_PATH, __LINE__, function, "m_nCount<=ITEM_MAX", "Faction Contribution Item Num %d>%d",
                 count, ITEM_MAX);
        return false;
    }
};

class CGFactionContributionItemFactory : public PacketFactoryT<CGFactionContributionItem, 501> {};

} // namespace Packets
