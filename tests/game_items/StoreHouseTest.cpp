// The warehouse window over fixture records with the bag beside it, the
// money exchange and deposit windows, and the page activation popup serving
// both containers' locks.
#include <string>
#include <vector>

#include "BagFixture.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/uimain/package/UIPackageActive.h"
#include "manager/ui/uimain/storehouse/UIMoneyDeposit.h"
#include "manager/ui/uimain/storehouse/UIMoneyExchange.h"
#include "manager/ui/uimain/storehouse/UIScrollStoreHouse.h"
#include "manager/ui/uimain/storehouse/UIStoreHouse.h"

using namespace items_test;

namespace {

constexpr int kActiveItem = 1013;
// The ids under which WalkServer collects request bodies. The tests compare whole lists of bodies,
// so a request sent once too often fails just like a missing one.
constexpr int kItemMove = 10075;
constexpr int kStorageTidy = 11187;
constexpr int kPackageActivate = 11189;
constexpr int kStorageActivate = 11191;
constexpr int kStorageGameMoney = 11193;
constexpr int kPackageGameMoney = 11195;
constexpr int kMoneyExchange = 11165;
constexpr int kShopItemInfo = 12107;

// A deposit window with every node it binds; nothing in the client loads it.
const char* const kDepositSource = R"(node UIMoneyDeposit
  size contentSize 460 360
  node CCLabelTTF root MoneyDepositPackageMoney
  node CCLabelTTF root MoneyDepositStoreMoney
  node CCScale9Sprite root MoneyDepositInputPackageMoneyBak
  node CCScale9Sprite root MoneyDepositInputStoreMoneyBak
  node CustomEditBox root MoneyDepositInputPackageMoney
    size preferedSize 160 48
  node CustomEditBox root MoneyDepositInputStoreMoney
    size preferedSize 160 48
  node CCControlButton root MoneyDepositPackageMoneyMaxBtn
    blockControl ccControl "onClickMoneyDepositPackageMoneyMax" root 32
  node CCControlButton root MoneyDepositStoreMoneyMaxBtn
    blockControl ccControl "onClickMoneyDepositStoreMoneyMax" root 32
  node CCControlButton root MoneyDepositConfirmBtn
    blockControl ccControl "onClickMoneyDepositConfirm" root 32
  node CCControlButton root MoneyDepositCloseBtn
    blockControl ccControl "onClickMoneyDepositClose" root 32
)";

