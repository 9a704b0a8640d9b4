// The stand-in world's recharge side: the switches are on, the price list has
// eight tiers, and the monthly card is the account's own, bought and claimed
// on request. No money moves: the stand-in world has no payment.
#include <string>
#include <vector>

#include "Packets/buy/CGChongZhi.h"
#include "Packets/buy/GCChongZhi.h"
#include "Packets/mall/CGBuyMonthCar.h"
#include "Packets/mall/CGMonthCar.h"
#include "Packets/mall/CGMonthCarGet.h"
#include "Packets/mall/CGRecharge.h"
#include "Packets/mall/GCMonthCar.h"
#include "Packets/mall/GCRecharge.h"
#include "tools/standin/StandInFrames.h"
#include "tools/standin/StandInWorld.h"

namespace standin {

namespace {

// Yuanbao, price and bonus of each tier; the gift is a goods row of
// standin-assets/gamedata.sql.
struct Tier {
    int yuanbao;
    int price;
    int bonus;
};
constexpr Tier kTiers[] = {{60, 6, 0},       {300, 30, 10},    {680, 68, 30},    {980, 98, 50},
                           {1980, 198, 120}, {3280, 328, 250}, {6480, 648, 600}, {0, 25, 0}};
constexpr int kGiftGoods = 2001;
constexpr int kCardAmount = 25;
constexpr int kCardDays = 30;
constexpr int kCardReward = 100;

} // namespace

std::string StandInWorld::monthCardFrame(const Account& account) {
    Packets::GCMonthCar card;
    card.m_nOwned = account.cardDays > 0 ? 1 : 0;
    card.m_nAmount = kCardAmount;
    card.m_nDaysLeft = account.cardDays;
    card.m_nClaimed = account.cardClaimed ? 1 : 0;
    card.m_nTip = kCardReward;
    return frameOf(card);
}

void StandInWorld::installRecharge() {
    m_peer.respond(Packets::CGChongZhi::PACKET_ID, [](int, const std::string&) {
        Packets::GCChongZhi switches;
        switches.m_nChongZhi = 1;
        switches.m_nGonghui = 1;
        return std::vector<std::string>{frameOf(switches)};
    });
    m_peer.respond(Packets::CGRecharge::PACKET_ID, [](int, const std::string&) {
        Packets::GCRecharge list;
        for (const Tier& tier : kTiers) {
            const int t = list.m_tiers.m_nCount++;
            list.m_tiers.m_nYuanbao[t] = tier.yuanbao;
            list.m_tiers.m_nPrice[t] = tier.price;
            list.m_tiers.m_nBonus[t] = tier.bonus;
        }
        list.m_strTip = "Stand-in prices";
        list.m_nGiftID = kGiftGoods;
        return std::vector<std::string>{frameOf(list)};
    });
    // The card's three requests all answer with the account's card state.
    auto card = [this](void (*change)(Account&)) {
        return [this, change](int connection, const std::string&) {
            std::lock_guard<std::mutex> lock(m_mutex);
            Account* account = accountOn(connection);
            if (!account)
                return std::vector<std::string>{};
            change(*account);
            return std::vector<std::string>{monthCardFrame(*account)};
        };
    };
    m_peer.respond(Packets::CGMonthCar::PACKET_ID, card([](Account&) {}));
    m_peer.respond(Packets::CGBuyMonthCar::PACKET_ID, card([](Account& account) {
                       account.cardDays = kCardDays;
                       account.cardClaimed = false;
                   }));
    m_peer.respond(Packets::CGMonthCarGet::PACKET_ID, card([](Account& account) {
                       if (account.cardDays > 0)
                           account.cardClaimed = true;
                   }));
}

} // namespace standin
