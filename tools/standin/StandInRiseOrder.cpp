// The stand-in world's rise order: the asked chapter's five goals, the first
// two taken, the third reached and waiting for its award, the last two (the
// chapter's final one among them) still ahead.
#include <string>
#include <vector>

#include "Packets/Helper/CGHelperRiseOrderReq.h"
#include "Packets/Helper/GCHelperRiseOrderResp.h"
#include "tools/standin/StandInFrames.h"
#include "tools/standin/StandInWorld.h"

namespace standin {

namespace {

struct Goal {
    const char* title;
    const char* desc;
    int requiredLevel;
    int state; // 0 not reached, 1 reached and waiting, 2 taken
    const char* reward;
};
// Rewards are goods models of standin-assets/gamedata.sql.
constexpr Goal kGoals[] = {
    {"First steps", "Walk the meadow's paths.", 1, 2, "2001*2"},
    {"Slime hunter", "Defeat three slimes.", 2, 2, "1001*1"},
    {"Herb picker", "Gather a meadow herb.", 3, 1, "2001*5"},
    {"Guild friend", "Greet the guild's master.", 5, 0, "3001*1"},
    {"Meadow hero", "Reach level ten.", 10, 0, "1001*3"},
};

} // namespace

void StandInWorld::installRiseOrder() {
    m_peer.respond(Packets::CGHelperRiseOrderReq::PACKET_ID, [](int, const std::string& body) {
        Packets::CGHelperRiseOrderReq request;
        const int chapter = decode(body, request) && request.m_nChapter >= 1 && request.m_nChapter <= 11
                                ? request.m_nChapter
                                : 1;
        Packets::GCHelperRiseOrderResp answer;
        int index = 0;
        for (const Goal& goal : kGoals) {
            helper::RiseOrderValues row;
            ++index;
            row.m_nID = chapter * 100 + index;
            row.m_strTitle = goal.title;
            row.m_strDesc = goal.desc;
            row.m_strReward = goal.reward;
            row.m_nKind = static_cast<uint8_t>(index == 5 ? 2 : 1);
            row.m_nChapter = static_cast<uint8_t>(chapter);
            row.m_nState = static_cast<uint8_t>(goal.state);
            row.m_nRequiredLevel = goal.requiredLevel;
            answer.m_list.m_list.push_back(row);
        }
        return std::vector<std::string>{frameOf(answer)};
    });
}

} // namespace standin
