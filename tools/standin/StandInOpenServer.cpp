// The stand-in world's open-server activity and notice: three activities (the
// player ranking, a level ranking with goals and the guild ranking), each
// page's content, every claim granted; the notice with a reward strip, reward
// rows and a boss page whose middle boss is flagged.
#include <string>
#include <vector>

#include "Packets/Activity/CGActivityOpenServerAwardReq.h"
#include "Packets/Activity/CGActivityOpenServerReq.h"
#include "Packets/Activity/CGUIOSN.h"
#include "Packets/Activity/CGUIOSNBoss.h"
#include "Packets/Activity/OpenServerMessages.h"
#include "tools/standin/StandInFrames.h"
#include "tools/standin/StandInWorld.h"

namespace standin {

namespace {

// Goods models of standin-assets/gamedata.sql.
constexpr int kPotion = 2001;
constexpr int kSword = 3001;
// One week in milliseconds, 604,800,000, held as a double. It is a fixed length and no clock is
// read, so every reply carries the full week again, however long the world has run.
constexpr double kWeek = 7 * 24 * 3600 * 1000.0;

OpenServerItemDB activity(uint8_t id, const char* name) {
    OpenServerItemDB item;
    item.m_nActivityID = id;
    item.m_strTitle = name;
    return item;
}

// The state argument goes to m_nAwardFlag; m_nAwardState is the same 2 on every row. m_nAwardValue
// holds a goods id, not an amount.
LingQuDB goal(uint8_t index, const char* text, uint8_t state) {
    LingQuDB row;
    row.m_nAwardIndex = index;
    row.m_strAwardText = text;
    row.m_nAwardValue = kPotion;
    row.m_nAwardState = 2;
    row.m_nAwardFlag = state;
    return row;
}

Packets::COpenServerGoals goals() {
    Packets::COpenServerGoals tail;
    tail.m_strGoalText = "First to the top";
    tail.m_nGoalItem = kSword;
    tail.m_nGoalCount = 1;
    tail.m_nGoalState = 0;
    tail.m_rows.m_list = {goal(1, "Reach level 20", 1), goal(2, "Reach level 30", 0)};
    tail.m_strTimeText = "Ends in";
    tail.m_dTime = kWeek;
    return tail;
}

// The pairs are taken by value and moved into the message, so a caller can pass a braced list.
// Each pair is a goods strip and its text, which may be empty.
Packets::CST_CUIOSNWire entry(int32_t id, const char* name,
                              std::vector<Packets::CST_CUIOSNWire::Pair> pairs) {
    Packets::CST_CUIOSNWire wire;
    wire.m_nID = id;
    wire.m_strName = name;
    wire.m_strDescribe = "For the first week of the server.";
    wire.m_pairs.m_list = std::move(pairs);
    return wire;
}

// Activities 1 and 7 have branches of their own; every other id, 2 as well as an unlisted 5, falls
// through to the level ranking. A new activity in the list below needs its own branch here, or it
// shows that page.
std::string content(const Packets::CGActivityOpenServerReq& ask) {
    if (ask.m_nActivityID == 1) {
        Packets::GCActivityOpenServerType1Resp ranking;
        // Only page 2 is echoed; 0, 9 or any other number becomes 1. Both pages hold the same
        // single row.
        ranking.m_nPage = ask.m_nPage == 2 ? 2 : 1;
        ranking.m_dEndTime = kWeek;
        PlayerRankDB first;
        first.m_nJob = 1;
        first.m_strName = "Aria";
        first.m_nRankValue = 60;
        first.m_nRoleID = 98000;
        ranking.m_rows.m_list = {first};
        return frameOf(ranking);
    }
    if (ask.m_nActivityID == 7) {
        Packets::GCActivityOpenServerType3Resp guilds;
        guilds.m_nType = 7;
        BPRankDB guild;
        guild.m_nBPBanner = 1;
        guild.m_strFactionName = "Meadow Watch";
        guild.m_nFactionLevel = 2;
        guild.m_nBPValue = 1200;
        guild.m_nGuardian = 1;
        guilds.m_rows.m_list = {guild};
        guilds.m_goals = goals();
        return frameOf(guilds);
    }
    Packets::GCActivityOpenServerType2Resp levels;
    levels.m_nType = 2;
    MenPaiDB player;
    player.m_nJob = 1;
    player.m_strName = "Bram";
    player.m_nRankValue = 58;
    levels.m_rows.m_list = {player};
    levels.m_goals = goals();
    return frameOf(levels);
}

} // namespace

// The handlers capture nothing and read only the request's body, so they take no lock and answer
// every connection alike.
void StandInWorld::installOpenServer() {
    m_peer.respond(Packets::CGActivityOpenServerUIReq::PACKET_ID, [](int, const std::string&) {
        Packets::GCActivityOpenServerResp list;
        list.m_items.m_list = {activity(1, "Top players"), activity(2, "Level race"),
                               activity(7, "Top guilds")};
        return std::vector<std::string>{frameOf(list)};
    });
    m_peer.respond(Packets::CGActivityOpenServerReq::PACKET_ID, [](int, const std::string& body) {
        Packets::CGActivityOpenServerReq ask;
        // A body that does not decode gets an empty list, which means no frame at all.
        if (!decode(body, ask))
            return std::vector<std::string>{};
        return std::vector<std::string>{content(ask)};
    });
    m_peer.respond(Packets::CGActivityOpenServerAwardReq::PACKET_ID, [](int, const std::string& body) {
        Packets::CGActivityOpenServerAwardReq ask;
        if (!decode(body, ask))
            return std::vector<std::string>{};
        // The claim is not stored: the same claim succeeds again, and goals() goes on showing its
        // fixed states.
        Packets::GCActivityOpenServerAwardResp granted;
        granted.m_nResult = 1;
        granted.m_nType = ask.m_nActivityID;
        granted.m_nIndex = ask.m_nAwardIndex;
        return std::vector<std::string>{frameOf(granted)};
    });
    m_peer.respond(Packets::CGUIOSN::PACKET_ID, [](int, const std::string&) {
        Packets::GCUIOSN notice;
        // Goods and count are joined by a star, and pieces by a semicolon: "2001*5;3001*1".
        std::string strip = std::to_string(kPotion) + "*5;" + std::to_string(kSword) + "*1";
        notice.m_entries.m_list = {
            entry(140, "Opening gifts", {{strip, ""}}),
            entry(170, "Daily rewards", {{std::to_string(kPotion) + "*2", "Day 1"}, {strip, "Day 2"}}),
            entry(160, "Bosses", {{strip, "Slime king"}, {strip, "Bat lord"}, {strip, "Old mushroom"}}),
        };
        notice.m_strNotice = "The first week";
        notice.m_dNoticeValue = kWeek;
        return std::vector<std::string>{frameOf(notice)};
    });
    m_peer.respond(Packets::CGUIOSNBoss::PACKET_ID, [](int, const std::string&) {
        Packets::GCUIOSNBoss bosses;
        // One state for each boss row of the notice, in the same order, so the 1 belongs to "Bat
        // lord". Change both lists together.
        bosses.m_states.m_list = {{0}, {1}, {0}};
        return std::vector<std::string>{frameOf(bosses)};
    });
}

} // namespace standin
