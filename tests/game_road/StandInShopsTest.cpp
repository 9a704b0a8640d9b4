// The stand-in world's VIP gift mall, couples jade shop, NPC shop and mall answers.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Packets/CGVipInformation.h"
#include "Packets/Item/GCPackageItemUpdate.h"
#include "Packets/Marriage/MarriageReplies.h"
#include "Packets/Marriage/MarriageRequests.h"
#include "Packets/NPCShop/CGNPCShopItemBuy.h"
#include "Packets/NPCShop/GCNPCShopItemBuy.h"
#include "Packets/Player/GCRoleAttribute.h"
#include "Packets/Shop/CGMallList.h"
#include "Packets/Shop/CGVipGoodInformation.h"
#include "Packets/Shop/GCMallList.h"
#include "Packets/Shop/GCVipGoodInformation.h"
#include "Packets/Shop/GCVipInformation.h"
#include "Packets/SubLine/GCGameFigureChange.h"
#include "StandInWire.h"

using namespace standintest;

TEST(StandInShops, AnswersTheVipInformationItsPagesAndTheJadeShop) {
    standin::StandInWorld world;
    WireClient client(world.peer().port());
    ASSERT_TRUE(client.connected());
    Packets::CGVipInformation ask;
    ask.m_nType = 1;
    // Sent before any login, so the test proves silence here. The wait is 200 ms rather than the
    // default 2000 because a passing run always sits it out in full.
    client.send(ask);
    EXPECT_TRUE(client.receive(200).empty()) << "nothing before a login";
    enterWithRole(client, "vip");

    // The same request again, now from a role in the world. receiveNextAs skips whatever the role
    // login left unread in front of the answer.
    client.send(ask);
    Packets::GCVipInformation vip;
    ASSERT_TRUE(client.receiveNextAs(vip));
    EXPECT_EQ(vip.m_nValid, 1);
    EXPECT_LT(vip.m_nCurrent, vip.m_nNeeded);
    EXPECT_FALSE(vip.m_firstGifts.m_vecGoods.empty());

    Packets::CGVipGoodInformation page;
    // The goods' amounts tell the pages apart: asking for page 4 must bring amount 4 for that page
    // and amount 5 for the one after it.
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
    // Fatal on a wrong size, because the next check indexes the second row.
    ASSERT_EQ(offers.m_rows.m_list.size(), 2u);
    EXPECT_EQ(offers.m_rows.m_list[1].m_nMoneyKind, 1);
}

