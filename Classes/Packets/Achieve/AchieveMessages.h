/*
 * Describes five achievement messages, each through a Fields method that hands its members to a
 * visitor in one fixed order. That order is the body layout, so moving, dropping or retyping a
 * field changes the format both ends must share. Requests derive from ClientPacket and the
 * server's messages from ServerPacket; here only the latter have factories.
 */
#pragma once
// The achievement lists by category, their claim, and the notice of a newly
// gained achievement.
#include <cstdint>

#include "Packets/Handler/Achieve/AchieveHandlers.h"
#include "common/Packet/CountedList.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

// The player's progress in one category; a negative count reads as none.
struct CAchieveList {
    struct CAchieveItem {
        int32_t m_nAchieveID = 0;
        int32_t m_nProgress = 0;
        template <class V> void Fields(V& v) { v(m_nAchieveID, m_nProgress); }
    };
    // The second argument sets the count type to int16_t; the reward list below takes
    // CountedList's default.
    CountedList<CAchieveItem, int16_t> m_items;
    template <class V> void Fields(V& v) { v(m_items); }
};
using CAchieveItem = CAchieveList::CAchieveItem;

// The rewards a claim of the category gives.
struct CAchieveRewardList {
    struct CAchieveRewardItem {
        int32_t m_nGoodsID = 0;
        uint8_t m_nCount = 0;
        template <class V> void Fields(V& v) { v(m_nGoodsID, m_nCount); }
    };
    CountedList<CAchieveRewardItem> m_items;
    template <class V> void Fields(V& v) { v(m_items); }
};

// Handler and packet name each other in their base classes, so the packet is declared first, then
// the handler, and then the packet is defined.
class CGAchieveList;
class CGAchieveListHandler : public ClientPacketHandler<CGAchieveList> {};
class CGAchieveList : public ClientPacket<CGAchieveList, 51001, CGAchieveListHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Achieve/CGAchieveList";
    uint8_t m_nType = 0;
    template <class V> void Fields(V& v) { v(m_nType); }
};

class GCAchieveList : public ServerPacket<GCAchieveList, 51002, GCAchieveListHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Achieve/GCAchieveList";
    uint8_t m_nUnused1 = 0;
    CAchieveList m_list;
    int32_t m_nTotalPoints = 0;
    int32_t m_nUnused2 = 0;
    uint8_t m_nCanClaim = 0;
    CAchieveRewardList m_rewards;
    // The two unused fields keep their place in the body: without the one-byte m_nUnused1, the
    // list's count would be read one byte too early.
    template <class V> void Fields(V& v) {
        v(m_nUnused1, m_list, m_nTotalPoints, m_nUnused2, m_nCanClaim, m_rewards);
    }
};
class GCAchieveListFactory : public PacketFactoryT<GCAchieveList, 42> {};

class CGAchieveLingQu;
class CGAchieveLingQuHandler : public ClientPacketHandler<CGAchieveLingQu> {};
class CGAchieveLingQu : public ClientPacket<CGAchieveLingQu, 51007, CGAchieveLingQuHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Achieve/CGAchieveLingQu";
    uint8_t m_nType = 0;
    template <class V> void Fields(V& v) { v(m_nType); }
};

class GCAchieveAcquire : public ServerPacket<GCAchieveAcquire, 51008, GCAchieveAcquireHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Achieve/GCAchieveAcquire";
    int32_t m_nAchieveID = 0;
    template <class V> void Fields(V& v) { v(m_nAchieveID); }
};
// The 4 equals the width of the one int32_t in Fields; the 1 of GCAchieveLingQuFactory likewise
// matches its single uint8_t.
class GCAchieveAcquireFactory : public PacketFactoryT<GCAchieveAcquire, 4> {};

class GCAchieveLingQu : public ServerPacket<GCAchieveLingQu, 51016, GCAchieveLingQuHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Achieve/GCAchieveLingQu";
    uint8_t m_nResult = 0;
    template <class V> void Fields(V& v) { v(m_nResult); }
};
class GCAchieveLingQuFactory : public PacketFactoryT<GCAchieveLingQu, 1> {};

} // namespace Packets
