// The stand-in world's rise order: the role has taken every goal of the first
// chapter, whose reward waits; of the second it has taken two goals, the third is
// reached and waits for its award, the last two are ahead; the later chapters
// lie ahead whole. Each chapter is five goals and its reward. An award taken is
// kept for the account, and its reply says the goal's new state.
#include <string>
#include <vector>

#include "Packets/Helper/CGHelperRiseOrderAwardReq.h"
#include "Packets/Helper/CGHelperRiseOrderReq.h"
#include "Packets/Helper/GCHelperRiseOrderAwardResp.h"
#include "Packets/Helper/GCHelperRiseOrderResp.h"
#include "tools/standin/StandInFrames.h"
#include "tools/standin/StandInWorld.h"

namespace standin {

namespace {

constexpr int kChapters = 11;
constexpr int kGoals = 5;
// A goal's state: not reached, reached and waiting for its award, award taken.
constexpr int kAhead = 0;
constexpr int kWaiting = 1;
constexpr int kTaken = 2;

struct Goal {
    const char* title;
    const char* desc;
    int requiredLevel;
    const char* reward; // goods models of standin-assets/gamedata.sql
};
// The goals of the first two chapters, the reward last; later chapters repeat the second's texts.
constexpr Goal kFirst[kGoals + 1] = {
    {"First steps", "Walk the meadow.", 1, "2001*2"},
    {"Warden's word", "Greet the Old Warden.", 1, "1001*1"},
    {"First herb", "Pick a meadow herb.", 1, "2001*1"},
    {"First slime", "Defeat a slime.", 1, "1001*2"},
    {"Into the guild", "Visit your guild.", 1, "2001*3"},
    {"Chapter reward", "All five goals.", 1, "3001*1"},
};
constexpr Goal kSecond[kGoals + 1] = {
    {"Slime hunter", "Defeat three slimes.", 2, "1001*1"},
    {"Herb picker", "Gather five herbs.", 3, "2001*5"},
    {"Guild friend", "Greet your guild.", 5, "3001*1"},
    {"Mount rider", "Ride a mount.", 8, "2001*2"},
    {"Meadow hero", "Reach level ten.", 10, "1001*3"},
    {"Chapter reward", "All five goals.", 10, "3001*1"},
};
constexpr int kSecondStates[kGoals + 1] = {kTaken, kTaken, kWaiting, kAhead, kAhead, kAhead};

int goalId(int chapter, int index) {
    return chapter * 100 + index;
}

// A goal's state before the role takes any award in this run.
int firstState(int chapter, int index) {
    if (chapter == 1)
        return index == kGoals + 1 ? kWaiting : kTaken;
    return chapter == 2 ? kSecondStates[index - 1] : kAhead;
}

} // namespace

void StandInWorld::installRiseOrder() {
    const auto stateOf = [](const Account& account, int chapter, int index) {
        return account.riseOrderTaken.count(goalId(chapter, index)) ? kTaken : firstState(chapter, index);
    };
    m_peer.respond(Packets::CGHelperRiseOrderReq::PACKET_ID,
                   [this, stateOf](int connection, const std::string& body) {
                       Packets::CGHelperRiseOrderReq request;
                       std::lock_guard<std::mutex> lock(m_mutex);
                       const Account* account = accountOn(connection);
                       if (!account)
                           return std::vector<std::string>{};
                       const int chapter =
                           decode(body, request) && request.m_nChapter >= 1 && request.m_nChapter <= kChapters
                               ? request.m_nChapter
                               : 1;
                       Packets::GCHelperRiseOrderResp answer;
                       for (int index = 1; index <= kGoals + 1; ++index) {
                           const Goal& goal = (chapter == 1 ? kFirst : kSecond)[index - 1];
                           helper::RiseOrderValues row;
                           row.m_nID = goalId(chapter, index);
                           row.m_strTitle = goal.title;
                           row.m_strDesc = goal.desc;
                           row.m_strReward = goal.reward;
                           // The last row is the chapter's reward.
                           row.m_nKind = static_cast<uint8_t>(index == kGoals + 1 ? 2 : 1);
                           row.m_nChapter = static_cast<uint8_t>(chapter);
                           row.m_nState = static_cast<uint8_t>(stateOf(*account, chapter, index));
                           row.m_nRequiredLevel = goal.requiredLevel + (chapter > 2 ? (chapter - 2) * 10 : 0);
                           answer.m_list.m_list.push_back(row);
                       }
                       return std::vector<std::string>{frameOf(answer)};
                   });
    // An award is taken once, and only from a goal that waits for it; the reply carries the goal's state.
    m_peer.respond(Packets::CGHelperRiseOrderAwardReq::PACKET_ID,
                   [this, stateOf](int connection, const std::string& body) {
                       Packets::CGHelperRiseOrderAwardReq claim;
                       std::lock_guard<std::mutex> lock(m_mutex);
                       Account* account = accountOn(connection);
                       if (!account || !decode(body, claim))
                           return std::vector<std::string>{};
                       const int chapter = claim.m_nGoalID / 100;
                       const int index = claim.m_nGoalID % 100;
                       if (chapter < 1 || chapter > kChapters || index < 1 || index > kGoals + 1)
                           return std::vector<std::string>{};
                       if (stateOf(*account, chapter, index) == kWaiting)
                           account->riseOrderTaken.insert(claim.m_nGoalID);
                       Packets::GCHelperRiseOrderAwardResp answer;
                       answer.m_nGoalID = claim.m_nGoalID;
                       answer.m_nState = static_cast<uint8_t>(stateOf(*account, chapter, index));
                       return std::vector<std::string>{frameOf(answer)};
                   });
}

} // namespace standin
