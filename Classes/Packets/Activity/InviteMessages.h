/*
 * Lays out the traffic for the invitation goals. An empty request asks for the list, the list
 * answers with one short row per goal, and a claim then picks a goal by the kind byte its row
 * carried. The claim's answer is a lone result byte, and the report of an invitation has no body
 * at all.
 */
#pragma once
// The invite-friends goals: their list, a claim with its answer, and the
// report of an invitation.
#include <cstdint>

#include "Packets/Handler/Activity/ShareInviteHandlers.h"
#include "common/Packet/CountedList.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

struct CInviteEntry {
    uint8_t m_nKind = 0;
    uint8_t m_nProgress = 0;
    uint8_t m_nTarget = 0;
    uint8_t m_nClaimable = 0;
    // Four bytes per row in this order: kind 2 at progress 3 of 5, not claimable, travels as 2, 3,
    // 5, 0. Progress and target are single bytes, so neither can go past 255.
    template <class V> void Fields(V& v) { v(m_nKind, m_nProgress, m_nTarget, m_nClaimable); }
};

// Declared ahead because the handler takes the message as its template argument while the
// message's own base takes the handler.
class CGInviteList;
class CGInviteListHandler : public ClientPacketHandler<CGInviteList> {};
class CGInviteList : public ClientPacket<CGInviteList, 51023, CGInviteListHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/CGInviteList";
    template <class V> void Fields(V&) {}
};
class CGInviteListFactory : public PacketFactoryT<CGInviteList, 0> {};

class GCInviteList : public ServerPacket<GCInviteList, 51024, GCInviteListHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/GCInviteList";
    CountedList<CInviteEntry> m_entries;
    template <class V> void Fields(V& v) { v(m_entries); }
};
class GCInviteListFactory : public PacketFactoryT<GCInviteList, 41> {};

class CGInviteReward;
class CGInviteRewardHandler : public ClientPacketHandler<CGInviteReward> {};
class CGInviteReward : public ClientPacket<CGInviteReward, 51025, CGInviteRewardHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/CGInviteReward";
    uint8_t m_nKind = 0;
    template <class V> void Fields(V& v) { v(m_nKind); }
};
class CGInviteRewardFactory : public PacketFactoryT<CGInviteReward, 1> {};

class GCInviteReward : public ServerPacket<GCInviteReward, 51026, GCInviteRewardHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/GCInviteReward";
    // The answer does not repeat the kind that was claimed.
    uint8_t m_nResult = 0;
    template <class V> void Fields(V& v) { v(m_nResult); }
};
class GCInviteRewardFactory : public PacketFactoryT<GCInviteReward, 1> {};

class CGInvite;
class CGInviteHandler : public ClientPacketHandler<CGInvite> {};
class CGInvite : public ClientPacket<CGInvite, 51027, CGInviteHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/CGInvite";
    template <class V> void Fields(V&) {}
};
class CGInviteFactory : public PacketFactoryT<CGInvite, 0> {};

} // namespace Packets