// A purchase at an NPC shop is paid in copper and lands in the bag: onto the goods' own stack, or a cell of
// its own for each piece of equipment; one the role cannot pay, or of goods the NPC does not sell, changes
// nothing.
TEST(StandInShops, SellsAnNpcsGoodsForCopperIntoTheBag) {
    standin::StandInWorld world;
    WireClient client(world.peer().port());
    ASSERT_TRUE(client.connected());
    enterWithRole(client, "buyer");
    // What the role login brought comes first.
    Packets::GCRoleAttribute own;
    // Reads past the login's frames up to the role's attributes, so that the loop below starts
    // close to the first purchase's own answers.
    ASSERT_TRUE(client.receiveNextAs(own));

    struct Purchase {
        const char* what;
        int npc;
        int goods;
        int count;
        int result;
        // Compared as a whole and in order of arrival, so an extra, missing or reordered bag
        // update fails; a refused purchase expects an empty list.
        std::vector<std::pair<int, int>> cells; // cell and its count after the purchase
        int copperLeft;                         // -1: no change of copper
    };
    // The rows share one session, so their order matters: each starts from the copper and bag the
    // last one left. The draught takes 80 down to 50, the three refusals leave 50, and two herbs
    // bring it to 34, which is 8 apiece. Potions ending at 7 after buying 2 means cell 100 held 5
    // before.
    const Purchase purchases[] = {
        {"two potions from the warden", 20001, 2001, 2, 1, {{100, 7}}, 80},
        {"a healing draught, new to the bag", 20001, 2014, 1, 1, {{103, 1}}, 50},
        {"more than the copper pays for", 20001, 2001, 3, 0, {}, -1},
        {"goods the warden does not sell", 20001, 3001, 1, 0, {}, -1},
        {"a count the buy box never sends", 20001, 2001, 0, 0, {}, -1},
        {"two herbs from the carried shop's pedlar", 1061, 1001, 2, 1, {{102, 5}}, 34},
    };
    for (const Purchase& purchase : purchases) {
        SCOPED_TRACE(purchase.what);
        Packets::CGNPCShopItemBuy buy;
        buy.m_nNPCID = purchase.npc;
        buy.m_nGoodsID = purchase.goods;
        buy.m_nCount = purchase.count;
        client.send(buy);
        std::vector<std::pair<int, int>> cells;
        // Starts at the table's mark for no change, so a refused purchase passes only if no copper
        // message came.
        int copper = -1;
        Packets::GCNPCShopItemBuy answer;
        // Gathers the bag and copper messages in front of the purchase's answer, which ends the
        // loop. Other ids are passed over. A payload too short for the four-byte id, such as the
        // empty one a timeout gives, ends it too.
        for (std::string payload = client.receive(); payload.size() >= 4; payload = client.receive()) {
            SocketInputStream in(payload.data(), static_cast<int>(payload.size()));
            int32_t id = 0;
            in >> id;
            if (id == Packets::GCPackageItemUpdate::PACKET_ID) {
                Packets::GCPackageItemUpdate update;
                ASSERT_TRUE(update.Reads(in));
                EXPECT_EQ(update.m_nId, purchase.goods);
                cells.emplace_back(update.m_nIndex, update.m_nCount);
            } else if (id == Packets::GCGameFigureChange::PACKET_ID) {
                Packets::GCGameFigureChange change;
                ASSERT_TRUE(change.Reads(in));
                EXPECT_EQ(change.m_nCode, 42) << "the change is not of the copper";
                // This is checked as the balance left, not as the amount spent.
                copper = change.m_nValue;
            } else if (id == Packets::GCNPCShopItemBuy::PACKET_ID) {
                ASSERT_TRUE(answer.Reads(in));
                break;
            }
        }
        EXPECT_EQ(answer.m_nValue1, purchase.result);
        EXPECT_EQ(cells, purchase.cells);
        EXPECT_EQ(copper, purchase.copperLeft);
    }
}

// Each mall tab sells goods of its own, no two tabs the same.
TEST(StandInShops, EachMallTabSellsItsOwnGoods) {
    standin::StandInWorld world;
    WireClient client(world.peer().port());
    ASSERT_TRUE(client.connected());
    // Kept across all the tabs, since a repeat can only be seen against the goods of earlier ones.
    std::set<int> seen;
    // No role logs in here: the mall list is expected to answer a bare connection. The types asked
    // for are not consecutive.
    for (int type : {1, 2, 3, 5, 6, 7, 9, 11, 13}) {
        SCOPED_TRACE("mall type " + std::to_string(type));
        Packets::CGMallList ask;
        ask.m_nMallType = static_cast<uint8_t>(type);
        client.send(ask);
        Packets::GCMallList list;
        ASSERT_TRUE(client.receiveNextAs(list));
        EXPECT_EQ(list.m_nMallType, type);
        ASSERT_EQ(list.m_list.m_list.size(), 3u);
        for (const MallList::CMallItem& row : list.m_list.m_list) {
            // insert reports false for an id already in the set, so a repeat within one tab fails
            // as well. Nine tabs of three rows must give 27 different ids.
            EXPECT_TRUE(seen.insert(row.m_nGoodsID).second) << "goods " << row.m_nGoodsID << " on two tabs";
            EXPECT_GT(row.m_nPrice, 0);
        }
    }
}
