// The NPC shop on its packaged layouts: the pages of nine and their
// indicators, the buy dialog's price plus tax and count, the sell panel for a
// bag pick, the carried shop and the guide's hook.
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "data/npc/NPCFuncDate.h"
#include "data/npc/NpcData.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "game_map/WorldFixture.h"
#include "manager/ui/uimain/shopBuy/UINPCShopBuying.h"
#include "manager/ui/uimain/shopBuy/UINPCShopSelling.h"
#include "manager/ui/uimain/shopBuy/UIScrollNPCShop01.h"
#include "manager/ui/uimain/shopBuy/UIShop.h"
#include "support/ImageFixtures.h"

using items_test::int16;
using items_test::int32;

namespace {

// Opens the shop by event 419 and the buy dialog by a row press or event 448, picks bag cells by
// CE_CLICKPACKITEM, and compares the requests that WalkServer records: 10881 for buying and 10883
// for selling. Windows are looked up on the HUD by name, so a null result means that the window is
// not hosted. Prices, the sale price and the carried shop come from the table rows that moreRows
// adds, and the tax rate from the shared DataManager.
constexpr int kPotion = 7003;
constexpr int kNpc = 77;

class NpcShopTest : public shop_test::ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        for (const char* layout :
             {"shop/UIShop", "shop/UIScrollNPCShop01", "shop/UIScrollNPCShop01Item", "shop/UINPCShopBuying",
              "shop/UINPCShopSelling", "Package/UIScrollItemInfo01", "Action/UIItemAction1"})
            shop_test::usePackagedLayout(temp, layout);
        // DataManager is shared between tests, and one of them changes the rate.
        DataManager::getInstance()->taxRate = 0;
    }
    std::string moreRows() const override {
        // The numbers the tests rely on: the potion costs 100 and sells for 7, the staff has
        // f_popsinger 3 and so belongs to another job, and the cape needs level 99. NPC 1061
        // carries the potion alone.
        return "INSERT INTO t_goodmodel (f_id, f_name, f_kind, f_buy_price, f_sale_price) VALUES "
               "(7003, 'Potion', 1, 100, 7);"
               "INSERT INTO t_goodmodel (f_id, f_name, f_kind, f_buy_price, f_popsinger, f_limit_grade) "
               "VALUES "
               "(7004, 'Staff', 2, 300, 3, 0), (7005, 'Cape', 2, 500, 0, 99);"
               "INSERT INTO t_npc (f_id, f_name, f_goods) VALUES (1061, 'Carrier', '7003');";
    }

    // Opens the shop as the NPC dialog does (event 419) with `count` potions.
    static UIShop* openShop(int count, int npc = kNpc) {
        // Three potions give "7003,7003,7003". Repeated ids are listed separately, so one kind of
        // goods can fill any number of rows.
        std::string goods;
        for (int i = 0; i < count; ++i)
            goods += (i ? "," : "") + std::to_string(kPotion);
        return openShop(goods, npc);
    }
    // The same with the goods listed by id.
    static UIShop* openShop(const std::string& goods, int npc = kNpc) {
        NpcItem* item = NpcItem::createNPCItem();
        item->m_nNpcID = npc;
        item->m_strShopGoods = goods;
        Events::EVENTPARAM param;
        // The shop travels in the second pointer slot; the first stays unset.
        param.pParam[1] = NpcShop::createNpcShop(item);
        Events::EventInterface::ExecuteCallbackEvent(419, &param);
        return shop();
    }
    static UIShop* shop() { return dynamic_cast<UIShop*>(hud()->getHostedWindow("UIShop")); }
    static UINPCShopBuying* buying() {
        return dynamic_cast<UINPCShopBuying*>(hud()->getHostedWindow("UINPCShopBuying"));
    }
    static void openBuying(int goods, int npc) {
        Events::EVENTPARAM param;
        param.nParam1[1] = goods;
        param.nParam1[2] = npc;
        Events::EventInterface::ExecuteCallbackEvent(448, &param);
    }
    // Setting the text is not enough: editBoxReturn is what makes the dialog read the box, so the
    // text has to be in place first.
    static void type(engine::EditBoxDelegate* dialog, CustomEditBox* box, const std::string& text) {
        box->setText(text);
        dialog->editBoxReturn(box);
    }
    // Presses a bag cell while the shop is shown.
    static void pickBagCell(int cell) {
        Events::EVENTPARAM param;
        param.nParam1[0] = cell;
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_CLICKPACKITEM, &param);
    }
    static constexpr engine::ControlEvent kUp = engine::kControlEventTouchUpInside;
};