// Puts the bag and the warehouse of one HUD side by side. The shared state is the player's
// attributes: tests write page counts, money and VIP level there, raise an event or call a
// button's callback, then read the windows and the requests. The window pointers are not owned and
// are set anew for each test.
class StoreHouseTest : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        packageDb("INSERT INTO t_goodmodel (f_id, f_name, f_kind, f_position, f_ico) VALUES "
                  "(5001, 'Potion', 1, 0, 11), (1013, 'Page key', 1, 0, 12);"
                  "INSERT INTO t_language_flash (id, f_text) VALUES (3259, 'Bag page %d costs %d'), "
                  "(3262, 'Warehouse page %d costs %d'), (3257, 'Bag position %d'), "
                  "(3263, 'Warehouse position %d'), (3261, 'At most %d');");
        testsupport::writeLayoutSource(temp, "package/20130603/Files/Package/UIScrollPackage.ccbi",
                                       scrollPackageSource());
        testsupport::writeLayoutSource(temp, "package/20130603/Files/Package/UIPackage.ccbi",
                                       packageSource());
        for (const char* layout : {"StoreHouse/UIStoreHouse", "StoreHouse/UIScrollStoreHouse",
                                   "StoreHouse/UIMoneyExchange", "Package/UIPackageActive"})
            testsupport::writeStandinLayout(temp, layout);
        runGameScene();
        hud = RecordingHud::install();
        Player* player = Player::createPlayer();
        player->setID(kOwnId);
        FightManager::getInstance()->setPlayer(player);
        attributes().m_uBagPage = 3;
        attributes().m_uStorePage = 1;
        bag = dynamic_cast<UIPackage*>(hud->getUIPackage());
        warehouse = dynamic_cast<UIStoreHouse*>(hud->getUIStoreHouse());
        ASSERT_NE(bag, nullptr);
        ASSERT_NE(warehouse, nullptr);
        content = warehouse->getPageContent();
        ASSERT_NE(content, nullptr);
    }
    void TearDown() override {
        FightManager::getInstance()->setPlayer(nullptr);
        ItemTest::TearDown();
    }

    static PlayerBaseAttribute& attributes() { return *DataManager::getInstance()->getPlayerBaseAttribute(); }
    static void raise(int event) { Events::EventInterface::ExecuteCallbackEvent(event); }
    // The visibility check keeps a second call from raising the open event on a window that is
    // already up. A failed ASSERT_TRUE leaves this helper but not the calling test, which goes on
    // with the window hidden.
    void openWarehouse() {
        if (!warehouse->isVisible())
            raise(Events::CE_UI_STORAGE_OPEN);
        ASSERT_TRUE(warehouse->isVisible());
    }
    // Per page: L for its lock and sign shown, o for neither.
    std::string locks() const {
        // Lock button and lock sign must agree on a page. If one shows without the other the page
        // becomes '?', which matches no expected string, so 'oLLLL' checks ten states at once:
        // page 1 without both, pages 2 to 5 with both.
        std::string shown;
        for (int page = 0; page < UIScrollStoreHouse::kPages; ++page) {
            const bool lock = content->getLockButton(page)->isVisible();
            const bool sign = content->getLockSign(page)->isVisible();
            shown += lock && sign ? 'L' : !lock && !sign ? 'o' : '?';
        }
        return shown;
    }
    UIPackageActive* popup() const { return dynamic_cast<UIPackageActive*>(hud->GetUIPackageActive()); }
    UIMoneyExchange* exchange() const {
        return dynamic_cast<UIMoneyExchange*>(hud->getHostedWindow("UIMoneyExchange"));
    }
    // Sends the touch through the button's own control events, so the action bound to it is tested
    // too, unlike a direct call of the callback. It works on a hidden or disabled button as well;
    // the activation tests rely on that to press confirm where it is not offered.
    static void press(CCSpriteButton* button) {
        ASSERT_NE(button, nullptr);
        button->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    }

    RecordingHud* hud = nullptr;
    UIPackage* bag = nullptr;
    UIStoreHouse* warehouse = nullptr;
    UIScrollStoreHouse* content = nullptr;
};

} // namespace

// ---- The warehouse ----

TEST_F(StoreHouseTest, OnlyOpenPagesAreDrawnAndReachableAndActivationOpensMore) {
    // A page holds 20 cells from 1000 on: 1000 and 1019 are the first and last of page 1, 1020
    // begins page 2 and 1099 ends page 5. They test both edges of the single open page.
    for (int cell : {1000, 1019, 1020, 1099})
        put(GOODS_TYPE_STORAGE, cell, kPotion, 2);
    Heard heard({Events::CE_UI_MONEYEXCHANGE_CLOSE});
    openWarehouse();
    EXPECT_EQ(heard.raises.size(), 1u) << "showing closes the money exchange";
    EXPECT_EQ(locks(), "oLLLL");
    // All four records count, also the two on closed pages, while the limit is the open pages
    // times 20: 1 x 20 here, and 3 x 20 = 60 after the activation below.
    EXPECT_EQ(warehouse->getCounter()->getString(), "4/20");
    EXPECT_NE(warehouse->getCellButton(1000), nullptr);
    EXPECT_NE(warehouse->getCellButton(1019), nullptr);
    for (int cell : {1020, 1099})
        EXPECT_EQ(warehouse->getCellButton(cell), nullptr) << cell << " lies on a closed page";

    // The pager stops one page width from the start (its valid page count):
    // page 2 and its lock come into view, pages 3 to 5 do not.
    CustomScrollView21* view = warehouse->getScrollView();
    EXPECT_EQ(view->m_nPageNum, 5u);
    EXPECT_EQ(view->m_nValidPageNum, 1u);
    view->setContentOffset(engine::Point(-view->getViewSize().width, 0));
    EXPECT_TRUE(content->inner(content->getLockButton(1)));
    for (int page = 2; page < UIScrollStoreHouse::kPages; ++page)
        EXPECT_FALSE(content->inner(content->getLockButton(page))) << page;
    EXPECT_EQ(heard.raises.size(), 2u) << "scrolling closes the money exchange";

    // Message 11192 carries the new number of open warehouse pages in one byte; the visible window
    // follows it without being opened again.
    receive(11192, int8(3));
    EXPECT_EQ(attributes().m_uStorePage, 3);
    EXPECT_EQ(locks(), "oooLL");
    EXPECT_EQ(warehouse->getCounter()->getString(), "4/60");

    // A reset locks pages 2 to 5 again and goes back to the first page.
    warehouse->OnReset();
    EXPECT_EQ(locks(), "oLLLL");
    EXPECT_FLOAT_EQ(view->getContentOffset().x, 0);
    EXPECT_EQ(warehouse->getCellButton(1000), nullptr);
}

