#pragma once
// The sign-in calendar: the whole state the server sends, and the three
// requests the calendar window makes (sign today, claim a cumulative reward,
// make up a missed day).
#include <cstdint>
#include <vector>

#include "Packets/Handler/Activity/LoginRewardHandlers.h"
#include "common/Packet/CountedList.h"
#include "common/Packet/PacketFields.h"
#include "common/utils/MyAssert.h"

namespace Packets {

// One day of the calendar.
struct SignDay {
    int32_t m_nGoodsID = 0;
    uint8_t m_nCount = 0;
    // 1 signed, 2 missed (can be made up), anything else neither.
    uint8_t m_nState = 0;
    template <class V> void Fields(V& v) { v(m_nGoodsID, m_nCount, m_nState); }
};

// One cumulative reward: unlocked at a number of signed days, claimed by it.
struct SignTotal {
    uint8_t m_nRequiredDays = 0;
    int32_t m_nGoodsID = 0;
    int32_t m_nCount = 0;
    uint8_t m_nUnclaimed = 0;
    template <class V> void Fields(V& v) { v(m_nRequiredDays, m_nGoodsID, m_nCount, m_nUnclaimed); }
};

// A byte-counted list that holds at most `Max` entries: a longer one is
// refused whole (the calendar has room for a month of each).
template <class Item, int Max> struct SignEntries {
    static constexpr int MAX_ENTRIES = Max;
    std::vector<Item> m_list;

    bool Reads(SocketInputStream& in);
    bool Writes(SocketOutputStream& out) { return counted::writeItems<uint8_t>(out, m_list); }
    int GetSize() const { return 1 + static_cast<int>(m_list.size()) * counted::smallestSize<Item>(); }
};

template <class Item, int Max> bool SignEntries<Item, Max>::Reads(SocketInputStream& in) {
    if (!counted::readItems<uint8_t>(in, m_list))
        return false;
    if (static_cast<int>(m_list.size()) <= Max)
        return true;
    MyAssert("Classes/Packets/Activity/sign/GCSignList", __LINE__, "Reads", "count<=MAX",
             "sign list of %d > %d", static_cast<int>(m_list.size()), Max);
    m_list.clear();
    in.SetFailed();
    return false;
}

class GCSignList : public ServerPacket<GCSignList, 54302, GCSignListHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/sign/GCSignList";
    static constexpr int MAX_DAYS = 31;
    static constexpr int MAX_TOTALS = 31;
    // The title shown is text 100336 + this index.
    uint8_t m_nTitleIndex = 0;
    SignEntries<SignDay, MAX_DAYS> m_days;
    SignEntries<SignTotal, MAX_TOTALS> m_totals;
    template <class V> void Fields(V& v) { v(m_nTitleIndex, m_days, m_totals); }
};
class GCSignListFactory : public PacketFactoryT<GCSignList, 3 + 6 * 31 + 10 * 31> {};

class CGSign;
class CGSignHandler : public ClientPacketHandler<CGSign> {};
class CGSign : public ClientPacket<CGSign, 54303, CGSignHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/sign/CGSign";
    template <class V> void Fields(V&) {}
};
class CGSignFactory : public PacketFactoryT<CGSign, 0> {};

class CGSignTotal;
class CGSignTotalHandler : public ClientPacketHandler<CGSignTotal> {};
class CGSignTotal : public ClientPacket<CGSignTotal, 54305, CGSignTotalHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/sign/CGSignTotal";
    // The required days of the reward to claim.
    uint8_t m_nRequiredDays = 0;
    template <class V> void Fields(V& v) { v(m_nRequiredDays); }
};
class CGSignTotalFactory : public PacketFactoryT<CGSignTotal, 1> {};

class CGSignTotalFill;
class CGSignTotalFillHandler : public ClientPacketHandler<CGSignTotalFill> {};
class CGSignTotalFill : public ClientPacket<CGSignTotalFill, 54307, CGSignTotalFillHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/sign/CGSignTotalFill";
    // The 1-based day to make up.
    uint8_t m_nDay = 0;
    template <class V> void Fields(V& v) { v(m_nDay); }
};
class CGSignTotalFillFactory : public PacketFactoryT<CGSignTotalFill, 1> {};

} // namespace Packets