// Rows carry the tags 1 to 9 on their page. A missing tag and a hidden row both count as nothing,
// so a page that keeps spare rows hidden still gives the number shown.
int visibleRows(engine::Node* page) {
    int rows = 0;
    for (int tag = 1; tag <= 9; ++tag)
        if (engine::Node* row = page->getChildByTag(tag))
            rows += row->isVisible() ? 1 : 0;
    return rows;
}

} // namespace

TEST_F(NpcShopTest, GoodsGoInPagesOfNineWithTheIndicatorOfTheirPageCount) {
    // Pages round up: 73 goods are eight full pages and one row on the ninth. Two pages show flag
    // 1 and five show flag 4; a single page and nine pages show none.
    const struct {
        int goods;
        int pages;
        int lastPageRows;
        int indicator; // 0: none shown
    } cases[] = {{9, 1, 9, 0}, {10, 2, 1, 1}, {45, 5, 9, 4}, {73, 9, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.goods);
        // Each pass opens the shop again over the last one, so the page count also proves that old
        // pages are cleared.
        UIShop* window = openShop(c.goods);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        engine::Node* content = window->getList()->getContainer();
        ASSERT_EQ(content->getChildrenCount(), static_cast<unsigned>(c.pages));
        // Pages are tagged from 0 but rows from 1, so the last page is pages - 1.
        EXPECT_EQ(visibleRows(content->getChildByTag(c.pages - 1)), c.lastPageRows);
        EXPECT_EQ(window->getList()->getPageNum(), c.pages);
        for (int k = 1; k <= UIShop::kSlideFlags; ++k)
            EXPECT_EQ(window->getSlideFlag(k)->isVisible(), k == c.indicator) << k;
    }

    // The marker of five pages follows the page.
    UIShop* window = openShop(45);
    engine::Node* flag = window->getSlideFlag(4);
    for (int page : {0, 3}) {
        window->selectTag(page, 5);
        // Child 6 is the marker and the dots are tagged from 1: on page 3 the marker must stand on
        // dot 4.
        EXPECT_EQ(flag->getChildByTag(6)->getPosition(), flag->getChildByTag(page + 1)->getPosition());
    }
    auto* row = dynamic_cast<UIScrollNPCShop01Item*>(
        window->getList()->getContainer()->getChildByTag(0)->getChildByTag(1));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getNameLabel()->getString(), "Potion");
    EXPECT_EQ(row->getPriceLabel()->getString(), "100");
}

// Goods the own player's job or level cannot use carry the red mark over their icon; the others do not.
TEST_F(NpcShopTest, GoodsTheRoleCannotUseCarryTheRedMarkOverTheirIcon) {
    // The row looks the mark up by frame name, so a plain picture under that name will do. It has
    // to be cached before the shop opens, because opening builds the rows.
    temp.write("package/frames/red.png", testsupport::asText(testsupport::makePng(40, 40)));
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage("frames/red.png");
    ASSERT_NE(texture, nullptr);
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 40, 40)),
        UIScrollNPCShop01Item::kUnusableFrame);
    // Below the cape's level 99, and set before opening for the same reason.
    attributes().m_nLevel = 10;
    UIShop* window = openShop("7003,7004,7005");
    ASSERT_NE(window, nullptr);
    const struct {
        const char* goods;
        bool marked;
    } kRows[] = {{"Potion", false}, {"Staff (another job's)", true}, {"Cape (level 99)", true}};
    for (int tag = 1; tag <= 3; ++tag) {
        SCOPED_TRACE(kRows[tag - 1].goods);
        auto* row = dynamic_cast<UIScrollNPCShop01Item*>(
            window->getList()->getContainer()->getChildByTag(0)->getChildByTag(tag));
        ASSERT_NE(row, nullptr);
        engine::Sprite* mark = row->getUnusableMark();
        // A usable row may have no mark at all or a hidden one; both are accepted.
        if (!kRows[tag - 1].marked) {
            EXPECT_TRUE(!mark || !mark->isVisible());
            continue;
        }
        ASSERT_NE(mark, nullptr);
        EXPECT_TRUE(mark->isVisible());
        EXPECT_EQ(mark->getParent(), row);
    }
}

