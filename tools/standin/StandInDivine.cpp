// The stand-in world's divination: three draws a role; a draw after shaking
// the tube finds two good lots, each draw again one more, with one reward of
// stand-in herbs and a cost of one divination item. Collecting spends a draw.
#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "Packets/Divine/DivineMessages.h"
#include "tools/standin/StandInFrames.h"
#include "tools/standin/StandInWorld.h"

namespace standin {

namespace {

// The first draw starts at two good lots and repeats climb to kLots, so a pending result is
// between 2 and 6.
constexpr int kFirstGoodLots = 2;
constexpr int kLots = 6;

// A negative divineGoodLots means that no draw is waiting to be collected; zero or more counts as
// pending. The account's type is deduced from the call, here and in resultOf.
template <class Answer> std::string stateOf(const Answer& account) {
    Packets::GCDivineUI state;
    state.m_nDrawsLeft = static_cast<uint8_t>(account.divinesLeft);
    state.m_nResultPending = account.divineGoodLots >= 0 ? 1 : 0;
    return frameOf(state);
}

// Call this only with a draw pending: at -1 the lots would wrap to 255 in the uint8_t and the
// reward count would be 0. Two good lots give 3 herbs and a shown value of 20; six give 7 herbs
// and 60.
template <class Answer> std::string resultOf(const Answer& account) {
    Packets::GCDivineResult result;
    result.m_body.m_nHaveResult = 1;
    result.m_body.m_nGoodLots = static_cast<uint8_t>(account.divineGoodLots);
    Packets::DivineItem reward;
    reward.m_nItemId = StandInWorld::kHerb;
    reward.m_nCount = 1 + account.divineGoodLots;
    result.m_body.m_vecRewards.push_back(reward);
    result.m_body.m_nShowValue = static_cast<uint8_t>(10 * account.divineGoodLots);
    result.m_body.m_nCost = 1;
    return frameOf(result);
}

} // namespace

void StandInWorld::installDivine() {
    m_peer.respond(Packets::CGDivineUI::PACKET_ID, [this](int connection, const std::string&) {
        std::lock_guard<std::mutex> lock(m_mutex);
        const Account* account = accountOn(connection);
        if (!account)
            return std::vector<std::string>{};
        return std::vector<std::string>{stateOf(*account)};
    });
    m_peer.respond(Packets::CGRequestDivine::PACKET_ID, [this](int connection, const std::string& body) {
        std::lock_guard<std::mutex> lock(m_mutex);
        Account* account = accountOn(connection);
        Packets::CGRequestDivine draw;
        if (!account || !decode(body, draw))
            return std::vector<std::string>{};
        // Kind 1 starts a draw only when none is pending. If one is, neither branch applies and
        // the same result is sent again unchanged.
        if (draw.m_nKind == 1 && account->divineGoodLots < 0) {
            // The count is only checked here. Collecting lowers it, so draws again cost nothing
            // from it.
            if (account->divinesLeft <= 0)
                return std::vector<std::string>{};
            account->divineGoodLots = kFirstGoodLots;
        } else if (draw.m_nKind == 0 && account->divineGoodLots >= 0) {
            // Going from 2, the fourth draw again reaches 6; further ones are still answered but
            // stay at 6.
            account->divineGoodLots = std::min(kLots, account->divineGoodLots + 1);
        }
        // Reached with no draw pending, for instance by a draw again before any first draw: there
        // is no result to show.
        if (account->divineGoodLots < 0)
            return std::vector<std::string>{};
        return std::vector<std::string>{resultOf(*account)};
    });
    m_peer.respond(Packets::CGDivineCollectAward::PACKET_ID, [this](int connection, const std::string&) {
        std::lock_guard<std::mutex> lock(m_mutex);
        Account* account = accountOn(connection);
        // Checking for a pending draw makes a second collect harmless: the first sets -1, so only
        // one draw is spent. No frame is sent back; the lower count shows in the next CGDivineUI
        // answer.
        if (account && account->divineGoodLots >= 0) {
            account->divineGoodLots = -1;
            account->divinesLeft = std::max(0, account->divinesLeft - 1);
        }
        return std::vector<std::string>{};
    });
}

} // namespace standin
