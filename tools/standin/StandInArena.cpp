// The stand-in world's arena: four ranked opponents, one of them with a
// reward chest, a top-ten list of three rows and a prestige shop of three
// goods per tab, bought with the role's prestige.
#include <string>
#include <vector>

#include "Packets/Arena/ArenaAnswers.h"
#include "Packets/Arena/ArenaRequests.h"
#include "tools/standin/StandInFrames.h"
#include "tools/standin/StandInWorld.h"

namespace standin {

namespace {

// The prestige shop's goods: the shop row (t_shop_shengwang of standin-assets/gamedata.sql), the
// goods model and the price in prestige.
struct ShopGoods {
    int shopId;
    int goods;
    int price;
};
constexpr ShopGoods kShopGoods[] = {{1, 2001, 150}, {2, 1001, 200}, {3, 3001, 250}};
const char* const kOpponents[] = {"Ardent", "Bramble", "Cinder", "Dusk"};

} // namespace

void StandInWorld::installArena() {
    m_peer.respond(Packets::CGJJCInfo::PACKET_ID, [this](int connection, const std::string&) {
        std::lock_guard<std::mutex> lock(m_mutex);
        const Account* account = accountOn(connection);
        if (!account || account->roleId == 0)
            return std::vector<std::string>{};
        Packets::GCJJCInfo answer;
        answer.m_nPage = 1;
        answer.m_nRank = 57;
        answer.m_nShengWang = account->prestige;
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
        answer.m_boxes.m_list.push_back({9002, kShopGoods[0].goods});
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
    m_peer.respond(Packets::CGJJCShengWangList::PACKET_ID, [this](int connection, const std::string& body) {
        Packets::CGJJCShengWangList ask;
        std::lock_guard<std::mutex> lock(m_mutex);
        const Account* account = accountOn(connection);
        if (!account || account->roleId == 0 || !decode(body, ask))
            return std::vector<std::string>{};
        Packets::GCJJCShengWangList answer;
        answer.m_nKind = ask.m_nKind;
        for (const ShopGoods& row : kShopGoods)
            answer.m_rows.m_list.push_back({row.goods, row.goods, 0, row.price});
        answer.m_nShengWang = account->prestige;
        return std::vector<std::string>{frameOf(answer)};
    });
    // A purchase of one of the shop's rows the role can pay for spends its price; the answer carries the
    // prestige left either way.
    m_peer.respond(Packets::CGJJCShengWangBuy::PACKET_ID, [this](int connection, const std::string& body) {
        Packets::CGJJCShengWangBuy buy;
        std::lock_guard<std::mutex> lock(m_mutex);
        Account* account = accountOn(connection);
        if (!account || account->roleId == 0 || !decode(body, buy))
            return std::vector<std::string>{};
        for (const ShopGoods& row : kShopGoods)
            if (row.shopId == buy.m_nShopID && buy.m_nCount == 1 && account->prestige >= row.price)
                account->prestige -= row.price;
        Packets::GCJJCShengWangBuy answer;
        answer.m_nShengWang = account->prestige;
        return std::vector<std::string>{frameOf(answer)};
    });
}

} // namespace standin
