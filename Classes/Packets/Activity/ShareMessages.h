/*
 * Covers two steps, sharing and then claiming, for kinds that are identified by one byte. The
 * server sends the states of both groups in one message, and each request names a single kind.
 * Both answers are one result byte without the kind, so neither says by itself which row it
 * concerns.
 */
#pragma once
// The share rewards: the states of the daily and achievement shares, a share
// and a claim with their answers. CGShare asks for the states.
#include <cstdint>

#include "Packets/Handler/Activity/ShareInviteHandlers.h"
#include "common/Packet/CountedList.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

// One share kind and its state: 0 not achieved, 1 can share, 2 can claim, 3 claimed.
struct CShareState {
    uint8_t m_nKind = 0;
    uint8_t m_nState = 0;
    // Two bytes per row: kind 4 that is ready to be claimed travels as 4, 2.
    template <class V> void Fields(V& v) { v(m_nKind, m_nState); }
};

class GCShare : public ServerPacket<GCShare, 51018, GCShareHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/GCShare";
    CountedList<CShareState> m_achievements;
    CountedList<CShareState> m_daily;
    // Achievements go first, then the daily shares, each with its own count. Both lists have the
    // same type, so swapping them would read without error and put every state in the wrong group.
    // An empty group still sends its count.
    template <class V> void Fields(V& v) { v(m_achievements, m_daily); }
};
class GCShareFactory : public PacketFactoryT<GCShare, 90> {};

class CGShareSpace;
class CGShareSpaceHandler : public ClientPacketHandler<CGShareSpace> {};
class CGShareSpace : public ClientPacket<CGShareSpace, 51019, CGShareSpaceHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/CGShareSpace";
    // Only the kind is sent, so a daily share and an achievement are told apart by this value
    // alone.
    uint8_t m_nKind = 0;
    template <class V> void Fields(V& v) { v(m_nKind); }
};
class CGShareSpaceFactory : public PacketFactoryT<CGShareSpace, 1> {};

class GCShareSpace : public ServerPacket<GCShareSpace, 51020, GCShareSpaceHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/GCShareSpace";
    uint8_t m_nResult = 0;
    template <class V> void Fields(V& v) { v(m_nResult); }
};
class GCShareSpaceFactory : public PacketFactoryT<GCShareSpace, 1> {};

class CGShareReward;
class CGShareRewardHandler : public ClientPacketHandler<CGShareReward> {};
class CGShareReward : public ClientPacket<CGShareReward, 51021, CGShareRewardHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/CGShareReward";
    // Names the kind whose reward is claimed; in the state list, that is one at state 2.
    uint8_t m_nKind = 0;
    template <class V> void Fields(V& v) { v(m_nKind); }
};
class CGShareRewardFactory : public PacketFactoryT<CGShareReward, 1> {};

class GCShareReward : public ServerPacket<GCShareReward, 51022, GCShareRewardHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/GCShareReward";
    uint8_t m_nResult = 0;
    template <class V> void Fields(V& v) { v(m_nResult); }
};
class GCShareRewardFactory : public PacketFactoryT<GCShareReward, 1> {};

} // namespace Packets