TEST_F(StoreHouseTest, LockOfPageThreeAsksSixItemsAndConfirmOpensPositionFive) {
    WalkServer server;
    put(GOODS_TYPE_PACKAGE, 100, kActiveItem, 6);
    openWarehouse();
    // Lock buttons count from 0, so 2 is page 3. The request names the page by its activation
    // position instead, 5, which is two more than the page number.
    CustomControlButton* lock = content->getLockButton(2);
    // Out of sight the lock does nothing.
    content->onClickButtonCallBack_SHNotActivePage3(lock, engine::kControlEventTouchUpInside);
    EXPECT_TRUE(hud->getHostedWindow("UIPackageActive") == nullptr || !popup()->isVisible());

    warehouse->getScrollView()->setContentOffset(engine::Point(-800, 0));
    content->onClickButtonCallBack_SHNotActivePage3(lock, engine::kControlEventTouchUpInside);
    UIPackageActive* active = popup();
    ASSERT_NE(active, nullptr);
    EXPECT_TRUE(active->isVisible());
    EXPECT_EQ(active->getCostLabel()->getString(), "Warehouse page 3 costs 6");
    EXPECT_EQ(active->getExplanation()->getString(), "Warehouse position 5\nAt most 20");
    EXPECT_EQ(active->getHaveLabel()->getString(), "6");
    press(active->getConfirmButton());
    EXPECT_FALSE(active->isVisible());
    EXPECT_EQ(server.bodies(kStorageActivate), std::vector<std::string>{int8(5)});
    EXPECT_TRUE(server.bodies(kPackageActivate).empty());
}

