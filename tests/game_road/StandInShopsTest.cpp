// The stand-in world's VIP gift mall and couples jade shop answers.
#include <gtest/gtest.h>

#include "Packets/CGVipInformation.h"
#include "Packets/Marriage/MarriageReplies.h"
#include "Packets/Marriage/MarriageRequests.h"
#include "Packets/Shop/CGVipGoodInformation.h"
#include "Packets/Shop/GCVipGoodInformation.h"
#include "Packets/Shop/GCVipInformation.h"
#include "StandInWire.h"

using namespace standintest;

TEST(StandInShops, AnswersTheVipInformationItsPagesAndTheJadeShop) {
    standin::StandInWorld world;
    WireClient client(world.peer().port());
    ASSERT_TRUE(client.connected());
    Packets::CGVipInformation ask;
    ask.m_nType = 1;
    client.send(ask);
    EXPECT_TRUE(client.receive(200).empty()) << "nothing before a login";
    enterWithRole(client, "vip");

    client.send(ask);
    Packets::GCVipInformation vip;
    ASSERT_TRUE(client.receiveNextAs(vip));
    EXPECT_EQ(vip.m_nValid, 1);
    EXPECT_LT(vip.m_nCurrent, vip.m_nNeeded);
    EXPECT_FALSE(vip.m_firstGifts.m_vecGoods.empty());

    Packets::CGVipGoodInformation page;
    page.m_nPage = 4;
    client.send(page);
    Packets::GCVipGoodInformation gifts;
    ASSERT_TRUE(client.receiveNextAs(gifts));
    EXPECT_EQ(gifts.m_pageGifts.m_vecGoods.at(0).m_nAmount, 4);
    EXPECT_EQ(gifts.m_nextGifts.m_vecGoods.at(0).m_nAmount, 5);

    Packets::CGMarriageParShopReq shop;
    client.send(shop);
    Packets::GCMarriageParShopResp offers;
    ASSERT_TRUE(client.receiveNextAs(offers));
    ASSERT_EQ(offers.m_rows.m_list.size(), 2u);
    EXPECT_EQ(offers.m_rows.m_list[1].m_nMoneyKind, 1);
}
