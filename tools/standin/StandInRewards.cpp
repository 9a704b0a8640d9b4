// The stand-in world's share, invite and achievement answers: two shares of
// each tab in different states, two invitation goals, and a short list of
// any asked achievement category; every share and claim succeeds.
#include <string>
#include <vector>

#include "Packets/Achieve/AchieveMessages.h"
#include "Packets/Activity/CGShare.h"
#include "Packets/Activity/InviteMessages.h"
#include "Packets/Activity/ShareMessages.h"
#include "tools/standin/StandInFrames.h"
#include "tools/standin/StandInWorld.h"

namespace standin {

namespace {

template <class Answer> std::vector<std::string> succeeded() {
    Answer answer;
    answer.m_nResult = 1;
    return {frameOf(answer)};
}

} // namespace

void StandInWorld::installRewards() {
    m_peer.respond(Packets::CGShare::PACKET_ID, [](int, const std::string&) {
        Packets::GCShare answer;
        answer.m_achievements.m_list = {{1, 0}, {2, 1}};
        answer.m_daily.m_list = {{3, 2}, {4, 3}};
        return std::vector<std::string>{frameOf(answer)};
    });
    m_peer.respond(Packets::CGShareSpace::PACKET_ID,
                   [](int, const std::string&) { return succeeded<Packets::GCShareSpace>(); });
    m_peer.respond(Packets::CGShareReward::PACKET_ID,
                   [](int, const std::string&) { return succeeded<Packets::GCShareReward>(); });
    m_peer.respond(Packets::CGInviteList::PACKET_ID, [](int, const std::string&) {
        Packets::GCInviteList answer;
        answer.m_entries.m_list = {{5, 1, 3, 0}, {6, 3, 3, 1}};
        return std::vector<std::string>{frameOf(answer)};
    });
    m_peer.respond(Packets::CGInviteReward::PACKET_ID,
                   [](int, const std::string&) { return succeeded<Packets::GCInviteReward>(); });
    m_peer.respond(Packets::CGAchieveList::PACKET_ID, [](int, const std::string& body) {
        // The category comes back as the first achievement's progress.
        const int category = body.empty() ? 0 : static_cast<unsigned char>(body[0]);
        Packets::GCAchieveList answer;
        answer.m_list.m_items.m_list = {{1, category}, {2, 0}};
        answer.m_nTotalPoints = 120;
        answer.m_nCanClaim = 1;
        return std::vector<std::string>{frameOf(answer)};
    });
}

} // namespace standin
