// The stand-in world's VIP gift mall, couples jade shop and NPC shops: the role
// is at VIP level 2 on its way to level 3, every level gives two of the stand-in
// goods, the jade shop offers two jades, one in each currency, and the NPC shops
// sell their goods for copper into the role's bag.
#include <cstdint>
#include <string>
#include <vector>

#include "Packets/CGVipInformation.h"
#include "Packets/Item/GCPackageItemUpdate.h"
#include "Packets/Marriage/MarriageReplies.h"
#include "Packets/Marriage/MarriageRequests.h"
#include "Packets/NPCShop/CGNPCShopItemBuy.h"
#include "Packets/NPCShop/GCNPCShopItemBuy.h"
#include "Packets/Shop/CGVipGoodInformation.h"
#include "Packets/Shop/GCVipGoodInformation.h"
#include "Packets/Shop/GCVipInformation.h"
#include "tools/standin/StandInFrames.h"
#include "tools/standin/StandInWorld.h"

namespace standin {

namespace {

constexpr int kVipLevel = 2;
constexpr int kRecharged = 30;
constexpr int kNextLevelNeeds = 120;

// Goods models of standin-assets/gamedata.sql.
CXJFYEGoodsList levelGifts(int level) {
    CXJFYEGoodsList gifts;
    gifts.m_vecGoods = {{2001, level}, {1001, 1}};
    gifts.m_nCount = static_cast<uint8_t>(gifts.m_vecGoods.size());
    return gifts;
}

Packets::GCMarriageParShopResp::Item jade(int goods, int currency, int price) {
    Packets::GCMarriageParShopResp::Item item;
    item.m_nGoodsID = goods;
    item.m_nMoneyKind = static_cast<uint8_t>(currency);
    item.m_nPrice = price;
    item.m_arrShown = {1, 1, 2001, 1001};
    return item;
}

// What the NPC shops sell: the goods lists and buy prices of their rows in standin-assets/gamedata.sql (the
// Old Warden's, and the pedlar's of the bag's carried shop, whose draughts the supplies window buys). A piece
// of equipment takes a bag cell of its own.
struct NpcGoods {
    int npc;
    int goods;
    int price;
    bool stacks;
};
constexpr NpcGoods kNpcGoods[] = {
    {20001, StandInWorld::kPotion, 20, true},
    {20001, StandInWorld::kHerb, 8, true},
    {20001, 2014, 30, true},
    {1061, StandInWorld::kPotion, 20, true},
    {1061, StandInWorld::kHerb, 8, true},
    {1061, StandInWorld::kSword, 150, false},
    {1061, 2014, 30, true},
    {1061, 2015, 30, true},
    {1061, 900036, 90, true},
    {1061, 900037, 90, true},
};
// The most a purchase buys, as the shop's buy box allows.
constexpr int kMostBought = 2000;

const NpcGoods* npcGoods(int npc, int goods) {
    for (const NpcGoods& row : kNpcGoods)
        if (row.npc == npc && row.goods == goods)
            return &row;
    return nullptr;
}

// Puts `count` of the goods into the bag: onto its stack, or into free cells (one a piece when it does not
// stack). The cells changed, none when the bag has no room for all of them.
template <class Bag> std::vector<int> store(Bag& bag, const NpcGoods& row, int count) {
    std::vector<int> cells;
    if (row.stacks)
        for (auto& [cell, goods] : bag)
            if (goods.first == row.goods) {
                goods.second += count;
                return {cell};
            }
    const int pieces = row.stacks ? 1 : count;
    for (int cell = StandInWorld::kFirstBagCell;
         cell < StandInWorld::kFirstBagCell + StandInWorld::kBagCells &&
         static_cast<int>(cells.size()) < pieces;
         ++cell)
        if (!bag.count(cell))
            cells.push_back(cell);
    if (static_cast<int>(cells.size()) < pieces)
        return {};
    for (int cell : cells)
        bag[cell] = {row.goods, row.stacks ? count : 1};
    return cells;
}

} // namespace

void StandInWorld::installShops() {
    // A purchase of goods the NPC sells, paid in copper, lands in the bag; one the role cannot pay or has no
    // room for is answered with a result of 0 and changes nothing.
    m_peer.respond(Packets::CGNPCShopItemBuy::PACKET_ID, [this](int connection, const std::string& body) {
        Packets::CGNPCShopItemBuy buy;
        std::lock_guard<std::mutex> lock(m_mutex);
        Account* account = accountOn(connection);
        if (!account || !decode(body, buy))
            return std::vector<std::string>{};
        Packets::GCNPCShopItemBuy answer;
        answer.m_nValue2 = buy.m_nNPCID;
        answer.m_nValue3 = buy.m_nGoodsID;
        answer.m_nValue4 = buy.m_nCount;
        const NpcGoods* row = npcGoods(buy.m_nNPCID, buy.m_nGoodsID);
        const int64_t cost = static_cast<int64_t>(row ? row->price : 0) * buy.m_nCount;
        std::vector<std::string> frames;
        if (row && buy.m_nCount >= 1 && buy.m_nCount <= kMostBought && cost <= m_meadow.copper()) {
            for (int cell : store(account->bag, *row, buy.m_nCount)) {
                Packets::GCPackageItemUpdate update;
                update.m_nIndex = static_cast<int16_t>(cell);
                update.m_nId = row->goods;
                update.m_nCount = account->bag[cell].second;
                update.m_nQuality = static_cast<uint8_t>(qualityOf(row->goods));
                update.m_nDurability = 100;
                frames.push_back(frameOf(update));
            }
        }
        if (!frames.empty()) {
            for (std::string& frame : m_meadow.pay(static_cast<int>(cost)))
                frames.push_back(std::move(frame));
            answer.m_nValue1 = 1;
        }
        frames.push_back(frameOf(answer));
        return frames;
    });
    m_peer.respond(Packets::CGVipInformation::PACKET_ID, [this](int connection, const std::string&) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!accountOn(connection))
                return std::vector<std::string>{};
        }
        Packets::GCVipInformation vip;
        vip.m_nValid = 1;
        vip.m_nVipLevel = kVipLevel;
        vip.m_nCurrent = kRecharged;
        vip.m_nNeeded = kNextLevelNeeds;
        vip.m_firstGifts = levelGifts(kVipLevel);
        vip.m_secondGifts = levelGifts(kVipLevel + 1);
        return std::vector<std::string>{frameOf(vip)};
    });
    m_peer.respond(Packets::CGVipGoodInformation::PACKET_ID, [this](int connection, const std::string& body) {
        Packets::CGVipGoodInformation ask;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!accountOn(connection) || !decode(body, ask))
                return std::vector<std::string>{};
        }
        Packets::GCVipGoodInformation page;
        page.m_pageGifts = levelGifts(ask.m_nPage);
        page.m_nextGifts = levelGifts(ask.m_nPage + 1);
        return std::vector<std::string>{frameOf(page)};
    });
    m_peer.respond(Packets::CGMarriageParShopReq::PACKET_ID, [this](int connection, const std::string&) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!accountOn(connection))
                return std::vector<std::string>{};
        }
        Packets::GCMarriageParShopResp shop;
        shop.m_rows.m_list = {jade(3001, 0, 120), jade(2001, 1, 80)};
        return std::vector<std::string>{frameOf(shop)};
    });
}

} // namespace standin
