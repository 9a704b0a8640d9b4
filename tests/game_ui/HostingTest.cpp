// The feature windows the HUD controller hosts: made once, held by their
// kind, placed by their rows; the death dialog, the trade layer and the
// decomposition counts; the sets of windows closed together.
#include <algorithm>
#include <array>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "RegistryFixture.h"
#include "common/utils/SDK_Tlatform.h"
#include "data/BaseGoods.h"
#include "data/GoodsData.h"
#include "data/StaticVariable.h"
#include "data/activity/VipGiftData.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "manager/ui/UIMainHostTable.h"
#include "manager/ui/uimain/Tips/UITips07.h"
#include "manager/ui/uimain/Trade/UIBuyingbusiness.h"
#include "manager/ui/uimain/mall/RechargePriceButtons.h"
#include "support/ImageFixtures.h"
#include "support/LayoutSource.h"
#include "support/TradeLayouts.h"

namespace {

// The tests' hosted window class; every attached row loads it.
class HostWindow : public UIBaseLayer {
public:
    UI_LAYOUT_CREATOR(HostWindow)
    bool init() override {
        // Counted ahead of the base call, so a window whose init fails counts too. RechargeWindow
        // is counted here as well, through its call to this init.
        ++made;
        return UIBaseLayer::init();
    }
    // One counter for every HostWindow and class derived from it; SetUp sets it back to 0.
    inline static int made = 0;
};
// Provides the HostWindowLoader that SetUp puts behind rows for which it chooses neither the
// game's loader nor the recharge window's.
UI_LAYOUT_LOADER(HostWindow, engine::LayerLoader)
UI_LAYOUT_CREATE(HostWindow)

// A recharge window with its eight price buttons and five partners, one
// above the other 100 apart.
class RechargeWindow : public HostWindow, public RechargePriceButtons {
public:
    UI_LAYOUT_CREATOR(RechargeWindow)
    bool init() override {
        // The base must be set up before children are added, and its call is also what counts this
        // window.
        if (!HostWindow::init())
            return false;
        // Button n stands at (10n, 100), and the partner made below stands at (10n, 200) for n up
        // to 5. Button 3 is at (30, 100) and its partner at (30, 200); buttons 6 to 8 have none.
        for (int n = 1; n <= 8; ++n) {
            buttons[n] = engine::Node::create();
            buttons[n]->setPosition(engine::Point(10.0f * n, 100));
            addChild(buttons[n]);
        }
        for (int n = 1; n <= 5; ++n) {
            partners[n] = engine::Node::create();
            partners[n]->setPosition(engine::Point(10.0f * n, 200));
            addChild(partners[n]);
        }
        return true;
    }
    engine::Node* getPriceButton(int n) const override { return buttons[n]; }
    // Partners exist for 1 to 5 only, so n must not go above 5 here, while the buttons go up to 8.
    engine::Node* getPriceButtonPartner(int n) const override { return partners[n]; }
    // The numbers start at 1, so slot 0 of both arrays stays null. The pointers own nothing; the
    // nodes live as children of this window.
    engine::Node* buttons[9] = {};
    engine::Node* partners[6] = {};
};
UI_LAYOUT_LOADER(RechargeWindow, engine::LayerLoader)
UI_LAYOUT_CREATE(RechargeWindow)

// Records the ids of the events it hears.
class Heard : public engine::Ref {
public:
    // Only the id is kept, in order of arrival and with repeats, so a test can check how often an
    // event was raised as well as which one.
    int hear(Events::EventInfo& info) {
        ids.push_back(info.eventID);
        return 1;
    }
    // The event table gets the raw pointer of this object, so the object has to be taken out of
    // the table before it is destroyed; TearDown does that. The cast is needed because the table
    // stores handlers as one common member function type.
    void listen(std::initializer_list<int> events) {
        for (int event : events)
            Events::EventInterface::PushCallbackEvent(event, this,
                                                      static_cast<Events::EVENT_EXE>(&Heard::hear));
    }
    std::vector<int> ids;
};

class HostingTest : public RegistryTest {
protected:
    // Gathers one list of loaders in four groups, the registry windows, the hosted windows, the
    // NPC dialog and whatever else the game can load, and then hands it to the layout reader in a
    // single Init. The tests load their windows only after that, so a class they want to replace
    // has to be in the list before the call.
    void SetUp() override {
        RegistryTest::SetUp();
        HostWindow::made = 0;
        std::vector<LayoutLoaderRow> rows;
        // Registry rows are numbered by id plus 1, so window 37 gets 38. The later groups share
        // one running counter that starts at 100.
        for (const WindowRow& row : windowRows())
            rows.push_back({row.id + 1, row.name, layoutLoaderMaker<RegistryWindowLoader>});
        int position = 100;
        // A hosted row gets the plain test window unless something below says otherwise:
        // UIRecharge gets RechargeWindow, and an attached row outside the tests' own set gets the
        // game's loader.
        for (const HostedWindowRow& row : hostedWindowTable().rows()) {
            // Rows whose class is built keep the game's own loader.
            LayoutLoaderMaker maker = std::string(row.name) == "UIRecharge"
                                          ? layoutLoaderMaker<RechargeWindowLoader>
                                          : layoutLoaderMaker<HostWindowLoader>;
            // The bag and the warehouse stay the tests' windows: what is placed beside them is
            // what they check; so do the mall, the recharge window, the tests' detached window, and the
            // windows placed against them.
            const std::set<std::string> testsWindows = {
                "UIPackage",  "UIStoreHouse",   "UIMoneyExchange",    "UIPackageActive", "UIMall",
                "UIRecharge", "UIMallXJFYTips", "UIFirstRechargeNew", "UIGemMounting"};
            // A name in the set keeps its test window even when the game has a loader for it,
            // because the tests rely on its plain size and on the counter.
            const bool testsWindow = testsWindows.count(row.name) > 0;
            for (const LayoutLoaderRow& game : CCBLoader::layoutLoaderRows())
                if (row.test && std::string(game.name) == row.name && !testsWindow)
                    maker = game.loader;
            rows.push_back({position++, row.name, maker});
        }
        // Added by hand as a plain test window; the guide step test moves this dialog.
        rows.push_back({position++, "UINPCFunction", layoutLoaderMaker<HostWindowLoader>});
        // Every other class keeps the game's loader: the HUD reads the trade
        // window itself, with its buttons, boxes and item slots.
        std::set<std::string> named;
        // The names already given a loader. The loop below adds a game row only if its name is new
        // here, so it cannot override a choice made above.
        for (const LayoutLoaderRow& row : rows)
            named.insert(row.name);
        // The loader is checked first, so a row without one neither enters the list nor takes up
        // its name.
        for (const LayoutLoaderRow& game : CCBLoader::layoutLoaderRows())
            if (game.loader && named.insert(game.name).second)
                rows.push_back({position++, game.name, game.loader});
        CCBLoader::GetMe()->Init(rows);
        logic = hud->getUIMainLogic();
        heard = std::make_unique<Heard>();
    }
    // Undoes what outlives a single test. The listener leaves the event table while it still
    // exists, and the platform object, the recharge switch and the hosted table are put back
    // because all tests share them. The base tear-down comes last.
    void TearDown() override {
        Events::EventInterface::DelCallbackEventByObject(heard.get());
        *SDK_Tlatform::getTlatform() = SDK_Tlatform();
        StaticVariable::s_bChongZhi = false;
        // host() and the shop case change rows of this shared table.
        hostedWindowTable().reset();
        RegistryTest::TearDown();
    }

