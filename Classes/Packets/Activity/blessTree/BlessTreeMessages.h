#pragma once
// The blessing tree's messages: the shake, the tree's answer with its recent
// drops, hanging items and rewards, the HUD badge count, and the tree store
// (container 8) with its open and sort requests.
#include <cstdint>
#include <vector>

#include "Packets/Handler/Activity/BlessTreeHandlers.h"
#include "Packets/Item/TempPackageItemList.h"
#include "common/Packet/CountedList.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

// One drop of the tree: the goods id and how many.
struct BlessTreeResultItem {
    int32_t m_nItemId = 0;
    int16_t m_nItemCount = 0;
    template <class V> void Fields(V& v) { v(m_nItemId, m_nItemCount); }
};

// The tree's recent drops: a byte count, a byte of how many of the first
// entries fell in this answer, then the entries. A count whose entries run
// past the body is refused before anything is read.
class BlessTreeResultList {
public:
    static constexpr int kItemSize = 6;
    uint8_t m_nCount = 0;
    uint8_t m_nNewCount = 0;
    std::vector<BlessTreeResultItem> m_vecItems;

    bool Reads(SocketInputStream& in) {
        in >> m_nCount >> m_nNewCount;
        NetData* data = in.getNetData();
        if (in.IsFailed() || !data || m_nCount * kItemSize > data->getReadRemaining()) {
            in.SetFailed();
            return false;
        }
        m_vecItems.clear();
        for (int i = 0; i < m_nCount; ++i) {
            BlessTreeResultItem item;
            if (!readFields(in, item))
                return false;
            m_vecItems.push_back(item);
        }
        return !in.IsFailed();
    }
    bool Writes(SocketOutputStream& out) {
        if (m_vecItems.size() > 255)
            return false;
        m_nCount = static_cast<uint8_t>(m_vecItems.size());
        out << m_nCount << m_nNewCount;
        for (BlessTreeResultItem& item : m_vecItems)
            if (!writeFields(out, item))
                return false;
        return !out.IsFailed();
    }
    std::size_t GetSize() const { return 2 + kItemSize * m_vecItems.size(); }
};

// A store entry: the temporary bag's record layout; unread, its id and cell are -1.
struct BlessPackageItem : TempPackageItemListItem {
    BlessPackageItem() {
        m_nId = -1;
        m_nIndex = -1;
    }
};

// The whole store: a 16-bit count, then 17 bytes an entry. A negative count
// is refused, as is one whose entries run past the body.
class BlessPackageItemList : public CountedList<BlessPackageItem, int16_t> {
public:
    using Item = BlessPackageItem;
    bool Reads(SocketInputStream& in) {
        int16_t count = 0;
        in >> count;
        NetData* data = in.getNetData();
        if (in.IsFailed() || !data || count < 0 || count * itemSize() > data->getReadRemaining()) {
            in.SetFailed();
            return false;
        }
        m_list.clear();
        for (int i = 0; i < count; ++i) {
            Item item;
            if (!readFields(in, item))
                return false;
            m_list.push_back(item);
        }
        return !in.IsFailed();
    }
};

class CGBlessTreeShake : public ClientPacket<CGBlessTreeShake, 90239, ClientPacketHandler<CGBlessTreeShake>> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/blessTree/CGBlessTreeShake";
    uint8_t m_nMode = 1;
    template <class V> void Fields(V& v) { v(m_nMode); }
};

class CGBlessPackageSort
    : public ClientPacket<CGBlessPackageSort, 90241, ClientPacketHandler<CGBlessPackageSort>> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/blessTree/CGBlessPackageSort";
    template <class V> void Fields(V& v) { v(); }
};

class GCBlessTreeNum : public ServerPacket<GCBlessTreeNum, 90242, GCBlessTreeNumHandler_90242> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/blessTree/GCBlessTreeNum";
    int16_t m_nCount = 0;
    template <class V> void Fields(V& v) { v(m_nCount); }
};
class GCBlessTreeNumFactory : public PacketFactoryT<GCBlessTreeNum, 2> {};

class CGBlessPackageOpen
    : public ClientPacket<CGBlessPackageOpen, 90243, ClientPacketHandler<CGBlessPackageOpen>> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/blessTree/CGBlessPackageOpen";
    template <class V> void Fields(V& v) { v(); }
};

class GCBlessPackage : public ServerPacket<GCBlessPackage, 90244, GCBlessPackageHandler_90244> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/blessTree/GCBlessPackage";
    BlessPackageItemList m_list;
    template <class V> void Fields(V& v) { v(m_list); }
};
// The declared maximum is 0: it stays data and refuses nothing.
class GCBlessPackageFactory : public PacketFactoryT<GCBlessPackage, 0> {};

class CGBlessTreeUI : public ClientPacket<CGBlessTreeUI, 90245, ClientPacketHandler<CGBlessTreeUI>> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/blessTree/CGBlessTreeUI";
    uint8_t m_nKind = 0;
    template <class V> void Fields(V& v) { v(m_nKind); }
};

// One of the three special rewards: the goods, the count and the figure shown under it.
struct BlessTreeReward {
    int32_t m_nItemId = 0;
    int16_t m_nCount = 0;
    int16_t m_nFigure = 0;
    template <class V> void Fields(V& v) { v(m_nItemId, m_nCount, m_nFigure); }
};

class GCBlessTreeUI : public ServerPacket<GCBlessTreeUI, 90246, GCBlessTreeUIHandler_90246> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/blessTree/GCBlessTreeUI";
    static constexpr int kHanging = 8;
    BlessTreeResultList m_results;
    int16_t m_nFreeShakes = 0;
    int16_t m_nShownCount = 0;
    uint8_t m_nKind = 0;
    uint8_t m_nSpare = 0;
    BlessTreeReward m_rewards[3];
    int32_t m_hanging[kHanging] = {};
    template <class V> void Fields(V& v) {
        v(m_results, m_nFreeShakes, m_nShownCount, m_nKind, m_nSpare, m_rewards[0], m_rewards[1],
          m_rewards[2], m_hanging[0], m_hanging[1], m_hanging[2], m_hanging[3], m_hanging[4], m_hanging[5],
          m_hanging[6], m_hanging[7]);
    }
};
class GCBlessTreeUIFactory : public PacketFactoryT<GCBlessTreeUI, 0> {};

} // namespace Packets