TEST_F(NpcShopTest, TheBuyDialogShowsPricePlusTaxAndKeepsTheCountWithinOneAnd2000) {
    WalkServer server;
    UIShop* window = openShop(3);
    auto* row = dynamic_cast<UIScrollNPCShop01Item*>(
        window->getList()->getContainer()->getChildByTag(0)->getChildByTag(2));
    ASSERT_NE(row, nullptr);
    // A potion costs 100, so 0.05 gives a tax of 5, and 0.033 gives 3.3, shown as 3. For three
    // potions the second rate is expected to show 9, not 10: fractions are not rounded up.
    for (const auto& rate : {std::make_pair(0.05f, "5"), std::make_pair(0.033f, "3")}) {
        DataManager::getInstance()->taxRate = rate.first;
        // Pressed after the rate is set, so the dialog opens with the new tax.
        row->onPressItemHandler(nullptr, kUp);
        UINPCShopBuying* dialog = buying();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getGoodsID(), kPotion);
        EXPECT_EQ(dialog->getNpcID(), kNpc);
        EXPECT_EQ(dialog->getUnitLabel()->getString(), std::string("100+") + rate.second);
        type(dialog, dialog->getCountBox(), "3");
        // The 0.04 only tells the two rates of the loop apart.
        EXPECT_EQ(dialog->getTotalLabel()->getString(), rate.first > 0.04f ? "300+15" : "300+9");
    }

    UINPCShopBuying* dialog = buying();
    // The steps share one dialog and build on each other: 5000 is cut to 2000, where a right press
    // changes nothing, and 1 is the floor for a left press, a typed 0 and an empty box. The final
    // 12 is the count bought below.
    const struct {
        const char* typed;
        int presses; // > 0 right, < 0 left
        int count;
    } steps[] = {{"5000", 0, 2000}, {nullptr, 1, 2000}, {"1", -1, 1}, {"0", 0, 1}, {"", 0, 1}, {"12", 0, 12}};
    for (const auto& step : steps) {
        if (step.typed)
            type(dialog, dialog->getCountBox(), step.typed);
        // The sign of presses chooses the loop; at 0 neither one runs.
        for (int i = 0; i < step.presses; ++i)
            dialog->onClickButtonCallBack_NPCShopBuyingItemRightBtn(nullptr, kUp);
        for (int i = 0; i > step.presses; --i)
            dialog->onClickButtonCallBack_NPCShopBuyingItemLeftBtn(nullptr, kUp);
        EXPECT_EQ(dialog->getCount(), step.count) << (step.typed ? step.typed : "(button)");
        EXPECT_EQ(dialog->getCountBox()->getText(), std::to_string(step.count));
    }

    dialog->onClickButtonCallBack_NPCShopBuyingItemConfirmBtn(nullptr, kUp);
    EXPECT_EQ(buying(), nullptr) << "buying drops the dialog";
    // NPC, goods and count. The whole list is compared, so typing and the arrow buttons must not
    // have sent anything.
    EXPECT_EQ(server.bodies(10881), std::vector<std::string>{int32(kNpc) + int32(kPotion) + int32(12)});
}

