// Covering windows: the gray cover beneath the newest covering window, the
// covering list, the bag rules and windows destroyed while in the list. The
// windows are test classes attached to the rows of the covering table.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "support/TouchClaim.h"
#include "support/TouchInjector.h"

namespace {

class TestMall : public TestWindow {};
class TestCharacter : public TestWindow {};
class TestBag : public TestWindow {};
class TestItemInfo : public TestWindow {};
class TestStoreHouse : public TestWindow {};
class TestShop : public TestWindow {};
class TestGems : public TestWindow {};
class TestPlain : public TestWindow {};

class CoverTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        auto& table = CoverManager::coverClassTable();
        ASSERT_TRUE(table.attach("UIMall", isKindOf<TestMall>));
        ASSERT_TRUE(table.attach("UIPlayerAttribute", isKindOf<TestCharacter>));
        ASSERT_TRUE(table.attach("UIPackage", isKindOf<TestBag>));
        ASSERT_TRUE(table.attach("UIItemInfoNEW", isKindOf<TestItemInfo>));
        ASSERT_TRUE(table.attach("UIStoreHouse", isKindOf<TestStoreHouse>));
        ASSERT_TRUE(table.attach("UIShop", isKindOf<TestShop>));
        ASSERT_TRUE(table.attach("UIGemMounting", isKindOf<TestGems>));
        runGameScene();
        freshStart();
    }
    // An empty stack and a new HUD in the running game scene.
    void freshStart() {
        windows.clear();
        names.clear();
        UIManager::purgeSharedUIManager();
        UIMain_0316::purgeSharedUIMain();
        engine::AutoreleasePool::instance().drain();
        hud = UIMain_0316::getInstance();
        gray = hud->getUIMainLogic()->getUILayerGray();
        names[gray] = "Gray";
    }
    void TearDown() override {
        windows.clear();
        UiTest::TearDown();
    }

    TestWindow* make(const std::string& name) {
        engine::RefPtr<TestWindow> w;
        if (name == "Mall")
            w = makeWindow<TestMall>();
        else if (name == "Character")
            w = makeWindow<TestCharacter>();
        else if (name == "Bag")
            w = makeWindow<TestBag>();
        else if (name == "ItemInfo")
            w = makeWindow<TestItemInfo>();
        else if (name == "StoreHouse")
            w = makeWindow<TestStoreHouse>();
        else if (name == "Shop")
            w = makeWindow<TestShop>();
        else if (name == "Gems")
            w = makeWindow<TestGems>();
        else
            w = makeWindow<TestPlain>();
        hud->addChild(w.get());
        w->setVisible(false);
        names[w.get()] = name;
        windows[name] = w;
        return w.get();
    }

    // "+X" shows window X (made on first use), "-X" hides it, "xX" takes it
    // off the stack and out of its parent and drops the test's reference, so
    // only the covering list may still hold it. The frame's auto-releases and
    // one event tick after each.
    void play(const std::vector<std::string>& steps) {
        for (const std::string& step : steps) {
            const std::string name = step.substr(1);
            if (step[0] == 'x') {
                TestWindow* w = windows[name].get();
                stack().removeUI(w, true);
                names.erase(w);
                windows.erase(name);
            } else {
                TestWindow* w = windows.count(name) ? windows[name].get() : make(name);
                w->setIsClickAndVisible(step[0] == '+', true);
            }
            // As at the end of a frame.
            engine::AutoreleasePool::instance().drain();
            tick();
        }
    }

    std::vector<std::string> list() {
        std::vector<std::string> out;
        for (engine::Ref* entry : stack().getUIList()->data())
            out.push_back(names.count(entry) ? names[entry] : "?");
        return out;
    }
    std::set<std::string> stackedNames() {
        std::set<std::string> out;
        for (engine::Ref* entry : stack().getUIArray()->data())
            out.insert(names.count(entry) ? names[entry] : "?");
        return out;
    }
    // The window the cover lies directly beneath, or "" when it is hidden or nowhere.
    std::string coverBeneath() {
        if (!gray->isVisible())
            return "";
        for (const auto& entry : windows) {
            TestWindow* w = entry.second.get();
            if (w->getParent() == gray->getParent() && w->isVisible() &&
                w->getZOrder() == gray->getZOrder() + 1)
                return entry.first;
        }
        return "?";
    }

    UIMain_0316* hud = nullptr;
    engine::Node* gray = nullptr;
    std::map<std::string, engine::RefPtr<TestWindow>> windows;
    std::map<const engine::Ref*, std::string> names;
};

