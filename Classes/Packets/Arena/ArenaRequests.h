/*
 * Defines the client requests of the arena and its shop, together with the factories for them.
 * Each request hands its body members to a visitor through Fields, and the order written there is
 * the order the visitor meets them, so it sets the body layout. Requests without a body take
 * Fields from ArenaEmptyRequest. The number given to a factory matches the byte size of that
 * request's body, so the two have to change together.
 */
#pragma once
// The arena's and the prestige shop's requests.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

// A request with no body.
template <class Self, PacketID Id>
class ArenaEmptyRequest : public ClientPacket<Self, Id, ClientPacketHandler<Self>> {
public:
    // Leaves the visitor untouched, so the body stays empty. A derived request that gains a member
    // must declare its own Fields, which then hides this one.
    template <class V> void Fields(V&) {}
};

// The arena state; the flag is 1 while the scripted guide duel runs.
class CGJJCInfo : public ClientPacket<CGJJCInfo, 85701, ClientPacketHandler<CGJJCInfo>> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Arena/CGJJCInfo";
    uint8_t m_nDuelGuide = 0;
    template <class V> void Fields(V& v) { v(m_nDuelGuide); }
};

// Passing the class itself as Self gives this request its own packet base and its own
// ClientPacketHandler type, not shared with the other empty requests.
class CGJJCAddChallengeCount : public ArenaEmptyRequest<CGJJCAddChallengeCount, 85703> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Arena/CGJJCAddChallengeCount";
};

class CGJJCClearCDTime : public ArenaEmptyRequest<CGJJCClearCDTime, 85705> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Arena/CGJJCClearCDTime";
};

class CGJJCElitePaihang : public ArenaEmptyRequest<CGJJCElitePaihang, 85707> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Arena/CGJJCElitePaihang";
};

class CGJJCElitePaiHangInfo
    : public ClientPacket<CGJJCElitePaiHangInfo, 85709, ClientPacketHandler<CGJJCElitePaiHangInfo>> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Arena/CGJJCElitePaiHangInfo";
    int32_t m_nValue = 0;
    template <class V> void Fields(V& v) { v(m_nValue); }
};

class CGJJCFightMsg : public ArenaEmptyRequest<CGJJCFightMsg, 85711> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Arena/CGJJCFightMsg";
};

// Challenges one opponent; the flag is 1 for the scripted guide duel.
class CGJJCRequestFight
    : public ClientPacket<CGJJCRequestFight, 85713, ClientPacketHandler<CGJJCRequestFight>> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Arena/CGJJCRequestFight";
    int32_t m_nPlayerID = 0;
    uint8_t m_nGuide = 0;
    template <class V> void Fields(V& v) { v(m_nPlayerID, m_nGuide); }
};

class CGJJCRequestGetReward : public ArenaEmptyRequest<CGJJCRequestGetReward, 85715> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Arena/CGJJCRequestGetReward";
};

// Claims the pending arena reward. The client never receives one, so it has
// no factory.
class CGJJLiQuReward : public ArenaEmptyRequest<CGJJLiQuReward, 85717> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Arena/CGJJLiQuReward";
};

// One tab's list: kind 1 gems, 2 props, 3 the exchange list.
class CGJJCShengWangList
    : public ClientPacket<CGJJCShengWangList, 53251, ClientPacketHandler<CGJJCShengWangList>> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Arena/CGJJCShengWangList";
    uint8_t m_nKind = 0;
    // Second byte of the body; it stays 1 unless a sender changes it.
    uint8_t m_nOne = 1;
    template <class V> void Fields(V& v) { v(m_nKind, m_nOne); }
};

// Buys one row: the shop table's first and fourth columns of the item.
class CGJJCShengWangBuy
    : public ClientPacket<CGJJCShengWangBuy, 53253, ClientPacketHandler<CGJJCShengWangBuy>> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Arena/CGJJCShengWangBuy";
    int32_t m_nShopID = 0;
    int16_t m_nCount = 1;
    // The name counts columns from zero, so column 3 is the fourth one.
    uint8_t m_nColumn3 = 0;
    template <class V> void Fields(V& v) { v(m_nShopID, m_nCount, m_nColumn3); }
};

// The second argument is the body size: one flag byte here, 0 for the requests built on
// ArenaEmptyRequest.
class CGJJCInfoFactory : public PacketFactoryT<CGJJCInfo, 1> {};
class CGJJCAddChallengeCountFactory : public PacketFactoryT<CGJJCAddChallengeCount, 0> {};
class CGJJCClearCDTimeFactory : public PacketFactoryT<CGJJCClearCDTime, 0> {};
class CGJJCElitePaihangFactory : public PacketFactoryT<CGJJCElitePaihang, 0> {};
class CGJJCElitePaiHangInfoFactory : public PacketFactoryT<CGJJCElitePaiHangInfo, 4> {};
class CGJJCFightMsgFactory : public PacketFactoryT<CGJJCFightMsg, 0> {};
// A 4-byte player id and a 1-byte flag make 5.
class CGJJCRequestFightFactory : public PacketFactoryT<CGJJCRequestFight, 5> {};
class CGJJCRequestGetRewardFactory : public PacketFactoryT<CGJJCRequestGetReward, 0> {};
class CGJJCShengWangListFactory : public PacketFactoryT<CGJJCShengWangList, 2> {};
// Shop id, count and column value take 4 + 2 + 1 = 7 bytes.
class CGJJCShengWangBuyFactory : public PacketFactoryT<CGJJCShengWangBuy, 7> {};

} // namespace Packets
