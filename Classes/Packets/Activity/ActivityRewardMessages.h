/*
 * Defines the bodies of the activity messages by listing their members in Fields, whose order is
 * the layout. The two entry lists share one body type, and the countdown and its end share one
 * goods list type, so a change to either type alters two messages at once. The take request
 * carries no data and is told apart by its packet id.
 */
#pragma once
// The activity entries the player may open with their waiting rewards, and the
// online reward: its countdown, its end and the take request.
#include <cstdint>

#include "Packets/Handler/Activity/ActivityRewardHandlers.h"
#include "common/Packet/CountedList.h"
#include "common/Packet/PacketFields.h"
#include "data/activity/ActivityGoodsList.h"

namespace Packets {

// Body of both GCActivityRewardList and GCActivityListInfo, which differ in packet id and handler
// but not in layout.
struct CActivityRewardList {
    struct ActivityRewardItem {
        int16_t m_nType = 0;
        // 1: a reward waits at this entry.
        uint8_t m_nState = 0;
        template <class V> void Fields(V& v) { v(m_nType, m_nState); }
    };
    // A negative count reads as no entries.
    CountedList<ActivityRewardItem, int32_t> m_entries;
    template <class V> void Fields(V& v) { v(m_entries); }
};

class GCActivityRewardList : public ServerPacket<GCActivityRewardList, 57000, GCActivityRewardListHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/GCActivityRewardList";
    CActivityRewardList m_list;
    template <class V> void Fields(V& v) { v(m_list); }
};
class GCActivityRewardListFactory : public PacketFactoryT<GCActivityRewardList, 61> {};

class GCActivityListInfo : public ServerPacket<GCActivityListInfo, 57002, GCActivityListInfoHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/GCActivityListInfo";
    CActivityRewardList m_list;
    template <class V> void Fields(V& v) { v(m_list); }
};
class GCActivityListInfoFactory : public PacketFactoryT<GCActivityListInfo, 61> {};

class GCActivityLvUper : public ServerPacket<GCActivityLvUper, 50714, GCActivityLvUperHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/GCActivityLvUper";
    // Read and not used.
    int32_t m_nKind = 0;
    int32_t m_nSeconds = 0;
    COnlineGoodsList m_goods;
    // m_nKind has to be read although its value goes unused: m_nSeconds starts after its four
    // bytes.
    template <class V> void Fields(V& v) { v(m_nKind, m_nSeconds, m_goods); }
};
class GCActivityLvUperFactory : public PacketFactoryT<GCActivityLvUper, 59> {};

class GCActivityLvUperEnd : public ServerPacket<GCActivityLvUperEnd, 50716, GCActivityLvUperEndHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/GCActivityLvUperEnd";
    // Read and not used.
    int32_t m_nKind = 0;
    COnlineGoodsList m_goods;
    // The same order without m_nSeconds, so the goods start at byte 4 rather than 8; the factory
    // numbers 59 and 55 differ by those four bytes.
    template <class V> void Fields(V& v) { v(m_nKind, m_goods); }
};
class GCActivityLvUperEndFactory : public PacketFactoryT<GCActivityLvUperEnd, 55> {};

class CGActivityTipsGet;
class CGActivityTipsGetHandler : public ClientPacketHandler<CGActivityTipsGet> {};
class CGActivityTipsGet : public ClientPacket<CGActivityTipsGet, 50717, CGActivityTipsGetHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/CGActivityTipsGet";
    // Nothing is visited, which matches the 0 given to the factory.
    template <class V> void Fields(V&) {}
};
class CGActivityTipsGetFactory : public PacketFactoryT<CGActivityTipsGet, 0> {};

} // namespace Packets
