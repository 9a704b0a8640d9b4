// The shop, VIP and NPC shop messages: their sizes and what their handlers
// change and raise.
#include <utility>
#include <vector>

#include "Packets/GCVipPacket.h"
#include "Packets/NPCShop/CGNPCShopFix.h"
#include "Packets/NPCShop/CGNPCShopFixInfo.h"
#include "Packets/NPCShop/CGNPCShopItemBuy.h"
#include "Packets/NPCShop/CGNPCShopItemInfo.h"
#include "Packets/NPCShop/CGNPCShopItemSell.h"
#include "Packets/NPCShop/GCNPCShopFix.h"
#include "Packets/NPCShop/GCNPCShopFixInfo.h"
#include "Packets/NPCShop/GCNPCShopItemBuy.h"
#include "Packets/NPCShop/GCNPCShopItemSell.h"
#include "Packets/Shop/CGMallList.h"
#include "Packets/Shop/CGShopItemBuy.h"
#include "Packets/Shop/CGShopItemInfo.h"
#include "Packets/Shop/CGVipGiftGet.h"
#include "Packets/Shop/CGVipGoodInformation.h"
#include "Packets/Shop/GCMallList.h"
#include "Packets/Shop/GCShopItemBuy.h"
#include "Packets/Shop/GCShopItemInfo.h"
#include "Packets/Shop/GCVipGiftGet.h"
#include "Packets/Shop/GCVipGiftPrompt.h"
#include "Packets/Shop/GCVipGoodInformation.h"
#include "Packets/Shop/GCVipInformation.h"
#include "ShopFixture.h"
#include "data/activity/VipGiftData.h"
#include "data/vip/VipData.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "manager/fight/FightManager.h"
#include "manager/sprite/player/Player.h"
#include "manager/ui/Guide/UIGuideLogic.h"
#include "support/ImageFixtures.h"

using items_test::int16;
using items_test::int32;
using items_test::int8;
using items_test::text;

namespace {

// Feeds hand-built message bodies to the game by message number and checks what the handlers leave
// behind: events raised, data objects filled, a window opened, the badge or the guide step moved.
// The bodies are joined from int8, int16 and int32 pieces, so the order and width of the pieces
// matter. The size test builds packets directly and needs no scene. Handlers write to shared
// managers, so a test that sets a player or the guide switch puts it back.
class ShopMessageTest : public shop_test::ShopTest {};

// A VIP message: every field i carries i (at its width), field 32 the code.
std::string vipBody(int code) {
    // One letter gives the width of one field: b is one byte, s two, i four. The 23 b, 7 s and 3 i
    // come to 23 + 14 + 12 = 49 bytes, the size expected of GCVipPacket below, so a changed letter
    // has to agree with that number.
    const char widths[] = "bbbsbibssbsbbbbsbbbbbsbbibbbbbsib";
    std::string body;
    for (int i = 0; i < 33; ++i) {
        // The loop counts from 0, so i == 31 is field 32, a four-byte one with room for 1305. The
        // others carry their own number, so a field read from the wrong place shows up as a wrong
        // value.
        const int value = i == 31 ? code : i + 1;
        body += widths[i] == 'b' ? int8(value) : widths[i] == 's' ? int16(value) : int32(value);
    }
    return body;
}

std::string gifts(std::initializer_list<std::pair<int, int>> goods) {
    // A count byte, then eight bytes per good: {{1, 2}} gives 1 + 8 = 9 bytes and an empty list
    // just the zero byte.
    std::string body = int8(static_cast<int>(goods.size()));
    for (const auto& [id, count] : goods)
        body += int32(id) + int32(count);
    return body;
}

} // namespace