TEST_F(StoreHouseTest, TidyAndCellPressesBetweenBagAndWarehouse) {
    WalkServer server;
    put(GOODS_TYPE_STORAGE, 1000, kPotion, 2);
    put(GOODS_TYPE_PACKAGE, 100, kPotion, 1);
    openWarehouse();
    PopupLog log;
    warehouse->onClickButtonCallBack_StoreHouseTidyBtn(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(server.bodies(kStorageTidy), std::vector<std::string>{""});
    EXPECT_EQ(log.count(194), 1);

    // With both windows visible a press moves the item to the other container instead of
    // describing it, so the bag must be open before the cells are pressed.
    raise(Events::CE_UI_PACKAGE_OPEN);
    ASSERT_TRUE(bag->isVisible());
    ASSERT_NE(warehouse->getCellButton(1000), nullptr);
    for (PackageItem* cell : {warehouse->getCellButton(1000), bag->getCellButton(100)}) {
        ASSERT_NE(cell, nullptr);
        cell->onClickItemCallback(cell, engine::kControlEventTouchUpInside);
    }
    // A move names the pressed cell first, 1000 or 100, and the target container in the int8 after
    // the int32: 2 sends the item into the bag, 3 into the warehouse. The other fields are zero.
    EXPECT_EQ(server.bodies(kItemMove),
              (std::vector<std::string>{int16(1000) + int32(0) + int8(2) + int16(0) + int32(0),
                                        int16(100) + int32(0) + int8(3) + int16(0) + int32(0)}));
    EXPECT_EQ(log.count(198) + log.count(199), 0) << "no item popup opens";
}

// ---- Money exchange and deposit ----

TEST_F(StoreHouseTest, ExchangeWindowOpensBesideTheWarehouseFollowsMoneyAndCloses) {
    WalkServer server;
    attributes().m_nCopper = 1200;
    openWarehouse();
    warehouse->onClickButtonCallBack_StoreHouseExchangeBtn(nullptr, engine::kControlEventTouchUpInside);
    UIMoneyExchange* window = exchange();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->getPosition(), warehouse->getPosition());
    EXPECT_EQ(window->getMoneyLabel()->getString(), "1200");

    attributes().m_nCopper = 900;
    raise(Events::CE_UI_PACKAGE_UPDATEATTRIBUTE);
    EXPECT_EQ(window->getMoneyLabel()->getString(), "900");

    window->onClickButtonCallBack_Money500WBtn(nullptr, engine::kControlEventTouchUpInside);
    window->moneyExchange(4);
    // The body has four int32 values. The 500W button sets the third to 1 and leaves the others 0,
    // and since the list has one entry, the call with kind 4 added nothing.
    EXPECT_EQ(server.bodies(kMoneyExchange),
              std::vector<std::string>{int32(0) + int32(0) + int32(1) + int32(0)})
        << "a kind outside the four sends nothing";

    // Opening again while shown hides without releasing; the next shows it.
    raise(Events::CE_UI_MONEYEXCHANGE_OPEN);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(exchange(), window);
    attributes().m_nCopper = 800;
    raise(Events::CE_UI_PACKAGE_UPDATEATTRIBUTE);
    EXPECT_EQ(window->getMoneyLabel()->getString(), "900") << "hidden, it no longer follows";
    raise(Events::CE_UI_MONEYEXCHANGE_OPEN);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->getMoneyLabel()->getString(), "800");

    // The query event has no return value. The answer is written into the caller's parameter, so
    // the struct must live until the call returns: 1 in the first int means visible.
    Events::EVENTPARAM visible;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_MONEYEXCHANGE_GETVISIBLE, &visible);
    EXPECT_EQ(visible.nParam1[0], 1);

    // Scrolling the warehouse closes and releases it; no event reaches it.
    engine::RefPtr<UIMoneyExchange> kept(window);
    // kept holds a reference over the closing. The close takes the window from its host and its
    // parent, so without that reference the checks on window below could read freed memory.
    warehouse->scrollViewDidScroll(warehouse->getScrollView());
    EXPECT_EQ(exchange(), nullptr);
    EXPECT_EQ(window->getParent(), nullptr);
    EXPECT_EQ(Events::EventInterface::GetCallbackEventCount(Events::CE_UI_MONEYEXCHANGE_OPEN), 0);
    attributes().m_nCopper = 700;
    raise(Events::CE_UI_PACKAGE_UPDATEATTRIBUTE);
    EXPECT_EQ(window->getMoneyLabel()->getString(), "800");
    kept.reset();
    // The next press makes it anew.
    warehouse->onClickButtonCallBack_StoreHouseExchangeBtn(nullptr, engine::kControlEventTouchUpInside);
    ASSERT_NE(exchange(), nullptr);
    EXPECT_TRUE(exchange()->isVisible());
}