    // Attaches the row and writes its layout with the window's size.
    void host(const std::string& name, float width = 300, float height = 200) {
        // A failed assertion leaves only this helper; the calling test runs on and meets the
        // missing window later.
        ASSERT_TRUE(hostedWindowTable().attach(name, isKindOf<HostWindow>));
        const HostedWindowRow* row = hostedWindowTable().find(name);
        ASSERT_NE(row->layout, nullptr);
        // The root's class is the row's name, which is how the reader finds the loader chosen in
        // SetUp. The sizes are written with six decimals, so 300 becomes 300.000000.
        testsupport::writeLayoutSource(temp, std::string("package/") + row->layout,
                                       "node " + name + "\n  size contentSize " + std::to_string(width) +
                                           " " + std::to_string(height) + "\n");
    }

    UIMainLogic* logic = nullptr;
    std::unique_ptr<Heard> heard;
};

// Takes hosted windows of different kinds through making and letting go. getHostedWindow is used
// for the checks because it only looks, whereas getUIGemMounting makes a window when there is
// none.
TEST_F(HostingTest, InitMakesOneWindowAndEachKindLetsItGoItsWay) {
    host("UIPackage");          // retained
    host("UIGemMounting");      // self-closing
    host("UIMall");             // detached
    host("UIFirstRechargeNew"); // detached, forgotten by its null form

    logic->initUIPackage();
    // A second init finds the first window: the counter stays at 1.
    logic->initUIPackage();
    EXPECT_EQ(HostWindow::made, 1);
    UIBaseLayer* bag = logic->getUIPackage();
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->getParent(), hud);
    EXPECT_FALSE(bag->isVisible());
    EXPECT_FALSE(stacked(bag));
    // The extra reference keeps the bag alive through its release, so that its parent and its
    // reference count can still be read.
    bag->retain();
    // Auto-released references are dropped first; otherwise they would add to the count checked
    // below.
    engine::AutoreleasePool::instance().drain();
    logic->releaseHostedWindow("UIPackage");
    EXPECT_EQ(bag->getParent(), nullptr);
    EXPECT_EQ(logic->getHostedWindow("UIPackage"), nullptr);
    EXPECT_EQ(bag->retainCount(), 1u); // only the test's reference is left
    bag->release();