TEST(ShopMessageSizes, EachLayoutHasItsSize) {
    Packets::CGShopItemBuy buy;
    Packets::CGShopItemInfo info;
    Packets::CGMallList askList;
    Packets::GCMallList emptyList;
    Packets::GCMallList twoGoods;
    twoGoods.m_list.m_list.resize(2);
    Packets::GCShopItemBuy bought;
    // The size depends on the result: with 1 the answer takes 5 bytes, with the default value 10.
    bought.m_nResult = 1;
    Packets::GCShopItemBuy refused;
    Packets::GCShopItemInfo offer;
    Packets::CGVipGiftGet claim;
    Packets::CGVipGoodInformation page;
    Packets::GCVipInformation vipInfo;
    // Two goods of 8 bytes on top of the 24 that remain with both lists empty give the 40 expected
    // below.
    vipInfo.m_secondGifts.m_vecGoods.resize(2);
    Packets::GCVipGiftPrompt prompt;
    Packets::GCVipPacket vip;
    Packets::CGNPCShopItemBuy npcBuy;
    Packets::CGNPCShopItemSell npcSell;
    Packets::CGNPCShopItemInfo npcInfo;
    Packets::CGNPCShopFixInfo fixInfo;
    Packets::CGNPCShopFix fix;
    Packets::GCNPCShopItemBuy npcBought;
    Packets::GCNPCShopFixInfo fixInfoAnswer;
    Packets::GCNPCShopFix fixed;
    Packets::GCNPCShopFix fixedWithText;
    fixedWithText.m_text.argCount = 1;
    fixedWithText.m_text.args = {"abc"};
    const std::vector<std::pair<Packets::Packet*, int>> cases = {
        {&buy, 6},      {&info, 5},           {&askList, 1}, {&emptyList, 10}, {&twoGoods, 46},
        {&bought, 5},   {&refused, 10},       {&offer, 20},  {&claim, 1},      {&page, 1},
        {&vipInfo, 40}, {&prompt, 2},         {&vip, 49},    {&npcBuy, 12},    {&npcSell, 14},
        {&npcInfo, 6},  {&fixInfo, 4},        {&fix, 5},     {&npcBought, 16}, {&fixInfoAnswer, 8},
        {&fixed, 6},    {&fixedWithText, 11},
    };
    for (const auto& [packet, size] : cases)
        EXPECT_EQ(static_cast<int>(packet->GetPacketSize()), size) << packet->GetPacketID();
}

TEST_F(ShopMessageTest, TheMallListRaisesItsEventEvenWithoutGoods) {
    items_test::Heard heard({236});
    receive(12102, int8(5) + int32(100) + int32(7) + int8(0));
    ASSERT_EQ(heard.raises.size(), 1u);
    EXPECT_EQ(heard.raises[0], (items_test::Raise{236, 5, 100, 0}));
    // Two rows of 18 bytes each.
    receive(12102, int8(1) + int32(1) + int32(2) + int8(2) + std::string(36, '\1'));
    EXPECT_EQ(heard.raises.size(), 2u);
    // A count the body cannot hold is dropped.
    receive(12102, int8(1) + int32(1) + int32(2) + int8(3) + std::string(36, '\1'));
    EXPECT_EQ(heard.raises.size(), 2u);
}

TEST_F(ShopMessageTest, VipInformationWithoutItsFlagRaisesNothing) {
    items_test::Heard heard({303, 304, 307});
    const std::string rest =
        int32(10) + int32(20) + gifts({{1, 2}}) + gifts({}) + int32(0) + int32(0) + int32(0);
    // The first byte is the flag. The same tail is sent with 0 and then with 1, so the flag alone
    // decides about event 303.
    receive(58008, int8(0) + int8(3) + rest);
    EXPECT_TRUE(heard.raises.empty());
    receive(58008, int8(1) + int8(3) + rest);
    receive(58032, gifts({}) + gifts({{5, 6}}));
    receive(58010, int8(1));
    ASSERT_EQ(heard.raises.size(), 3u);
    EXPECT_EQ(heard.raises[0], (items_test::Raise{303, 3, 10, 20}));
    EXPECT_EQ(heard.raises[1].id, 304);
    EXPECT_EQ(heard.raises[2], (items_test::Raise{307, 0, 1, 0}));
}

TEST_F(ShopMessageTest, ASecondGiftPromptKeepsOnlyItsGradeAndList) {
    items_test::Heard heard({306});
    receive(58012, int8(2) + gifts({{11, 1}, {12, 2}}));
    // The second prompt replaces the first: the list ends with the single good 13, not with three
    // goods, while the event is raised for both.
    receive(58012, int8(4) + gifts({{13, 3}}));
    VipGiftData* gift = DataManager::getInstance()->getVipGiftData();
    EXPECT_TRUE(gift->getIsHaveVipGift());
    EXPECT_EQ(gift->getGrade(), 4);
    ASSERT_EQ(gift->getXJFYEGoodsList().m_vecGoods.size(), 1u);
    EXPECT_EQ(gift->getXJFYEGoodsList().m_vecGoods[0].m_nGoodsID, 13);
    ASSERT_EQ(heard.raises.size(), 2u);
    EXPECT_EQ(heard.raises[1], (items_test::Raise{306, 0, 4, 0}));
}

