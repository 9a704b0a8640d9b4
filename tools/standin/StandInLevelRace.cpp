// The stand-in world's level race, update gift and update bulletin: three
// reward tiers (the last with two gifts), a ranking of two players in which
// the role is not ranked, the gift's claim granted, and a bulletin with one
// open reward that the receive request grants.
#include <string>
#include <vector>

#include "Packets/Activity/CGUpdateBulletinList.h"
#include "Packets/Activity/LevelRaceMessages.h"
#include "Packets/Activity/UpdateBulletinMessages.h"
#include "Packets/Activity/UpdateGiftMessages.h"
#include "tools/standin/StandInFrames.h"
#include "tools/standin/StandInWorld.h"

namespace standin {

namespace {

// Goods models of standin-assets/gamedata.sql.
// Read only in lambdas, which clang misses.
[[maybe_unused]] constexpr int kPotion = 2001;
[[maybe_unused]] constexpr int kSword = 3001;

Packets::CActivityRankLvDataList::CActivityRankLvData tier(const char* levels, uint8_t kind, int16_t gold) {
    Packets::CActivityRankLvDataList::CActivityRankLvData entry;
    entry.m_strText = levels;
    entry.m_nKind = kind;
    entry.m_nAmount3 = gold;
    return entry;
}

Packets::CActivityRankLvPlayerList::ActivityRankLvPlayer ranked(const char* name, int16_t level,
                                                                int32_t value) {
    Packets::CActivityRankLvPlayerList::ActivityRankLvPlayer player;
    player.m_strName = name;
    player.m_nLevel = level;
    player.m_nValue = value;
    return player;
}

} // namespace

void StandInWorld::installLevelRace() {
    m_peer.respond(Packets::CGActivityRankContent::PACKET_ID, [](int, const std::string&) {
        Packets::GCActivityContentLV tiers;
        auto& list = tiers.m_list.m_tiers.m_list;
        list.push_back(tier("1", 4, 500));
        list.push_back(tier("2,10", 4, 200));
        auto gifts = tier("11,50", 5, 50);
        gifts.m_gifts.m_gifts.m_list = {{kPotion, 5, 0}, {kSword, 1, 3}};
        list.push_back(gifts);
        Packets::GCActivityRankTime times;
        times.m_strFirst = "05-01 00:00";
        times.m_strSecond = "05-07 24:00";
        return std::vector<std::string>{frameOf(tiers), frameOf(times)};
    });
    m_peer.respond(Packets::CGActivityRankLVData::PACKET_ID, [](int, const std::string&) {
        Packets::GCActivityRankLVData ranking;
        ranking.m_list.m_players.m_list = {ranked("Aria", 60, 98000), ranked("Bram", 58, 87000)};
        return std::vector<std::string>{frameOf(ranking)};
    });
    m_peer.respond(Packets::CGActivityUpdate_57075::PACKET_ID, [](int, const std::string&) {
        Packets::GCActivityUpdate_57076 result;
        result.m_nResult = 1;
        return std::vector<std::string>{frameOf(result)};
    });
    m_peer.respond(Packets::CGUpdateBulletinList::PACKET_ID, [](int, const std::string&) {
        Packets::GCUpdateBulletinList bulletin;
        bulletin.m_strTitle = "Update notes";
        bulletin.m_strText = "The meadow has new herbs.";
        bulletin.m_nItemID = kPotion;
        bulletin.m_nState = 1;
        bulletin.m_strRewardText = "A potion for reading";
        return std::vector<std::string>{frameOf(bulletin)};
    });
    m_peer.respond(Packets::CGUpdateBulletinRecive::PACKET_ID, [](int, const std::string&) {
        Packets::GCUpdateBulletinRecive result;
        result.m_nResult = 1;
        return std::vector<std::string>{frameOf(result)};
    });
}

} // namespace standin