    // A self-closing window destroyed with its parent leaves no pointer behind.
    logic->initUIGemMounting();
    ASSERT_NE(logic->getHostedWindow("UIGemMounting"), nullptr);
    // The window is taken out of its parent behind the controller's back, and the drain then
    // destroys it. The controller's pointer must be cleared by that alone.
    logic->getHostedWindow("UIGemMounting")->removeFromParent();
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(logic->getHostedWindow("UIGemMounting"), nullptr);
    // Its null form only forgets: the window stays where it is.
    UIBaseLayer* gem = logic->getUIGemMounting();
    logic->initUIGemMounting_NULL();
    EXPECT_EQ(logic->getHostedWindow("UIGemMounting"), nullptr);
    EXPECT_EQ(gem->getParent(), hud);

    logic->createUIMall();
    UIBaseLayer* mall = logic->getUIMall();
    ASSERT_NE(mall, nullptr);
    EXPECT_EQ(mall->getParent(), hud);
    logic->releaseUIMall();
    // Unlike the getter of the gem window, this one makes nothing, so the pointer stays null after
    // the release.
    EXPECT_EQ(logic->getUIMall(), nullptr);

    // With nothing given, the first-recharge window leaves; with nothing made, only the pointer clears.
    logic->showUIRechargeFrist(nullptr);
    EXPECT_EQ(logic->getHostedWindow("UIFirstRechargeNew"), nullptr);
    int offer = 0;
    // The address of a plain int will do here, as this test depends only on the argument not being
    // null.
    logic->showUIRechargeFrist(&offer);
    UIBaseLayer* first = logic->getHostedWindow("UIFirstRechargeNew");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    logic->showUIRechargeFrist(nullptr);
    EXPECT_EQ(logic->getHostedWindow("UIFirstRechargeNew"), nullptr);
    // More than the four kinds hosted above, because windows let go on the way were made anew.
    EXPECT_EQ(HostWindow::made, 6);
}

TEST_F(HostingTest, WindowClosingItselfIsForgotten) {
    host("UIMall");
    // The hosted table covers making the window; this second table ties a window that removes
    // itself to the entry the controller has to clear.
    UIBaseLayer::hudReleaseTable().attach("UIMall", isKindOf<HostWindow>);
    logic->createUIMall();
    UIBaseLayer* mall = logic->getUIMall();
    ASSERT_NE(mall, nullptr);
    // Holds the window past removeMe so that its parent can be read afterwards.
    mall->retain();
    mall->removeMe();
    EXPECT_EQ(logic->getUIMall(), nullptr);
    EXPECT_EQ(mall->getParent(), nullptr);
    mall->release();
}

TEST_F(HostingTest, VipGiftTipsShowOnlyWhileAGiftWaits) {
    host("UIMallXJFYTips");
    VipGiftData* gift = DataManager::getInstance()->getVipGiftData();
    ASSERT_NE(gift, nullptr);
    // The flag sits in shared data, so the test sets both states itself. Without a gift the window
    // is not even made; with one it is made and shown by the same call.
    gift->setIsHaveVipGift(false);
    logic->showMallXJFYTips();
    EXPECT_EQ(logic->getHostedWindow("UIMallXJFYTips"), nullptr);
    gift->setIsHaveVipGift(true);
    logic->showMallXJFYTips();
    ASSERT_NE(logic->getHostedWindow("UIMallXJFYTips"), nullptr);
    EXPECT_TRUE(logic->getHostedWindow("UIMallXJFYTips")->isVisible());
}