TEST_F(ShopMessageTest, TheVipMessageIsCopiedFieldByField) {
    for (int code : {1300, 1305, 1313}) {
        SCOPED_TRACE(code);
        receive(58004, vipBody(code));
        const VipData& vip = *DataManager::getInstance()->getVipData();
        // The sampled fields cover the three widths: 4 and 31 take two bytes, 6 and 25 four, 18
        // one. A field read at the wrong width shifts those after it, which then no longer equal
        // their own number.
        EXPECT_EQ(vip.m_nVip1, 1);
        EXPECT_EQ(vip.m_nVip4, 4);
        EXPECT_EQ(vip.m_nVip6, 6);
        EXPECT_EQ(vip.m_nVip18, 18);
        EXPECT_EQ(vip.m_nVip25, 25);
        EXPECT_EQ(vip.m_nVip31, 31);
        EXPECT_EQ(vip.m_nVipLevelCode, code);
        EXPECT_EQ(vip.m_nVipFlag, 33);
    }
}

TEST_F(ShopMessageTest, OnlyAVipLevelCodeChangesTheOwnBadge) {
    temp.write("package/frames/vip05.png", testsupport::asText(testsupport::makePng(8, 8)));
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage("frames/vip05.png");
    ASSERT_NE(texture, nullptr);
    // The expected frame is found by name in the shared cache, so the picture is registered as
    // vip05.png before code 1305 arrives.
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 8, 8)), "vip05.png");
    Player* own = Player::createPlayer();
    FightManager::getInstance()->setPlayer(own);
    ASSERT_NE(own->getVIPBadge(), nullptr);
    engine::SpriteFrame* before = own->getVIPBadge()->displayFrame();
    for (int code : {1300, 1313}) {
        receive(58004, vipBody(code));
        EXPECT_EQ(own->getVIPBadge()->displayFrame(), before) << code;
    }
    receive(58004, vipBody(1305));
    EXPECT_EQ(own->getVIPBadge()->displayFrame(),
              engine::SpriteFrameCache::getInstance()->spriteFrameByName("vip05.png"));
    // The manager outlives the test; clearing the player keeps later tests from finding this one.
    FightManager::getInstance()->setPlayer(nullptr);
}

TEST_F(ShopMessageTest, TheQuickBuyOfferOpensTheDialog) {
    receive(12108, int32(21) + int32(shop_test::kGoods) + int32(10) + int32(5) + int32(0));
    UIBaseLayer* dialog = hud()->getHostedWindow("UIBuying");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(ShopMessageTest, ARepairAnswerShowsItsText) {
    // 9004 is the key of the text row that the fixture puts in t_language. The expected list has
    // one entry, so a second message would fail the test.
    receive(50224, int8(1) + int32(9004) + int8(0));
    EXPECT_EQ(shown(), std::vector<std::string>{"repaired"});
}

TEST_F(ShopMessageTest, ABuyOrSellAnswerMovesTheGuideOnlyFromItsShopStep) {
    UIGuideLogic* guide = UIGuideLogic::getInstance();
    const std::string body = int32(0) + int32(0) + int32(0) + int32(0);
    for (int id : {10882, 10884}) {
        SCOPED_TRACE(id);
        // The step is set anew before each message because the one before may have moved it: 19
        // goes on to 20, 21 stays.
        guide->init(19);
        receive(id, body);
        EXPECT_EQ(guide->getStep(), 20);
        guide->init(21);
        receive(id, body);
        EXPECT_EQ(guide->getStep(), 21);
        guide->init(19);
        // With the switch on, step 19 stays where it is. The flag sits in the shared DataManager
        // and is cleared below, or the first check for 10884 would fail.
        DataManager::getInstance()->guideOff = true;
        receive(id, body);
        EXPECT_EQ(guide->getStep(), 19);
        DataManager::getInstance()->guideOff = false;
    }
}