TEST_F(CoverTest, CoverFollowsTheCoveringWindows) {
    struct Case {
        const char* what;
        std::vector<std::string> steps;
        std::vector<std::string> list;
        std::string beneath;
        std::set<std::string> stacked;
    };
    const Case cases[] = {
        {"mall opened", {"+Mall"}, {"Mall"}, "Mall", {"Gray", "Mall"}},
        {"mall opened and closed", {"+Mall", "-Mall"}, {}, "", {}},
        {"character, mall, mall closed",
         {"+Character", "+Mall", "-Mall"},
         {"Character"},
         "Character",
         {"Gray", "Character"}},
        {"bag while item information is open",
         {"+ItemInfo", "+Bag"},
         {"ItemInfo"},
         "ItemInfo",
         {"Gray", "ItemInfo"}},
        {"warehouse beside the open bag",
         {"+Bag", "+StoreHouse"},
         {"Bag", "StoreHouse"},
         "Bag",
         {"Gray", "Bag", "StoreHouse"}},
        // A popup over a window beside the bag (the NPC shop's buy box) takes the cover and gives it back.
        {"shop beside the bag, a popup over it closed",
         {"+Bag", "+Shop", "+Mall", "-Mall"},
         {"Bag", "Shop"},
         "Bag",
         {"Gray", "Bag", "Shop"}},
        {"gem inlay beside the bag, a popup over it closed",
         {"+Bag", "+Gems", "+Mall", "-Mall"},
         {"Bag", "Gems"},
         "Bag",
         {"Gray", "Bag", "Gems"}},
        {"window of no covering class", {"+Mall", "+Plain", "-Plain"}, {"Mall"}, "Mall", {"Gray", "Mall"}},
        {"covered window destroyed while listed", {"+Character", "+Mall", "xCharacter", "-Mall"}, {}, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshStart();
        play(c.steps);
        EXPECT_EQ(list(), c.list);
        EXPECT_EQ(coverBeneath(), c.beneath);
        EXPECT_EQ(stackedNames(), c.stacked);
        if (c.beneath.empty()) {
            EXPECT_EQ(gray->getParent(), hud);
        }
    }
}

TEST_F(CoverTest, BagShownBesideItemInformationIsVisibleButUnstacked) {
    play({"+ItemInfo", "+Bag"});
    TestWindow* bag = windows["Bag"].get();
    EXPECT_TRUE(bag->isVisible());
    EXPECT_FLOAT_EQ(bag->getScale(), 1.0f);
    EXPECT_FALSE(stacked(bag));
    EXPECT_FALSE(CoverManager::isContainLayer(bag));
    EXPECT_EQ(CoverManager::setCoverVisible(bag, true), 1);
}

// The mall opens a window that takes no cover (the recharge), and that one a covering popup (VIP). The
// popup closed, the cover goes back beneath the mall and the recharge stays on top of both, in front.
TEST_F(CoverTest, AWindowOpenedOverACoveringOneStaysOnTopWhenAPopupOverItCloses) {
    play({"+Mall", "+Plain", "+Character", "-Character"});
    std::vector<std::string> order;
    for (engine::Ref* entry : stack().getUIArray()->data())
        order.push_back(names.count(entry) ? names[entry] : "?");
    EXPECT_EQ(order, (std::vector<std::string>{"Gray", "Mall", "Plain"}));
    EXPECT_EQ(coverBeneath(), "Mall");
    EXPECT_GT(windows["Plain"]->getZOrder(), windows["Mall"]->getZOrder())
        << "the recharge is drawn in front";
}

TEST_F(CoverTest, ExistUIPackLooksBelowTheNewestEntry) {
    play({"+Bag"});
    EXPECT_FALSE(CoverManager::existUIPack());
    play({"+Mall"});
    EXPECT_TRUE(CoverManager::existUIPack());
}

// Behind the cover: a control of the HUD (1) and a figure of the map (2),
// each claiming every touch it is asked about. A control added to the mall
// after it was stacked keeps its own priority, which the dispatcher asks after
// the cover's.
TEST_F(CoverTest, TheCoverKeepsTouchesFromWhatLiesBeneathIt) {
    if (!hud->getParent())
        GameScene::getRunningGameScene()->addChild(hud);
    testsupport::TouchClaim* control = testsupport::TouchClaim::create(1);
    testsupport::TouchClaim* figure = testsupport::TouchClaim::create(2);
    hud->addChild(control);
    GameScene::getRunningGameScene()->addChild(figure, -1);
    const engine::Point middle(640, 360);
    play({"+Mall"});
    ASSERT_TRUE(testsupport::hasTouchHandler(gray));
    testsupport::tap(middle);
    EXPECT_EQ(control->began + figure->began, 0) << "the cover swallows";

    testsupport::TouchClaim* late = testsupport::TouchClaim::create(3);
    windows["Mall"]->addChild(late);
    testsupport::tap(middle);
    EXPECT_EQ(late->began, 1) << "handed on to the window above the cover";
    EXPECT_EQ(control->began + figure->began, 0);

    // Moved out of sight, as the guide moves it, the cover covers nothing.
    const engine::Point placed = gray->getPosition();
    gray->setPosition(engine::Point(placed.x, 20000));
    testsupport::tap(middle);
    EXPECT_EQ(control->began, 1);
    gray->setPosition(placed);
    play({"-Mall"});
    testsupport::tap(middle);
    EXPECT_EQ(control->began, 2) << "a hidden cover takes nothing";
    EXPECT_EQ(late->began, 1);
}

} // namespace
