// The stand-in world's arena: four ranked opponents, one of them with a
// reward chest, a top-ten list of three rows and a prestige shop of three
// goods per tab.
#include <string>
#include <vector>

#include "Packets/Arena/ArenaAnswers.h"
#include "Packets/Arena/ArenaRequests.h"
#include "tools/standin/StandInFrames.h"
#include "tools/standin/StandInWorld.h"

namespace standin {

namespace {

// Goods models of standin-assets/gamedata.sql.
constexpr int kShopGoods[] = {2001, 1001, 3001};
constexpr int kPrestige = 1200;
const char* const kOpponents[] = {"Ardent", "Bramble", "Cinder", "Dusk"};

} // namespace

void StandInWorld::installArena() {
    m_peer.respond(Packets::CGJJCInfo::PACKET_ID, [](int, const std::string&) {
        Packets::GCJJCInfo answer;
        answer.m_nPage = 1;
        answer.m_nRank = 57;
        answer.m_nShengWang = kPrestige;
        answer.m_nVictories = 3;
        answer.m_nChallenges = 5;
        answer.m_nAddPrice = 20;
        int rank = 50;
        int id = 9001;
        for (const char* name : kOpponents) {
            Packets::CPlayerInfo opponent;
            opponent.m_nPlayerID = id++;
            opponent.m_strName = name;
            opponent.m_nProfession = 1 + id % 4;
            opponent.m_nShenTong = 4000 - rank * 10;
            opponent.m_nRank = rank++;
            answer.m_players.m_list.push_back(opponent);
        }
        answer.m_nReward1 = 100;
        answer.m_nReward2 = 10;
        answer.m_boxes.m_list.push_back({9002, kShopGoods[0]});
        return std::vector<std::string>{frameOf(answer)};
    });
    m_peer.respond(Packets::CGJJCElitePaihang::PACKET_ID, [](int, const std::string&) {
        Packets::GCJJCElitePaihang answer;
        int rank = 0;
        for (const char* name : {"Ember", "Falcon", "Gale"}) {
            ++rank;
            answer.m_rows.m_list.push_back({8000 + rank, rank, name, 9000 - rank * 500});
        }
        return std::vector<std::string>{frameOf(answer)};
    });
    m_peer.respond(Packets::CGJJCShengWangList::PACKET_ID, [](int, const std::string& body) {
        Packets::CGJJCShengWangList ask;
        if (!decode(body, ask))
            return std::vector<std::string>{};
        Packets::GCJJCShengWangList answer;
        answer.m_nKind = ask.m_nKind;
        int price = 100 * ask.m_nKind;
        for (int goods : kShopGoods)
            answer.m_rows.m_list.push_back({goods, goods, 0, price += 50});
        answer.m_nShengWang = kPrestige;
        return std::vector<std::string>{frameOf(answer)};
    });
}

} // namespace standin
