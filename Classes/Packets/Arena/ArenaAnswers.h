#pragma once
// The arena's and the prestige shop's server messages. The arena controller
// reads most of them from their packet events; only the shop list and the
// fight result have handlers that act.
#include <cstdint>
#include <string>

#include "Packets/Arena/ArenaRecords.h"
#include "Packets/Handler/Arena/ArenaHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

// The arena state.
class GCJJCInfo : public ServerPacket<GCJJCInfo, 85702, GCJJCInfoHandler_85702> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Arena/GCJJCInfo";
    // 1-based.
    int32_t m_nPage = 0;
    int32_t m_nRank = 0;
    int32_t m_nShengWang = 0;
    int32_t m_nVictories = 0;
    int32_t m_nChallenges = 0;
    int32_t m_nUnused1 = 0;
    uint8_t m_nUnused2 = 0;
    int32_t m_nAddPrice = 0;
    int32_t m_nValue9 = 0;
    CPlayerInfoList m_players;
    int16_t m_nNumber3 = 0;
    int32_t m_nReward1 = 0;
    int32_t m_nReward2 = 0;
    CBoxInfo m_boxes;
    template <class V> void Fields(V& v) {
        v(m_nPage, m_nRank, m_nShengWang, m_nVictories, m_nChallenges, m_nUnused1, m_nUnused2, m_nAddPrice,
          m_nValue9, m_players, m_nNumber3, m_nReward1, m_nReward2, m_boxes);
    }
};

class GCJJCAddChallengeCount
    : public ServerPacket<GCJJCAddChallengeCount, 85704, GCJJCAddChallengeCountHandler_85704> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Arena/GCJJCAddChallengeCount";
    int32_t m_nChallenges = 0;
    uint8_t m_nUnused = 0;
    int32_t m_nPrice = 0;
    template <class V> void Fields(V& v) { v(m_nChallenges, m_nUnused, m_nPrice); }
};

class GCJJCClearCDTime : public ServerPacket<GCJJCClearCDTime, 85706, GCJJCClearCDTimeHandler_85706> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Arena/GCJJCClearCDTime";
    int32_t m_nUnused = 0;
    template <class V> void Fields(V& v) { v(m_nUnused); }
};

// The top-ten list.
class GCJJCElitePaihang : public ServerPacket<GCJJCElitePaihang, 85708, GCJJCElitePaihangHandler_85708> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Arena/GCJJCElitePaihang";
    CPlayerRanking m_rows;
    int32_t m_nUnused1 = 0;
    uint8_t m_nUnused2 = 0;
    template <class V> void Fields(V& v) { v(m_rows, m_nUnused1, m_nUnused2); }
};

class GCJJCElitePaiHangInfo
    : public ServerPacket<GCJJCElitePaiHangInfo, 85710, GCJJCElitePaiHangInfoHandler_85710> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Arena/GCJJCElitePaiHangInfo";
    CPlayerInfo m_player;
    template <class V> void Fields(V& v) { v(m_player); }
};

// The result of a fight on the arena map.
class GCJJCRequestFight : public ServerPacket<GCJJCRequestFight, 85718, GCJJCRequestFightHandler_85718> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Arena/GCJJCRequestFight";
    uint8_t m_nWin = 0;
    std::string m_strText;
    int32_t m_nReward1 = 0;
    int32_t m_nReward2 = 0;
    int32_t m_nReward3 = 0;
    int32_t m_nValue4 = 0;
    // 0: no chest.
    int32_t m_nChestItemID = 0;
    int32_t m_nRank = 0;
    template <class V> void Fields(V& v) {
        v(m_nWin, m_strText, m_nReward1, m_nReward2, m_nReward3, m_nValue4, m_nChestItemID, m_nRank);
    }
};

// The pending arena reward after a claim.
class GCJJLiQuReward : public ServerPacket<GCJJLiQuReward, 85720, GCJJLiQuRewardHandler_85720> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Arena/GCJJLiQuReward";
    int32_t m_nReward1 = 0;
    int32_t m_nReward2 = 0;
    template <class V> void Fields(V& v) { v(m_nReward1, m_nReward2); }
};

// One tab's shop list and the player's prestige.
class GCJJCShengWangList : public ServerPacket<GCJJCShengWangList, 53252, GCJJCShengWangListHandler_53252> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Arena/GCJJCShengWangList";
    uint8_t m_nKind = 0;
    CShengwangList m_rows;
    int32_t m_nShengWang = 0;
    template <class V> void Fields(V& v) { v(m_nKind, m_rows, m_nShengWang); }
};

class GCJJCShengWangBuy : public ServerPacket<GCJJCShengWangBuy, 53254, GCJJCShengWangBuyHandler_53254> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Arena/GCJJCShengWangBuy";
    int32_t m_nUnused1 = 0;
    uint8_t m_nUnused2 = 0;
    int32_t m_nShengWang = 0;
    uint8_t m_nUnused3 = 0;
    template <class V> void Fields(V& v) { v(m_nUnused1, m_nUnused2, m_nShengWang, m_nUnused3); }
};

// A player record: 27 + name + 16 per item + 6; 15 of them with 20 items and
// 255-byte names bound the arena state.
class GCJJCInfoFactory
    : public PacketFactoryT<GCJJCInfo, 37 + 15 * (27 + 255 + 16 * 20 + 6) + 10 + 1 + 8 * 255> {};
class GCJJCAddChallengeCountFactory : public PacketFactoryT<GCJJCAddChallengeCount, 9> {};
class GCJJCClearCDTimeFactory : public PacketFactoryT<GCJJCClearCDTime, 4> {};
class GCJJCElitePaihangFactory : public PacketFactoryT<GCJJCElitePaihang, 4 + 10 * (14 + 255) + 5> {};
class GCJJCElitePaiHangInfoFactory : public PacketFactoryT<GCJJCElitePaiHangInfo, 27 + 255 + 16 * 20 + 6> {};
class GCJJCRequestFightFactory : public PacketFactoryT<GCJJCRequestFight, 27 + 255> {};
class GCJJLiQuRewardFactory : public PacketFactoryT<GCJJLiQuReward, 8> {};
class GCJJCShengWangListFactory : public PacketFactoryT<GCJJCShengWangList, 6 + 13 * 255> {};
class GCJJCShengWangBuyFactory : public PacketFactoryT<GCJJCShengWangBuy, 10> {};

} // namespace Packets
