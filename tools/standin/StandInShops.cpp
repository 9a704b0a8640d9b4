// The stand-in world's VIP gift mall and couples jade shop: the role is at VIP
// level 2 on its way to level 3, every level gives two of the stand-in goods,
// and the jade shop offers two jades, one in each currency.
#include <string>
#include <vector>

#include "Packets/CGVipInformation.h"
#include "Packets/Marriage/MarriageReplies.h"
#include "Packets/Marriage/MarriageRequests.h"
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

} // namespace

void StandInWorld::installShops() {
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