TEST_F(StoreHouseTest, DepositKeepsAmountsWithinEachSideAndSendsOnlyTheDifference) {
    WalkServer server;
    attributes().m_nCopper = 1000;
    attributes().m_nStoreMoney = 600;
    // The loader library is shared with the client's other layouts, so a loader under this name is
    // taken out first to let the registration succeed, and the test's own one is taken out again
    // once the node is built.
    engine::NodeLoaderLibrary* library = CCBLoader::GetMe()->getNodeLoaderLibrary();
    library->unregisterNodeLoader("UIMoneyDeposit");
    ASSERT_TRUE(library->registerNodeLoader("UIMoneyDeposit", UIMoneyDepositLoader::loader()));
    testsupport::writeLayoutSource(temp, std::string("package/") + UIMoneyDeposit::kLayoutPath,
                                   kDepositSource);
    engine::RefPtr<UIMoneyDeposit> deposit(
        dynamic_cast<UIMoneyDeposit*>(CCBLoader::GetMe()->GetNode(UIMoneyDeposit::kLayoutPath, nullptr)));
    library->unregisterNodeLoader("UIMoneyDeposit");
    ASSERT_NE(deposit, nullptr);
    EXPECT_FALSE(deposit->getPackageBackground()->isVisible());
    EXPECT_FALSE(deposit->getStoreBackground()->isVisible());
    CustomEditBox* in = deposit->getPackageBox();
    CustomEditBox* out = deposit->getStoreBox();

    struct Entry {
        bool bagSide;
        const char* typed;
        const char* shown;
    };
    // The text is read as a number up to the first other character and limited to 0 and what the
    // side holds. '12ab' gives 12, '-20' and 'abc' give 0, and twenty nines, more than 64 bits can
    // hold, give 1000 and not a wrapped value. Text within the range stays as typed, so '0300'
    // keeps its zero.
    const Entry entries[] = {
        {true, "5000", "1000"}, {true, "-20", "0"},
        {true, "abc", "0"},     {true, "", "0"},
        {true, "0300", "0300"}, {true, "999", "999"},
        {true, "12ab", "12"},   {true, "99999999999999999999", "1000"},
        {false, "601", "600"},  {false, "600", "600"},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.typed);
        CustomEditBox* box = e.bagSide ? in : out;
        box->setText(e.typed);
        deposit->editBoxReturn(box);
        EXPECT_EQ(box->getText(), e.shown);
    }
    deposit->onClickButtonCallBack_MoneyDepositPackageMoneyMax(nullptr, engine::kControlEventTouchUpInside);
    deposit->onClickButtonCallBack_MoneyDepositStoreMoneyMax(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(in->getText(), "1000");
    EXPECT_EQ(out->getText(), "600");
    deposit->resetAttribute();
    EXPECT_EQ(in->getText(), "0");
    EXPECT_EQ(out->getText(), "0");

    // The difference of the two amounts decides the request: 300 in and 500 out is 200 out of the
    // warehouse, under kPackageGameMoney; 500 and 500 cancel out; 700 and 200 is 500 into it,
    // under kStorageGameMoney; 5000 and 9000 count as 1000 and 600, so 400 into it.
    struct Confirm {
        const char* in;
        const char* out;
    };
    // The last asks more than each side holds: only what they hold counts.
    for (const Confirm& c :
         {Confirm{"300", "500"}, Confirm{"500", "500"}, Confirm{"700", "200"}, Confirm{"5000", "9000"}}) {
        SCOPED_TRACE(std::string(c.in) + " in, " + c.out + " out");
        // Confirming hides the window, also when the amounts cancel out, so it is shown again for
        // the next pair.
        deposit->setIsClickAndVisible(true, true);
        // The boxes are filled without calling editBoxReturn, so the confirmation has to limit the
        // amounts itself.
        in->setText(c.in);
        out->setText(c.out);
        deposit->onClickButtonCallBack_MoneyDepositConfirm(nullptr, engine::kControlEventTouchUpInside);
        EXPECT_FALSE(deposit->isVisible());
    }
    EXPECT_EQ(server.bodies(kPackageGameMoney), std::vector<std::string>{int32(200)});
    EXPECT_EQ(server.bodies(kStorageGameMoney), (std::vector<std::string>{int32(500), int32(400)}));
}

// ---- The page activation popup ----

