/*
 * Nests two counted lists: days on the outside and each day's reward items inside. The client asks
 * with an empty message, receives the days with their states, and claims by sending back one day
 * number. The answer holds just that day, so it is matched to a row of the earlier list by the
 * number.
 */
#pragma once
// The seven-day login reward: the list of days with their rewards and states,
// the claim of one day and its answer.
#include <cstdint>

#include "Packets/Handler/Activity/LoginRewardHandlers.h"
#include "common/Packet/CountedList.h"
#include "common/Packet/CountedRecords.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

// The reward items of one day.
struct CActivityDayDataList {
    struct CActivityDayData {
        int32_t m_nGoodsID = 0;
        int16_t m_nCount = 0;
        // The quality colour of the item's frame.
        uint8_t m_nColour = 0;
        // Seven bytes per item: four for the id, two for the count and one for the colour.
        template <class V> void Fields(V& v) { v(m_nGoodsID, m_nCount, m_nColour); }
    };
    CountedList<CActivityDayData> m_rewards;
    template <class V> void Fields(V& v) { v(m_rewards); }
};

struct CActivitySevenDayList {
    struct CActivitySevenDayData {
        // 1 to 7.
        uint8_t m_nDay = 0;
        CActivityDayDataList m_rewards;
        // 0 locked, 1 reached and claimable, 2 claimed.
        uint8_t m_nState = 0;
        // The state comes after the rewards, so its offset moves with their number. A day with two
        // rewards takes 1 + 1 + 14 + 1 = 17 bytes: day, reward count, items, state.
        template <class V> void Fields(V& v) { v(m_nDay, m_rewards, m_nState); }
    };
    // Days vary in length with their rewards, so they cannot be located by multiplying an index by
    // a fixed size.
    CountedRecordList<CActivitySevenDayData, uint8_t> m_days;
    template <class V> void Fields(V& v) { v(m_days); }
};

class CGActivitySevenDay;
class CGActivitySevenDayHandler : public ClientPacketHandler<CGActivitySevenDay> {};
class CGActivitySevenDay : public ClientPacket<CGActivitySevenDay, 57081, CGActivitySevenDayHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/CGActivitySevenDay";
    template <class V> void Fields(V&) {}
};

class GCActivitySevenDay : public ServerPacket<GCActivitySevenDay, 57082, GCActivitySevenDayHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/GCActivitySevenDay";
    CActivitySevenDayList m_list;
    template <class V> void Fields(V& v) { v(m_list); }
};
class GCActivitySevenDayFactory : public PacketFactoryT<GCActivitySevenDay, 381> {};

class CGActivitySevenDayGet;
class CGActivitySevenDayGetHandler : public ClientPacketHandler<CGActivitySevenDayGet> {};
class CGActivitySevenDayGet
    : public ClientPacket<CGActivitySevenDayGet, 57083, CGActivitySevenDayGetHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/CGActivitySevenDayGet";
    uint8_t m_nDay = 0;
    // Holds a day number as in m_days, counted from 1, not a list index.
    template <class V> void Fields(V& v) { v(m_nDay); }
};

class GCActivitySevenDayGet
    : public ServerPacket<GCActivitySevenDayGet, 57084, GCActivitySevenDayGetHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/GCActivitySevenDayGet";
    // The day that was claimed.
    uint8_t m_nDay = 0;
    // No result code or new state travels with the day; a full set of states comes only in
    // GCActivitySevenDay.
    template <class V> void Fields(V& v) { v(m_nDay); }
};
class GCActivitySevenDayGetFactory : public PacketFactoryT<GCActivitySevenDayGet, 1> {};

} // namespace Packets