TEST_F(HostingTest, ReleasesUnloadTheirSheetsEvenWithoutAWindow) {
    // The name in each case labels the trace and also begins the names of the frames written for
    // its sheets. The release is a plain function pointer, so the lambdas in the table cannot
    // capture anything.
    struct Case {
        const char* what;
        void (*release)(UIMainLogic& hud);
        std::vector<std::string> sheets;
    };
    const Case cases[] = {
        {"activity",
         [](UIMainLogic& hud) { hud.releaseUIActivity(); },
         {"20130603/Resources/ui_Huodong_01.plist", "images/effect/comm/activityIcon.plist"}},
        {"garden",
         [](UIMainLogic& hud) { hud.releaseUIHerbalGarden(); },
         {"20130603/Resources/ui_Zazu_01.plist", "20130603/Resources/ui_Zazu_02.plist",
          "20130603/Resources/ui_Zazu_bg.plist"}},
        {"brand",
         [](UIMainLogic& hud) { hud.releaseUIActivityCorvane(); },
         {"20130603/Resources/UI_Corvane_01.plist"}},
    };
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (std::size_t i = 0; i < c.sheets.size(); ++i) {
            // Each sheet holds a single frame with a name of its own, such as garden2.png for the
            // third garden sheet, so a lookup tells exactly which sheet is loaded.
            const std::string frame = std::string(c.what) + std::to_string(i) + ".png";
            ASSERT_TRUE(testsupport::writeSheet(temp.path() + "/package/" + c.sheets[i], {frame}));
            cache->addSpriteFramesWithFile(c.sheets[i]);
            // Without this check, a sheet that never loaded would look like one that had been
            // unloaded.
            ASSERT_NE(cache->spriteFrameByName(frame), nullptr);
        }
        // This test makes no window, so the unloading cannot depend on one being there.
        c.release(*logic);
        for (std::size_t i = 0; i < c.sheets.size(); ++i)
            EXPECT_EQ(cache->spriteFrameByName(std::string(c.what) + std::to_string(i) + ".png"), nullptr);
    }
}

TEST_F(HostingTest, Tips07IsMadeOnceAndCallsTheController) {
    testsupport::writeLayoutSource(temp, "package/20130603/Files/Tips/UITips07.ccbi", "node UITips07\n");
    logic->showWait(); // no spinner yet: nothing
    logic->initTips07();
    // The real class is needed here, because its close button handler is called below.
    auto* tip = dynamic_cast<UITips07*>(logic->getUITips07());
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getParent(), hud);
    EXPECT_FALSE(tip->isVisible());
    // The second call must keep the tip already made, and both ways of asking for it must give
    // that same pointer.
    logic->initTips07();
    EXPECT_EQ(logic->getUITips07(), tip);
    EXPECT_EQ(logic->getHostedWindow("UITips07"), tip);
    tip->setIsClickAndVisible(true, true);
    tip->onClickButtonCallBack_Tips07CloseBtn(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_FALSE(tip->isVisible());
}

TEST_F(HostingTest, UnattachedRowsLoadNothing) {
    // No host() call has come before, so these calls find no test window to load and the counter
    // stays at 0.
    logic->initUIPackage();
    logic->createUIMall();
    logic->showUIRecharge2();
    EXPECT_EQ(logic->getUIPackage(), nullptr);
    EXPECT_EQ(logic->getUIMall(), nullptr);
    EXPECT_EQ(HostWindow::made, 0);

    // A layout whose root is not of the row's class leaves the pointer null too.
    host("UISign");
    // Overwrites the layout written by host() with a root of a registry window's class, which
    // fails the row's test for HostWindow.
    testsupport::writeLayoutSource(temp, std::string("package/") + hostedWindowTable().find("UISign")->layout,
                                   std::string("node ") + windowRows()[0].name + "\n");
    logic->showSignList(nullptr);
    EXPECT_EQ(logic->getHostedWindow("UISign"), nullptr);
}

TEST_F(HostingTest, SecondSignListRefreshesTheSameWindow) {
    for (const char* layout : {"Activity/UISign", "Activity/UISignScroll2", "Action/UIItemActionClick"})
        testsupport::writeStandinLayout(temp, layout, "Files");
    logic->showSignList(nullptr);
    UIBaseLayer* sign = logic->getHostedWindow("UISign");
    ASSERT_NE(sign, nullptr);
    EXPECT_TRUE(sign->isVisible());
    logic->showSignList(nullptr);
    EXPECT_EQ(logic->getHostedWindow("UISign"), sign);
}