TEST_F(NpcShopTest, ABagPickOpensTheSellPanelAtTheSalePriceUpToTheStack) {
    WalkServer server;
    UIShop* window = openShop(1);
    UINPCShopSelling* selling = window->getSelling();
    ASSERT_NE(selling, nullptr);
    EXPECT_FALSE(selling->isVisible());

    // Two equal stacks that differ only in binding: the bound one is offered at 3, the other at
    // the full sale price of 7.
    put(GOODS_TYPE_PACKAGE, 100, kPotion, 4)->setBinding(1);
    put(GOODS_TYPE_PACKAGE, 101, kPotion, 4);
    for (const auto& pick : {std::make_pair(100, "3"), std::make_pair(101, "7")}) {
        pickBagCell(pick.first);
        EXPECT_TRUE(selling->isVisible());
        EXPECT_EQ(selling->getUnitLabel()->getString(), pick.second) << pick.first;
    }
    pickBagCell(140); // an empty cell changes nothing
    EXPECT_EQ(selling->getUnitLabel()->getString(), "7");

    // Closing sends nothing; a count above the stack sells the stack.
    selling->onClickButtonCallBack_NPCShopSellingLayerCloseBtn(nullptr, kUp);
    EXPECT_FALSE(selling->isVisible());
    pickBagCell(100);
    type(selling, selling->getCountBox(), "9");
    // Nine is above the stack of four, so the count drops to 4 and the total is 4 * 3 = 12. The
    // right button cannot pass the stack either.
    EXPECT_EQ(selling->getCount(), 4);
    EXPECT_EQ(selling->getTotalLabel()->getString(), "12");
    selling->onClickButtonCallBack_NPCShopSellingItemRightBtn(nullptr, kUp);
    EXPECT_EQ(selling->getCount(), 4);
    selling->onClickButtonCallBack_NPCShopSellingItemConfirmBtn(nullptr, kUp);
    EXPECT_FALSE(selling->isVisible());
    // NPC, goods, count and bag cell. A single body also proves that closing the panel earlier
    // sent nothing.
    EXPECT_EQ(server.bodies(10883),
              std::vector<std::string>{int32(kNpc) + int32(kPotion) + int32(4) + int16(100)});

    // A hidden shop no longer takes bag picks.
    window->setIsClickAndVisible(false, true);
    // Hiding must remove the listener itself; otherwise a bag press elsewhere would still reach
    // the sell panel.
    EXPECT_EQ(Events::EventInterface::GetCallbackEventCount(Events::CE_CLICKPACKITEM), 0);
}

TEST_F(NpcShopTest, TheCarriedShopAndTheGuideHookUseTheShopsNpc) {
    WalkServer server;
    // No event 419 here: the window comes straight from the HUD, and showCarryShop has to supply
    // the shop that the sale and the guide use.
    auto* window = dynamic_cast<UIShop*>(hud()->getUIShop());
    ASSERT_NE(window, nullptr);
    window->showCarryShop();
    EXPECT_TRUE(window->isVisible());
    ASSERT_NE(window->getShop(), nullptr);
    EXPECT_EQ(window->getShop()->getNPCID(), 1061);

    // The guide presses goods 20018, which this shop does not list.
    window->guideClickLinYuZhu();
    ASSERT_NE(buying(), nullptr);
    // The dialog opens for goods outside the list "7003", with the NPC taken from the carried
    // shop.
    EXPECT_EQ(buying()->getGoodsID(), 20018);
    EXPECT_EQ(buying()->getNpcID(), 1061);
    // Confirmed without touching the count, so the request carries the starting count of 1.
    buying()->onClickButtonCallBack_NPCShopBuyingItemConfirmBtn(nullptr, kUp);

    put(GOODS_TYPE_PACKAGE, 102, kPotion, 1);
    pickBagCell(102);
    window->getSelling()->onClickButtonCallBack_NPCShopSellingItemConfirmBtn(nullptr, kUp);
    EXPECT_EQ(server.bodies(10881), std::vector<std::string>{int32(1061) + int32(20018) + int32(1)});
    EXPECT_EQ(server.bodies(10883),
              std::vector<std::string>{int32(1061) + int32(kPotion) + int32(1) + int16(102)});

    // The close button drops the window; the next opening builds it anew.
    window->onClickButtonCallBack_NPCShopCloseBtn(nullptr, kUp);
    // Asked of the HUD, since window must not be used once the close has dropped it.
    EXPECT_EQ(shop(), nullptr);
}

// The quick supply opens the buy box with no NPC shop beneath it. Closed while the guide runs, it makes no
// shop for the guide's arrow: a half-built shop would show over the supply with a close that does nothing.
TEST_F(NpcShopTest, ABuyBoxOpenedWithoutAShopClosesWithoutMakingOne) {
    WalkServer server;
    // Set before the box opens, so the guide is running when it closes.
    DataManager::getInstance()->guideOff = false;
    openBuying(kPotion, kNpc);
    ASSERT_NE(buying(), nullptr);
    // There must be no shop beforehand; only then does the same check after the close show that
    // closing made none.
    ASSERT_EQ(shop(), nullptr);
    buying()->onClickButtonCallBack_NPCShopBuyingLayerCloseBtn(nullptr, kUp);
    EXPECT_EQ(buying(), nullptr);
    EXPECT_EQ(shop(), nullptr) << "no NPC shop was made";
}
