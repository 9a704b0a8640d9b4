#pragma once
// The bag's two reward packs: the achievement gift drawn on a turntable (its
// prize list, the draw and the receipt) and the novice upgrade pack (its
// announcement, the opening request and its answer). A prize or goods list
// holds at most kMaxGiftItems records; a longer one is reported and read
// whole, so that the stream stays in step, and the windows show the first
// kMaxGiftItems.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Packets/Handler/Item/GiftPackHandlers.h"
#include "common/Packet/CountedList.h"
#include "common/Packet/PacketFields.h"
#include "common/utils/MyAssert.h"

namespace Packets {

constexpr int kMaxGiftItems = 16;

// A u8 count and that many fixed-size records; a count above kMaxGiftItems
// is reported under the list's source before the records are read.
template <class Item, const char* const& Source> struct GiftList {
    std::vector<Item> m_list;
    int count() const { return static_cast<int>(m_list.size()); }
    bool Reads(SocketInputStream& in) {
        if (!counted::readItems<uint8_t>(in, m_list))
            return false;
        if (count() > kMaxGiftItems)
            MyAssert(Source, __LINE__, "Reads", "m_nNum<=ACHIEVEGIFTITEMNUM", "Package Item Num %d>%d",
                     count(), kMaxGiftItems);
        return true;
    }
    bool Writes(SocketOutputStream& out) { return counted::writeItems<uint8_t>(out, m_list); }
    std::size_t GetSize() const {
        return 1 + m_list.size() * static_cast<std::size_t>(counted::smallestSize<Item>());
    }
};

inline constexpr const char* kAchieveGiftListSource = "Classes/Packets/Item/AchieveGiftItemList";
inline constexpr const char* kGiftItemListSource = "Classes/Packets/Item/GiftItemList";

// One prize: the window uses the goods id and the count, the rest is kept.
struct CAchieveGiftItem {
    int32_t m_nGoodsId = -1;
    int32_t m_nValue1 = 0;
    int32_t m_nValue2 = 0;
    int16_t m_nCount = 0;
    uint8_t m_nFlag = 0;
    template <class V> void Fields(V& v) { v(m_nGoodsId, m_nValue1, m_nValue2, m_nCount, m_nFlag); }
};
using AchieveGiftItemList = GiftList<CAchieveGiftItem, kAchieveGiftListSource>;

class CGAchieveGiftLotto;
class CGAchieveGiftLottoHandler : public ClientPacketHandler<CGAchieveGiftLotto> {};
class CGAchieveGiftLotto : public ClientPacket<CGAchieveGiftLotto, 60101, CGAchieveGiftLottoHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Item/CGAchieveGiftLotto";
    int32_t m_nGiftId = 0;
    template <class V> void Fields(V& v) { v(m_nGiftId); }
};

class GCAchieveGiftList : public ServerPacket<GCAchieveGiftList, 60102, GCAchieveGiftListHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Item/GCAchieveGiftList";
    // 2: drawn and not yet received.
    uint8_t m_nState = 0;
    AchieveGiftItemList m_prizes;
    CAchieveGiftItem m_drawn;
    int32_t m_nGiftId = 0;
    template <class V> void Fields(V& v) { v(m_nState, m_prizes, m_drawn, m_nGiftId); }
};
class GCAchieveGiftListFactory : public PacketFactoryT<GCAchieveGiftList, 21 + 15 * 255> {};

class GCAchieveGiftLotto : public ServerPacket<GCAchieveGiftLotto, 60104, GCAchieveGiftLottoHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Item/GCAchieveGiftLotto";
    static constexpr uint8_t kDrawn = 1;
    uint8_t m_nResult = 0;
    int32_t m_nValue = 0;
    template <class V> void Fields(V& v) { v(m_nResult, m_nValue); }
};
class GCAchieveGiftLottoFactory : public PacketFactoryT<GCAchieveGiftLotto, 5> {};

class CGAchieveGiftPrize;
class CGAchieveGiftPrizeHandler : public ClientPacketHandler<CGAchieveGiftPrize> {};
class CGAchieveGiftPrize : public ClientPacket<CGAchieveGiftPrize, 60107, CGAchieveGiftPrizeHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Item/CGAchieveGiftPrize";
    int32_t m_nGiftId = 0;
    uint8_t m_nUnused = 0;
    template <class V> void Fields(V& v) { v(m_nGiftId, m_nUnused); }
};

class GCAchieveGiftPrize : public ServerPacket<GCAchieveGiftPrize, 60108, GCAchieveGiftPrizeHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Item/GCAchieveGiftPrize";
    uint8_t m_nResult = 0;
    int32_t m_nValue = 0;
    template <class V> void Fields(V& v) { v(m_nResult, m_nValue); }
};
class GCAchieveGiftPrizeFactory : public PacketFactoryT<GCAchieveGiftPrize, 5> {};

// One goods of a novice pack.
struct CGiftItem {
    int32_t m_nGoodsId = -1;
    int32_t m_nCount = 0;
    template <class V> void Fields(V& v) { v(m_nGoodsId, m_nCount); }
};
using GiftItemList = GiftList<CGiftItem, kGiftItemListSource>;

class GCPackageUpGradeList : public ServerPacket<GCPackageUpGradeList, 50702, GCPackageUpGradeListHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Item/GCPackageUpGradeList";
    // Sent back as they came with the opening request.
    int32_t m_nKey1 = 0;
    int16_t m_nKey2 = 0;
    int16_t m_nLevel = 0;
    int32_t m_nAmount1 = 0;
    int32_t m_nAmount2 = 0;
    GiftItemList m_goods;
    template <class V> void Fields(V& v) { v(m_nKey1, m_nKey2, m_nLevel, m_nAmount1, m_nAmount2, m_goods); }
};
class GCPackageUpGradeListFactory : public PacketFactoryT<GCPackageUpGradeList, 17 + 8 * 255> {};

class CGPackageUpGradeListGet;
class CGPackageUpGradeListGetHandler : public ClientPacketHandler<CGPackageUpGradeListGet> {};
class CGPackageUpGradeListGet
    : public ClientPacket<CGPackageUpGradeListGet, 50703, CGPackageUpGradeListGetHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Item/CGPackageUpGradeListGet";
    int32_t m_nKey1 = 0;
    int16_t m_nKey2 = 0;
    template <class V> void Fields(V& v) { v(m_nKey1, m_nKey2); }
};

class GCPackageUpGradeListGet
    : public ServerPacket<GCPackageUpGradeListGet, 50704, GCPackageUpGradeListGetHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Item/GCPackageUpGradeListGet";
    // 0 ends the bag watch of the novice pack.
    uint8_t m_nResult = 0;
    template <class V> void Fields(V& v) { v(m_nResult); }
};
class GCPackageUpGradeListGetFactory : public PacketFactoryT<GCPackageUpGradeListGet, 1> {};

} // namespace Packets