TEST_F(HostingTest, PlacementsFollowTheirRows) {
    host("UIPackage", 400, 300);
    host("UIGemMounting", 200, 100);
    host("UIStoreHouse", 350, 250);
    host("UIMoneyExchange");
    // The tips panel is its own class; an empty panel keeps its layout's size.
    testsupport::writeLayoutSource(temp, "package/20130603/Files/Main/UIMainButtonTips.ccbi",
                                   "node UIMainButtonTips\n  size contentSize 120 60\n");

    logic->initUIPackage();
    UIBaseLayer* bag = logic->getUIPackage();
    // Moved before the gem window is made, because that window takes its place from the bag when
    // it is made.
    bag->setPosition(engine::Point(100, 50));
    logic->initUIGemMounting();
    // Half of both widths is (400 + 200) / 2 = 300, so x is 100 + 300 = 400. The height is the
    // bag's own.
    EXPECT_EQ(logic->getUIGemMounting()->getPosition(), engine::Point(100 + (400 + 200) * 0.5f, 50));

    // The warehouse is made first, and the exchange takes its place.
    logic->initHostedWindow("UIMoneyExchange");
    UIBaseLayer* warehouse = logic->getHostedWindow("UIStoreHouse");
    // The test has not asked for the warehouse; making the exchange has made it.
    ASSERT_NE(warehouse, nullptr);
    EXPECT_EQ(logic->getHostedWindow("UIMoneyExchange")->getPosition(), warehouse->getPosition());

    // The NPC shop builds itself; the bag exists first and the shop goes to the right edge.
    logic->releaseHostedWindow("UIPackage");
    hostedWindowTable().attach("UIShop", isKindOf<HostWindow>);
    // With a make function the row needs no layout file, so no layout is written for the shop. The
    // size is set here because the placement depends on it.
    hostedWindowTable().find("UIShop")->make = [](UIMainLogic&) -> UIBaseLayer* {
        UIBaseLayer* shop = HostWindow::create();
        shop->setContentSize(engine::Size(300, 200));
        return shop;
    };
    UIBaseLayer* shop = logic->getUIShop();
    ASSERT_NE(shop, nullptr);
    // The bag was released just above, so finding it here shows that asking for the shop has made
    // it again.
    EXPECT_NE(logic->getUIPackage(), nullptr);
    // Works out the expected place by running the same placement on a layer of the same size under
    // the same parent, which spares the test a fixed number.
    UIBaseLayer probe;
    probe.setContentSize(shop->getContentSize());
    hud->addChild(&probe);
    probe.rightToParentWindow(false);
    EXPECT_EQ(shop->getPosition(), probe.getPosition());
    // The probe lives on the stack, so it must leave the HUD before it goes out of scope, or the
    // HUD would keep a pointer to a dead object.
    probe.removeFromParent();

    engine::Node* rewardTips = engine::Node::create();
    rewardTips->setPosition(engine::Point(900, 600));
    rewardTips->setContentSize(engine::Size(80, 40));
    // The controller looks this node up by its name, so the test can plant one with a known place
    // and size.
    logic->setUIMainMember("RewardTips", rewardTips);
    logic->createMainButtonTips();
    // With a panel of 120 by 60 and a button 80 wide, x is 900 - 120 + 40 + 45 = 865 and y is 600
    // - 60 + 20 = 560.
    EXPECT_EQ(logic->getHostedWindow("UIMainButtonTips")->getPosition(),
              engine::Point(900 - 120 + 80 * 0.5f + 45, 600 - 60 + 20));
}