TEST_F(StoreHouseTest, ActivationTextsAndRequestsFollowContainerPositionAndVipPages) {
    WalkServer server;
    // position is what goes to the server, and the page in the text is derived from it. Bag
    // position 4 is page 4, or page 6 when VIP level 7 adds two pages; warehouse position 5 is
    // page 3. showType picks the container: 2 the bag, 3 the warehouse, and 0 neither, which
    // leaves the cost and the first line of the explanation empty.
    struct Case {
        const char* name;
        int vip;
        int position;
        int showType;
        int have;
        const char* cost;
        const char* explanation;
        bool enough;
        int request; // the id confirming sends, 0 for none
    };
    const Case cases[] = {
        {"bag position 4", 0, 4, 2, 2, "Bag page 4 costs 2", "Bag position 4\nAt most 20", true,
         kPackageActivate},
        {"lock of bag page 6 with two VIP pages", 7, 4, 2, 3, "Bag page 6 costs 2",
         "Bag position 4\nAt most 20", true, kPackageActivate},
        {"warehouse page 3", 0, 5, 3, 6, "Warehouse page 3 costs 6", "Warehouse position 5\nAt most 20", true,
         kStorageActivate},
        {"one item short", 0, 5, 3, 5, "Warehouse page 3 costs 6", "Warehouse position 5\nAt most 20", false,
         0},
        {"no container", 0, 4, 0, 2, "", "\nAt most 20", true, 0},
    };
    std::vector<std::string> bagPages, warehousePages;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        goods().clearGoods(GOODS_TYPE_PACKAGE);
        put(GOODS_TYPE_PACKAGE, 100, kActiveItem, c.have);
        attributes().m_uVipLevel = static_cast<uint8_t>(c.vip);
        hud->showBuyActiveItem(c.position, c.showType);
        UIPackageActive* active = popup();
        ASSERT_NE(active, nullptr);
        EXPECT_TRUE(active->isVisible());
        EXPECT_EQ(active->getCostLabel()->getString(), c.cost);
        EXPECT_EQ(active->getExplanation()->getString(), c.explanation);
        EXPECT_EQ(active->getConfirmButton()->isVisible(), c.enough);
        EXPECT_EQ(active->getConfirmButton()->isEnabled(), c.enough);
        EXPECT_EQ(active->getBuyButton()->isVisible(), !c.enough);
        // Pressed also where the button is hidden and disabled: with five keys for a price of six
        // the popup closes but sends nothing, so hiding the button is not the only check on the
        // count.
        press(active->getConfirmButton());
        EXPECT_FALSE(active->isVisible());
        EXPECT_EQ(active->getShowType(), -1);
        if (c.request == kPackageActivate)
            bagPages.push_back(int8(c.position));
        if (c.request == kStorageActivate)
            warehousePages.push_back(int8(c.position));
    }
    // Compared as whole lists in the order of the cases, which also catches a request from the two
    // cases that must send none.
    EXPECT_EQ(server.bodies(kPackageActivate), bagPages);
    EXPECT_EQ(server.bodies(kStorageActivate), warehousePages);
}

TEST_F(StoreHouseTest, BuyAsksTheShopAndAStaleOpeningSpendsNothing) {
    WalkServer server;
    // With 50 keys a confirmation would be affordable, so the empty request lists below cannot
    // come from a lack of items.
    put(GOODS_TYPE_PACKAGE, 100, kActiveItem, 50);
    hud->showBuyActiveItem(4, 3);
    UIPackageActive* active = popup();
    ASSERT_NE(active, nullptr);
    press(active->getBuyButton());
    EXPECT_FALSE(active->isVisible());
    EXPECT_EQ(server.bodies(kShopItemInfo), std::vector<std::string>{int32(kActiveItem) + int8(0)});

    // An opening for a position without a cost leaves nothing of the one before.
    hud->showBuyActiveItem(5, 3);
    ASSERT_TRUE(active->isVisible());
    // Position 2 has no cost, so this opening fails. It must also hide the popup and forget
    // position 5, otherwise the confirm press below would spend keys on the page asked for before.
    hud->showBuyActiveItem(2, 3);
    EXPECT_FALSE(active->isVisible());
    EXPECT_EQ(active->getPosition(), -1);
    press(active->getConfirmButton());
    // Closing forgets the opening too.
    hud->showBuyActiveItem(6, 2);
    active->onClickButtonCallBack_PackageActiveCloseBtn(nullptr, engine::kControlEventTouchUpInside);
    active->onClickButtonCallBack_PackageActiveConfirmBtn(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_TRUE(server.bodies(kStorageActivate).empty());
    EXPECT_TRUE(server.bodies(kPackageActivate).empty());
}
