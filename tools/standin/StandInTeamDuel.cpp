// The stand-in world's cross-server team duel: a state with four opponents
// (two pages), a challenge price that rises with each purchase until the
// challenges run out. A challenge is not answered: the stand-in world has no
// second server to hand the client to.
#include <string>
#include <vector>

#include "Packets/TeamServerDuel/TeamServerDuelMessages.h"
#include "tools/standin/StandInFrames.h"
#include "tools/standin/StandInWorld.h"

namespace standin {

namespace {

// Answers two requests that share the account's duelChallenges and duelPurchases, both touched
// only under m_mutex. The first reports these counters with the fixed standing and the opponents
// below; the second raises both and returns the new challenge count and price. Both compute the
// price by the same rule, so the two expressions must stay in step.
struct Opponent {
    int id;
    const char* name;
    int power;
    int rank;
    int badgeGoods;
};
// Goods models of standin-assets/gamedata.sql.
constexpr Opponent kOpponents[] = {{9101, "Rook", 5400, 3, 2001},
                                   {9102, "Vale", 5100, 8, 0},
                                   {9103, "Tamsin", 4800, 12, 1001},
                                   {9104, "Orrin", 4500, 105, 0}};
constexpr int kOwnRank = 21;
constexpr int kVictories = 4;
constexpr int kFirstPrice = 10;
// At this count the price becomes 0 and a further purchase gets no reply.
constexpr int kMostChallenges = 10;

} // namespace

void StandInWorld::installTeamServerDuel() {
    m_peer.respond(Packets::CGTeamServerDuel::PACKET_ID, [this](int connection, const std::string&) {
        std::lock_guard<std::mutex> lock(m_mutex);
        Account* account = accountOn(connection);
        // A connection without an account, or whose account has role id 0, gets no frames.
        if (!account || account->roleId == 0)
            return std::vector<std::string>{};
        Packets::GCTeamServerDuel answer;
        answer.m_nRank = kOwnRank;
        answer.m_nVictories = kVictories;
        answer.m_nChallenges = static_cast<int16_t>(account->duelChallenges);
        // The price grows by kFirstPrice with each purchase made: after two purchases it is 10 *
        // (2 + 1) = 30, as long as the count is below the cap.
        answer.m_nPrice = static_cast<int16_t>(
            account->duelChallenges < kMostChallenges ? kFirstPrice * (account->duelPurchases + 1) : 0);
        for (const Opponent& o : kOpponents) {
            Packets::CTeamServerDuelOpponent row;
            row.m_nPlayerID = o.id;
            row.m_strName = o.name;
            row.m_nJob = 1;
            row.m_nShenTong = o.power;
            row.m_nRank = o.rank;
            row.m_nBadgeGoodsID = o.badgeGoods;
            answer.m_opponents.m_list.push_back(row);
        }
        return std::vector<std::string>{frameOf(answer)};
    });
    m_peer.respond(Packets::CGTeamServerDuelAdd::PACKET_ID, [this](int connection, const std::string&) {
        std::lock_guard<std::mutex> lock(m_mutex);
        Account* account = accountOn(connection);
        // The cap is tested before the counters change, so a refused purchase leaves both as they
        // were.
        if (!account || account->roleId == 0 || account->duelChallenges >= kMostChallenges)
            return std::vector<std::string>{};
        // Both counters rise before the reply is filled, so it quotes the next purchase: the first
        // one, priced at 10, returns 20 unless it reaches the cap.
        ++account->duelChallenges;
        ++account->duelPurchases;
        Packets::GCTeamServerDuelAdd answer;
        answer.m_nChallenges = account->duelChallenges;
        answer.m_nPrice =
            account->duelChallenges < kMostChallenges ? kFirstPrice * (account->duelPurchases + 1) : 0;
        return std::vector<std::string>{frameOf(answer)};
    });
}

} // namespace standin