TEST_F(HostingTest, DeathDialogGoesToTheSceneDisplaysInTheirScenes) {
    // The dialog's own class, from a layout without its nodes.
    testsupport::writeLayoutSource(temp,
                                   std::string("package/") + hostedWindowTable().find("UIReborn")->layout,
                                   "node UIReborn\n  size contentSize 300 200\n");
    heard->listen({143, 144, 146, 147});
    // One call of setIsShowUIReborn: the scene it is made in, whether it shows or hides, whether
    // window 37 is opened first, and the events expected from it.
    struct Case {
        int scene;
        bool show;
        bool window37;
        std::vector<int> events;
    };
    // Showing raises 143 in scene 20321 and 146 in 20322. Hiding raises 147 in 20322, but in 20321
    // it raises 144 only while window 37 is open. The hide without that window has to stay ahead
    // of the one with it, since the loop does not close window 37 itself.
    const Case cases[] = {
        {20321, true, false, {143}}, {20322, true, false, {146}},  {20321, false, false, {}},
        {20321, false, true, {144}}, {20322, false, false, {147}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // One listener serves every case, so the ids of the case before must go first.
        heard->ids.clear();
        DataManager::getInstance()->currentSceneId = c.scene;
        if (c.window37) {
            putLayout(37);
            request(37);
            ASSERT_NE(open(37), nullptr);
            open(37)->setIsClickAndVisible(true, true);
        }
        logic->setIsShowUIReborn(c.show, nullptr, "text");
        // The ids are read after a tick, so an event that waits for the next frame is counted too.
        tick();
        EXPECT_EQ(heard->ids, c.events);
        EXPECT_EQ(logic->getHostedWindow("UIReborn"), nullptr);
    }
    // Elsewhere the dialog is made and shown, and hidden again.
    DataManager::getInstance()->currentSceneId = 1001;
    // This scene is neither of the two above, so the controller makes the dialog itself.
    logic->setIsShowUIReborn(true, nullptr, "text");
    UIBaseLayer* reborn = logic->getHostedWindow("UIReborn");
    ASSERT_NE(reborn, nullptr);
    EXPECT_TRUE(reborn->isVisible());
    // Hiding closes it: the HUD forgets it and the next death makes a new one.
    logic->hidUIReborn();
    EXPECT_EQ(logic->getHostedWindow("UIReborn"), nullptr);
}

TEST_F(HostingTest, TradeLayerOpensOnlyForARequester) {
    testsupport::writeTradeLayouts(temp);
    heard->listen({319});
    Events::EVENTPARAM param;
    Events::EventInfo info;
    info.eventID = 244;
    // The info only points at the parameters, so setting a number in them later changes what the
    // second call sees without refilling the info.
    info.executeParam = &param;
    logic->refreshUITrade(info);
    EXPECT_EQ(logic->getUIBuyingbusiness(), nullptr);
    EXPECT_TRUE(heard->ids.empty());

    // A first number other than 0 stands for a requester. The same call now makes the trade layer
    // and raises 319 once.
    param.nParam1[0] = 7;
    logic->refreshUITrade(info);
    EXPECT_NE(logic->getUIBuyingbusiness(), nullptr);
    EXPECT_EQ(heard->ids, std::vector<int>{319});
}

TEST_F(HostingTest, DecompositionCountsEquipmentOfQualitiesTwoToFour) {
    // Kind 2 is counted as equipment and kind 6 is not. Model 999, used below, has no row here at
    // all.
    packageDb("INSERT INTO t_goodmodel (f_id, f_name, f_kind) VALUES (1001, 'sword', 2), (1002, 'pill', 6);");
    // The window's own class, from a layout that holds only its root.
    testsupport::writeLayoutSource(temp, "package/20130603/Files/Package/UIResolve.ccbi",
                                   "node UIResolve\n  size contentSize 300 200\n");
    GoodsData* store = DataManager::getInstance()->getGoodsData();
    ASSERT_NE(store, nullptr);
    struct Item {
        int model, quality;
    };
    // The equipment has quality 2 once, 3 twice and 4 once, which gives {1, 2, 1}. Qualities 1 and
    // 5 lie just outside the range, the pill is of the wrong kind, and model 999 is unknown, so
    // those four add nothing.
    const Item items[] = {{1001, 2}, {1001, 3}, {1001, 3}, {1001, 4},
                          {1001, 1}, {1001, 5}, {1002, 3}, {999, 2}};
    int index = 100;
    for (const Item& item : items) {
        auto* goods = new PackageGoods();
        goods->setId(item.model);
        goods->setQuality(static_cast<int8_t>(item.quality));
        // Each item gets an index of its own, 100 to 107, so that equal models stay separate
        // entries.
        goods->setIndex(static_cast<int16_t>(index++));
        store->addGoodsToDict(goods, GOODS_TYPE_PACKAGE);
        // Gives up the reference that came with new; the store holds the item from here on.
        goods->release();
    }
    logic->refreshResolveNum(); // no window: nothing counted
    EXPECT_EQ(logic->getResolveNum(), (std::array<int, 3>{0, 0, 0}));
    logic->showUIResolve();
    // showUIResolve has done the count itself; no further refresh is called.
    EXPECT_EQ(logic->getResolveNum(), (std::array<int, 3>{1, 2, 1}));
}

// Window 1 is open and visible during the first closeAllUI, yet none of the six close events is
// raised and the window stays visible.
TEST_F(HostingTest, CloseAllOnAFreshHudRaisesNothingAndKeepsTheGuildList) {
    heard->listen({71, 112, 134, 136, 138, 140});
    putLayout(1);
    request(1);
    ASSERT_NE(open(1), nullptr);
    open(1)->setIsClickAndVisible(true, true);
    logic->closeAllUI();
    tick();
    EXPECT_TRUE(heard->ids.empty());
    EXPECT_TRUE(open(1)->isVisible());

    // An open guild window gets its close event.
    putLayout(7);
    request(7);
    logic->closeAllUI();
    // Read without a tick in between, so the event must be raised during closeAllUI. Window 1 is
    // still open and still adds nothing.
    EXPECT_EQ(heard->ids, std::vector<int>{71});
}

TEST_F(HostingTest, CloseMainAllKeepsTheGivenWindow) {
    host("UIPackage");
    host("UIStoreHouse");
    heard->listen({319});
    // The getters make the windows on first use, so no init call is needed before them.
    UIBaseLayer* bag = logic->getUIPackage();
    UIBaseLayer* warehouse = logic->getUIStoreHouse();
    bag->setIsClickAndVisible(true, true);
    warehouse->setIsClickAndVisible(true, true);
    // The given window is spared and the warehouse is hidden. Each call raises 319 once, also the
    // second one, which is given null, spares nothing and hides the bag.
    logic->closeMainAll(bag);
    EXPECT_TRUE(bag->isVisible());
    EXPECT_FALSE(warehouse->isVisible());
    EXPECT_EQ(heard->ids, std::vector<int>{319});
    logic->closeMainAll(nullptr);
    EXPECT_FALSE(bag->isVisible());
    EXPECT_EQ(heard->ids, (std::vector<int>{319, 319}));
}

TEST_F(HostingTest, GuideStepMovesTheNpcDialogAwayAndBack) {
    // The dialog's layout path comes from the controller's constant, not from a row of the hosted
    // table, so host() cannot write it.
    testsupport::writeLayoutSource(temp, std::string("package/") + UIMainLogic::kNPCFunctionLayout,
                                   "node UINPCFunction\n  size contentSize 500 300\n");
    logic->initInterfaceState();
    UIBaseLayer* dialog = logic->getUINPCFunction();
    ASSERT_NE(dialog, nullptr);
    dialog->centerToParentWindow();
    // A copy taken before the move, since the dialog's own position is about to change; the way
    // back must restore both coordinates.
    const engine::Point centre = dialog->getPosition();
    logic->setDialogTo2000();
    EXPECT_EQ(dialog->getPosition().y, 20000);
    logic->reSetDialogBack();
    EXPECT_EQ(dialog->getPosition(), centre);
}

TEST_F(HostingTest, RechargeWindowWaitsForTheSwitchAndPairsItsButtonsOnOneChannel) {
    // host() attaches a test for HostWindow, which RechargeWindow passes as a class derived from
    // it.
    host("UIRecharge");
    Events::EventInfo info;
    info.eventID = 338;
    // The switch is a static, so the test sets the off state itself. The same event that makes
    // nothing now makes the window once the switch is on.
    StaticVariable::s_bChongZhi = false;
    logic->onEvent(info);
    EXPECT_EQ(logic->getHostedWindow("UIRecharge"), nullptr);

    // Has to be set before the event, because the buttons are already paired when the window is
    // first read. TearDown replaces the whole platform object.
    SDK_Tlatform::getTlatform()->m_nChannelId = 1002;
    StaticVariable::s_bChongZhi = true;
    logic->onEvent(info);
    auto* window = dynamic_cast<RechargeWindow*>(logic->getHostedWindow("UIRecharge"));
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isVisible());
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        // Buttons 1 to 5 move halfway between their own height and their partner's, (100 + 200) /
        // 2 = 150, and the partner is hidden. Buttons 6 to 8 have no partner and stay at 100.
        EXPECT_EQ(window->buttons[n]->getPosition().y, n <= 5 ? 150 : 100);
        if (n <= 5) {
            EXPECT_FALSE(window->partners[n]->isVisible());
        }
    }
    // Once made, a second event adds nothing.
    logic->onEvent(info);
    EXPECT_EQ(logic->getHostedWindow("UIRecharge"), window);
    // The count covers the whole test: none for the event with the switch off, one for the first
    // event after it, none for the last.
    EXPECT_EQ(HostWindow::made, 1);
}

