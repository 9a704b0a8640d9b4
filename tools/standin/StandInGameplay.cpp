// The stand-in world's daily gameplay lists, one per tab of the gameplay window:
// the must-do list (the guild banner and the divination open, the arena not yet),
// the daily list (the bag round open, two dungeons with no entries left, as the
// world has no dungeon) and the boss list (the meadow's mushroom, alive).
#include <string>
#include <vector>

#include "Packets/gamePlay/CGGamePlay.h"
#include "Packets/gamePlay/GCGamePlayBiZuo.h"
#include "Packets/gamePlay/GCGamePlayBoss.h"
#include "Packets/gamePlay/GCGamePlayFB.h"
#include "tools/standin/StandInFrames.h"
#include "tools/standin/StandInWorld.h"

namespace standin {

namespace {

// The tabs' numbers, as the request carries them.
constexpr int kMustDoTab = 1;
constexpr int kDailyTab = 2;
constexpr int kBossTab = 3;

// Row icons drawn by the stand-in art (images/gameplay/icon_act_%03d.png).
struct Activity {
    int icon;
    int action; // what the row's button does in the client
    const char* name;
    const char* text;
    bool open;
    const char* when;
    const char* pieces; // two texts joined by ","
};
constexpr Activity kMustDo[] = {
    {1, 4, "Guild banner", "Guard the banner", true, "All day", "Guild,Banner"},
    {2, 12, "Divination", "Draw today's lots", true, "3 a day", "Luck,Lots"},
    {3, 11, "Arena", "Duel other players", false, "From level 30", "Duel,Prestige"},
};
constexpr Activity kDaily[] = {
    {3, 14, "Bag round", "Sort the meadow's goods", true, "Any time", "Bag,Goods"},
};
struct Dungeon {
    int icon; // 201 to 203 mark a dungeon row
    const char* text;
    const char* when;
};
constexpr Dungeon kDungeons[] = {{201, "Slime cave", "From level 20"}, {202, "Bat hollow", "From level 25"}};

std::string mustDoFrame() {
    Packets::GCGamePlayBiZuo answer;
    for (const Activity& a : kMustDo) {
        Packets::GamePlayBiZuoRecord row;
        row.m_nIconID = a.icon;
        row.m_nActivityCode = a.action;
        row.m_strName = a.name;
        row.m_strText2 = a.text;
        row.m_nState = a.open ? 1 : 0;
        row.m_strText3 = a.when;
        row.m_strPairText = a.pieces;
        answer.m_list.m_list.push_back(row);
    }
    return frameOf(answer);
}

std::string dailyFrame() {
    Packets::GCGamePlayFB answer;
    for (const Activity& a : kDaily) {
        Packets::GamePlayFBRecord row;
        row.m_nIconID = a.icon;
        row.m_nValueB = a.action;
        row.m_strText3 = a.name;
        row.m_strText1 = a.text;
        row.m_nValueF = a.open ? 1 : 0;
        row.m_strText2 = a.when;
        row.m_strText4 = a.pieces;
        answer.m_list.m_list.push_back(row);
    }
    // No entries left: the world has no dungeon to send the role into.
    for (const Dungeon& d : kDungeons) {
        Packets::GamePlayFBRecord row;
        row.m_nIconID = d.icon;
        row.m_strText1 = d.text;
        row.m_strText2 = d.when;
        row.m_nCount = 0;
        answer.m_list.m_list.push_back(row);
    }
    return frameOf(answer);
}

std::string bossFrame() {
    Packets::GCGamePlayBoss answer;
    Packets::GamePlayBossRecord row;
    row.m_nIconID = 2;
    row.m_nMonsterID = 72002; // the meadow's mushroom (standin-assets/gamedata.sql)
    row.m_strText1 = "Every hour";
    row.m_strText2 = "Level 2";
    row.m_nAlive = 1;
    row.m_nMapID = 20218;
    row.m_nX = 41;
    row.m_nY = 23;
    row.m_strText3 = "Drops herbs";
    answer.m_list.m_list.push_back(row);
    return frameOf(answer);
}

} // namespace

void StandInWorld::installGameplay() {
    m_peer.respond(Packets::CGGamePlay::PACKET_ID, [this](int connection, const std::string& body) {
        Packets::CGGamePlay ask;
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!accountOn(connection) || !decode(body, ask))
            return std::vector<std::string>{};
        switch (ask.m_nTab) {
        case kMustDoTab:
            return std::vector<std::string>{mustDoFrame()};
        case kDailyTab:
            return std::vector<std::string>{dailyFrame()};
        case kBossTab:
            return std::vector<std::string>{bossFrame()};
        default:
            return std::vector<std::string>{};
        }
    });
}

} // namespace standin