TEST_F(HostingTest, PageActivationWaitsWhileTheTradeWindowShows) {
    host("UIPackageActive");
    testsupport::writeTradeLayouts(temp);
    logic->createUITrade();
    ASSERT_NE(logic->getUIBuyingbusiness(), nullptr);
    // Whether the trade window is visible is all that changes between the two calls; it exists
    // during both. While it shows, the activation window is not made at all, and the refused call
    // leaves nothing behind that would open it later.
    logic->getUIBuyingbusiness()->setVisible(true);
    logic->showBuyActiveItem(1, 0);
    EXPECT_EQ(logic->getHostedWindow("UIPackageActive"), nullptr);
    logic->getUIBuyingbusiness()->setVisible(false);
    logic->showBuyActiveItem(1, 0);
    ASSERT_NE(logic->getHostedWindow("UIPackageActive"), nullptr);
    EXPECT_TRUE(logic->getHostedWindow("UIPackageActive")->isVisible());
}

// Runs without the fixture, on the table as the game sets it up. It therefore depends on the reset
// in HostingTest's TearDown, without which the rows attached by those tests would show up here.
TEST(HostedWindowTable, RowsWhoseClassIsNotBuiltYet) {
    std::vector<std::string> attached;
    std::string unattached;
    for (const HostedWindowRow& row : hostedWindowTable().rows()) {
        // A row counts as attached once it has its class test.
        if (row.test)
            attached.push_back(row.name);
        else
            unattached += std::string(" ") + row.name;
    }
    // Each feature's change attaches its rows; the rest are listed here. Compared in name order, so
    // the list reads as a set and not as the table's order.
    std::sort(attached.begin(), attached.end());
    // The match is exact, so attaching another row means adding its name here, in the byte order
    // std::sort gives: capitals come before small letters, which puts UIPackageXinshou ahead of
    // UIPackagechengjiu.
    EXPECT_EQ(attached, (std::vector<std::string>{"UIAchievement",
                                                  "UIAchievementNew",
                                                  "UIActivity7Day",
                                                  "UIActivityCDKey",
                                                  "UIActivityCDKeyReward",
                                                  "UIActivityCorvane",
                                                  "UIActivityInviteFriends",
                                                  "UIActivityLogin",
                                                  "UIActivityLuckWheel",
                                                  "UIActivityLvuper",
                                                  "UIActivityReward",
                                                  "UIActivityTips",
                                                  "UIArtifact",
                                                  "UIBuying",
                                                  "UIChat",
                                                  "UIDDDXDescribe",
                                                  "UIDemonPotResult2",
                                                  "UIDuel",
                                                  "UIDuelTips",
                                                  "UIEquipStrength",
                                                  "UIEquipStrengthNew",
                                                  "UIFactionEncourage",
                                                  "UIFactionWarResult",
                                                  "UIFirstRecharge",
                                                  "UIFirstRechargeNew",
                                                  "UIFunctionAnimtion",
                                                  "UIGRHS",
                                                  "UIGameplay",
                                                  "UIGemMounting",
                                                  "UIGemSynthesis",
                                                  "UIGemSynthesisBoth",
                                                  "UIHerbalGarden",
                                                  "UIHookEnd",
                                                  "UIHorse",
                                                  "UIInfoEquips01",
                                                  "UIInfoItems01",
                                                  "UIInstanceNew",
                                                  "UIInstanceReward",
                                                  "UIItemInfoNEW",
                                                  "UIItemUnite",
                                                  "UIMail",
                                                  "UIMainButtonTips",
                                                  "UIMall",
                                                  "UIMallXJFY",
                                                  "UIMallXJFYTips",
                                                  "UIMap",
                                                  "UIMapDeliver1",
                                                  "UIMapTransport",
                                                  "UIMoneyExchange",
                                                  "UIMonthPay",
                                                  "UINPCFunctionJJC",
                                                  "UINPCShopBuying",
                                                  "UIOtherPlayerAttribute",
                                                  "UIPackage",
                                                  "UIPackageActive",
                                                  "UIPackageXinshou",
                                                  "UIPackagechengjiu",
                                                  "UIPlayerAttribute",
                                                  "UIRealmSearchPlayer",
                                                  "UIRealmTips01",
                                                  "UIReborn",
                                                  "UIReborn2",
                                                  "UIRecharge",
                                                  "UIRecharge2",
                                                  "UIRechargeSix",
                                                  "UIResolve",
                                                  "UISetting",
                                                  "UIShareActivity",
                                                  "UIShop",
                                                  "UISign",
                                                  "UISkillExchange",
                                                  "UIStoreHouse",
                                                  "UIStoreHouseHorse",
                                                  "UITeamServerDuel",
                                                  "UITips07",
                                                  "UITips3",
                                                  "UIUpdateBulletin",
                                                  "Wait"}));
    // The names left over are only printed, not compared; their number is the size of the table
    // less the attached rows.
    std::cout << "hosted windows not attached (" << hostedWindowTable().rows().size() - attached.size()
              << "):" << unattached << "\n";
}

} // namespace
