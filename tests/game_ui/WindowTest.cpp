// Windows: the show path, placement, the logic base, the window pattern's
// binding and forwarding, and the HUD release call of removeMe.
#include <iostream>
#include <vector>

#include "UiFixture.h"
#include "common/utils/Utils.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/ControlButton.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Trade/UIBuyingbusiness.h"
#include "support/LayoutSource.h"
#include "support/TradeLayouts.h"

namespace {

// Each case prepares a window, shown and stacked first if startShown is set, makes one call, and
// then checks visibility, scale, stack entry and the icon list. The third case matters most: a
// window already on the stack that is shown again without registration leaves it.
TEST_F(UiTest, ShowPathSetsVisibilityScaleAndStack) {
    struct Case {
        const char* what;
        bool startShown;
        bool visible;
        bool registerWithStack;
        bool wantStacked;
        float wantScale;
    };
    const Case cases[] = {
        {"shown and registered", false, true, true, true, 1.0f},
        {"hidden", true, false, true, false, 0.0f},
        {"shown, not registered", true, true, false, false, 1.0f},
        {"shown, not registered, never stacked", false, true, false, false, 1.0f},
    };
    UIMain_0316* hud = runGameScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::RefPtr<TestWindow> window = makeWindow<TestWindow>();
        hud->addChild(window.get());
        window->setVisible(false);
        // The tick is needed because stacking in the game scene is deferred; the case starts only
        // once the window is really on the stack.
        if (c.startShown) {
            window->setIsClickAndVisible(true, true);
            tick();
            ASSERT_TRUE(stacked(window.get()));
        }
        // 0.5 is neither of the wanted results, so the call has to set the scale to 1 or 0 itself.
        window->setScale(0.5f);
        // A marker entry for the static icon list. Hiding a window empties the list and showing
        // one leaves it alone, as the check on empty() below expects.
        Utils::m_vectUIIcon = {987654};
        window->setIsClickAndVisible(c.visible, c.registerWithStack);
        tick();
        EXPECT_EQ(window->isVisible(), c.visible);
        EXPECT_FLOAT_EQ(window->getScale(), c.wantScale);
        EXPECT_EQ(stacked(window.get()), c.wantStacked);
        EXPECT_EQ(window->getParent(), hud);
        EXPECT_EQ(Utils::m_vectUIIcon.empty(), !c.visible);
        // Detaching also takes the window off the stack, so the next case does not inherit it.
        window->removeFromParent();
    }
    // The last case shows its window and so leaves the marker in place; the list is static and
    // would carry it into other tests.
    Utils::m_vectUIIcon.clear();
}

TEST_F(UiTest, ChangeVisibleStateTwiceReturnsToHiddenAndUnstacked) {
    UIMain_0316* hud = runGameScene();
    engine::RefPtr<TestWindow> window = makeWindow<TestWindow>();
    hud->addChild(window.get());
    window->setVisible(false);
    // The first call finds the window hidden and shows it, the second finds it shown and hides it.
    // The tick after each lets deferred stacking run before the stack is checked.
    window->changeVisibleState();
    tick();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(stacked(window.get()));
    window->changeVisibleState();
    tick();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(stacked(window.get()));
    EXPECT_EQ(window->getParent(), hud);
}

TEST_F(UiTest, PlacementAgainstParentOrScreen) {
    engine::RefPtr<engine::Node> parent = engine::Node::create();
    // With a parent of 1000 x 600 and a window of 300 x 200, the centre is (1000 - 300) / 2 = 350
    // and (600 - 200) / 2 = 200. Left and right place the window against the middle line at 500,
    // so it spans 200 to 500 or 500 to 800. The outside variants put it just beyond the parent's
    // edges, at -300 and 1000.
    parent->setContentSize(engine::Size(1000, 600));
    engine::RefPtr<TestWindow> window = makeWindow<TestWindow>();
    parent->addChild(window.get());
    struct Case {
        const char* what;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*place)(UIBaseLayer&);
        float x, y;
    };
    const Case cases[] = {
        {"centre", [](UIBaseLayer& w) { w.centerToParentWindow(); }, 350, 200},
        {"left", [](UIBaseLayer& w) { w.leftToParentWindow(false); }, 200, 200},
        {"left outside", [](UIBaseLayer& w) { w.leftToParentWindow(true); }, -300, 200},
        {"right", [](UIBaseLayer& w) { w.rightToParentWindow(false); }, 500, 200},
        {"right outside", [](UIBaseLayer& w) { w.rightToParentWindow(true); }, 1000, 200},
        {"right up", [](UIBaseLayer& w) { w.rightUpToParentWindow(); }, 700, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // No case expects -1, so a placement that forgot one coordinate would show up.
        window->setPosition(engine::Point(-1, -1));
        c.place(*window);
        EXPECT_FLOAT_EQ(window->getPosition().x, c.x);
        EXPECT_FLOAT_EQ(window->getPosition().y, c.y);
    }
    // Only computes the centre. The window itself still stands where the last case put it, at x
    // 700.
    EXPECT_FLOAT_EQ(window->getCenterToWindow().x, 350);

    // Without a parent the screen's size counts.
    window->removeFromParent();
    // Now the 1280 x 720 screen of the fixture counts: (1280 - 300) / 2 = 490 and (720 - 200) / 2
    // = 260.
    window->centerToParentWindow();
    EXPECT_FLOAT_EQ(window->getPosition().x, 490);
    EXPECT_FLOAT_EQ(window->getPosition().y, 260);
    window->rightToParentWindow(true);
    EXPECT_FLOAT_EQ(window->getPosition().x, 1280);
}

class CountingLogic : public UIBaseLogic {
public:
    // Exists to have an address that can be registered. The test runs no tick after registering
    // it, so it is not called.
    int onEvent(Events::EventInfo&) { return 1; }
};

TEST_F(UiTest, DestroyedLogicLeavesOnlyItsGameListeners) {
    auto* logic = new CountingLogic();
    // A pointer to a member of the derived class does not convert to one of the base by itself, so
    // the cast is required.
    const auto handler = static_cast<Events::EVENT_EXE>(&CountingLogic::onEvent);
    for (int id : {48, 49, 50})
        Events::EventInterface::PushCallbackEvent(id, logic, handler);
    for (int id : {10101, 10102})
        Events::EventInterface::PushCallbackEvent_Packet(id, logic, handler);
    Events::EventInterface::PushCallbackEvent_Game(0, logic, handler);
    // The test held the only reference made by new, so the logic is destroyed here. Its destructor
    // removes the ordinary and packet listeners, and what is counted afterwards is what it left
    // behind.
    logic->release();
    for (int id : {48, 49, 50})
        EXPECT_EQ(Events::EventInterface::GetCallbackEventCount(id), 0) << id;
    for (int id : {10101, 10102})
        EXPECT_EQ(Events::EventInterface::GetCallbackEventCount_Packet(id), 0) << id;
    EXPECT_EQ(Events::EventInterface::GetCallbackEventCount_Game(0), 1);
    // The game listener is the logic's own to remove; the test removes it
    // before any tick could call into the destroyed object.
    Events::EventInterface::DelCallbackEventByObject_Game(logic);
}

TEST_F(UiTest, BaseWindowReportsMissingSetUILogic) {
    engine::RefPtr<UIBaseLayer> window = UIBaseLayer::createLayer();
    ASSERT_NE(window.get(), nullptr);
    // -1 marks a window without an id. The base class has no logic to set either, and it reports
    // the call instead of failing silently.
    EXPECT_EQ(window->GetWindowID(), -1);
    window->setUILogic(nullptr);
    EXPECT_TRUE(capture.contains("not implement virtual function:setUILogic"));
}

// A window of the pattern: a title label, an icon that the layout makes of
// the wrong class, and a close button forwarded to its logic.
class BoundLogic;
// Needs BoundLogic only by name at this point, hence the forward declaration. The two static
// tables tell the base template which layout names go to which members and which buttons are
// handled.
class BoundWindow : public UILayoutWindow<BoundWindow, BoundLogic> {
public:
    static BoundWindow* create() { return engine::createNode<BoundWindow>(); }
    static const UILayoutMembers<BoundWindow>& layoutMembers();
    static const UILayoutButtons<BoundWindow>& layoutButtons();
    // Only points at the logic and takes no reference, so the caller has to keep it alive or set
    // null first.
    void setLogic(BoundLogic* logic) { m_pLogic = logic; }
    // Opens holdLogic to the tests. Unlike setLogic it keeps a reference for as long as the window
    // holds the logic.
    void holdBoundLogic(BoundLogic* logic) { holdLogic(logic); }
    UI_BUTTON_HANDLER(Close)

    engine::RefPtr<engine::LabelTTF> m_pTitle;
    // The layout gives this name to a plain node, which is no Sprite, so the member has to stay
    // null after loading.
    engine::RefPtr<engine::Sprite> m_pIcon;
};

class BoundLogic : public UIBaseLogic {
public:
    // Records sender and event in step, so the same index in both lists belongs to one click.
    void onClickButtonCallBack_Close(engine::Ref* sender, engine::ControlEvent event) {
        clicks.push_back(sender);
        events.push_back(event);
    }
    std::vector<engine::Ref*> clicks;
    std::vector<engine::ControlEvent> events;
};

// Stands after both classes because forwarding the click calls a member of BoundLogic, which must
// be complete by then.
UI_FORWARD_BUTTON(BoundWindow, Close)

const UILayoutMembers<BoundWindow>& BoundWindow::layoutMembers() {
    // Built once on first use and shared by all windows of the class, so the returned reference
    // stays valid.
    static const UILayoutMembers<BoundWindow> rows = {
        uiMember<&BoundWindow::m_pTitle>("m_pTitle"),
        uiMember<&BoundWindow::m_pIcon>("m_pIcon"),
    };
    return rows;
}

const UILayoutButtons<BoundWindow>& BoundWindow::layoutButtons() {
    static const UILayoutButtons<BoundWindow> rows = {UI_BUTTON(BoundWindow, Close)};
    return rows;
}

class BoundWindowLoader : public engine::LayerLoader {
protected:
    // Makes the root of the layout a BoundWindow, so that the layout's members and buttons are
    // offered to it.
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return BoundWindow::create(); }
};

// The order of the nodes matters: the test fetches the two buttons as children 2 and 3, after the
// title and the icon. The buttons differ in their selector, and only onClickClose: has a handler
// in the window.
const char kBoundLayout[] = R"(
node BoundWindow
  size contentSize 300 200
  node CCLabelTTF root m_pTitle
    text string "Title"
  node CCNode root m_pIcon
  node CCControlButton root m_pCloseBtn
    blockControl ccControl "onClickClose:" root 32
  node CCControlButton
    blockControl ccControl "onPressClose:" root 32
)";

TEST_F(UiTest, WindowPatternBindsMembersForwardsButtonsAndReleases) {
    const std::string path = testsupport::writeLayoutSource(temp, "package/Bound.ccbi", kBoundLayout);
    engine::AutoreleasePool::instance().drain();
    // Taken after the pool is emptied and before the logic exists. At the end the logic is still
    // alive, which accounts for the one object more.
    const std::size_t live = engine::Ref::liveCount();
    BoundLogic logic;
    {
        engine::RefPtr<UIBaseLayer> host = UIBaseLayer::createLayer();
        engine::RefPtr<BoundWindowLoader> loader = new BoundWindowLoader();
        // new starts with one reference and the RefPtr adds another; this gives up the first, so
        // the RefPtr alone owns the loader.
        loader->release();
        engine::RefPtr<engine::Node> root = host->createCCNodeWithCCBI(path, "BoundWindow", loader.get());
        auto* window = dynamic_cast<BoundWindow*>(root.get());
        ASSERT_NE(window, nullptr);
        ASSERT_NE(window->m_pTitle.get(), nullptr);
        EXPECT_EQ(window->m_pTitle->getString(), "Title");
        EXPECT_EQ(window->m_pIcon.get(), nullptr);
        EXPECT_TRUE(capture.contains("function:onAssignCCBMemberVariable"));

        window->setLogic(&logic);
        auto* close = static_cast<engine::ControlButton*>(window->getChildren()->objectAtIndex(2));
        auto* other = static_cast<engine::ControlButton*>(window->getChildren()->objectAtIndex(3));
        close->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
        // Its selector onPressClose: matches no row of the button table, so this click must not
        // reach the logic; the single entry comes from close.
        other->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
        ASSERT_EQ(logic.clicks.size(), 1u);
        EXPECT_EQ(logic.clicks[0], close);
        EXPECT_EQ(logic.events[0], engine::kControlEventTouchUpInside);
        // A window without a logic must swallow the click: no crash, and the count stays at 1.
        window->setLogic(nullptr);
        close->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
        EXPECT_EQ(logic.clicks.size(), 1u);
    }
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(engine::Ref::liveCount(), live + 1); // the logic on the stack
}

// A logic made by its owner is only pointed at (the owner often holds the
// window too); a logic the window makes itself lives as long as the window.
TEST_F(UiTest, WindowHoldsOnlyTheLogicItKeeps) {
    engine::RefPtr<BoundLogic> borrowed(new BoundLogic());
    // Gives up the reference from new, so each logic starts with a count of exactly 1 and the
    // numbers below can be absolute.
    borrowed->release();
    engine::RefPtr<BoundLogic> first(new BoundLogic());
    first->release();
    engine::RefPtr<BoundLogic> second(new BoundLogic());
    second->release();
    {
        engine::RefPtr<BoundWindow> window = BoundWindow::create();
        window->setLogic(borrowed.get());
        EXPECT_EQ(borrowed->retainCount(), 1u);

        // Takes the place of the borrowed logic and adds the window's reference, 1 to 2. The
        // borrowed one was never retained, so it must not be released here.
        window->holdBoundLogic(first.get());
        EXPECT_EQ(window->getLogic(), first.get());
        EXPECT_EQ(first->retainCount(), 2u);
        // Holding the same logic again must not add a second reference, which would never be given
        // back.
        window->holdBoundLogic(first.get());
        EXPECT_EQ(first->retainCount(), 2u);
        // The swap releases first, back to 1, and retains second, up to 2.
        window->holdBoundLogic(second.get());
        EXPECT_EQ(first->retainCount(), 1u);
        EXPECT_EQ(second->retainCount(), 2u);
        EXPECT_EQ(window->getLogic(), second.get());
    }
    engine::AutoreleasePool::instance().drain();
    // The destroyed window has given back the logic it held, and has not touched the one it only
    // pointed at.
    EXPECT_EQ(second->retainCount(), 1u);
    EXPECT_EQ(borrowed->retainCount(), 1u);
}

TEST_F(UiTest, RemoveMeCallsTheReleaseOfTheFirstMatchingRow) {
    // A class of its own, so that the row attached below matches this window and not a plain
    // TestWindow.
    class TestTradeWindow : public TestWindow {};
    UIMainLogic* hud = UIMain_0316::getInstance()->getUIMainLogic();
    // The layout files must exist before createUITrade, which builds the trade windows from them.
    testsupport::writeTradeLayouts(temp);
    hud->createUITrade();
    ASSERT_NE(hud->getUIBuyingbusiness(), nullptr);

    engine::RefPtr<TestWindow> plain = makeWindow<TestWindow>();
    // No row matches this class, so nothing in the HUD is released.
    plain->removeMe();
    EXPECT_NE(hud->getUIBuyingbusiness(), nullptr);

    ASSERT_TRUE(UIBaseLayer::hudReleaseTable().attach("UIBuyingbusiness", isKindOf<TestTradeWindow>));
    engine::RefPtr<TestTradeWindow> trade = makeWindow<TestTradeWindow>();
    // The window removed is not the one the HUD holds. Its class alone picks the row, and the
    // row's release call clears the HUD's window.
    trade->removeMe();
    EXPECT_EQ(hud->getUIBuyingbusiness(), nullptr);
}

TEST_F(UiTest, ClassRowsNotAttachedYet) {
    // The rows whose class is still to be built; attached rows leave this list.
    const std::vector<std::string> cover = CoverManager::coverClassTable().unattached();
    const std::vector<std::string> release = UIBaseLayer::hudReleaseTable().unattached();
    // The table sizes are fixed here, so adding or dropping a row means changing these numbers
    // too.
    EXPECT_EQ(CoverManager::coverClassTable().rows().size(), 156u);
    EXPECT_EQ(UIBaseLayer::hudReleaseTable().rows().size(), 21u);
    std::string listed;
    for (const std::string& name : cover)
        listed += " " + name;
    // Printed for information only: unattached rows do not fail the test.
    std::cout << "covering classes not attached (" << cover.size() << "):" << listed << "\n";
    listed.clear();
    for (const std::string& name : release)
        listed += " " + name;
    std::cout << "removeMe classes not attached (" << release.size() << "):" << listed << "\n";
    // A name without a row is refused, so a misspelt class name shows up in the return value.
    EXPECT_FALSE(CoverManager::coverClassTable().attach("NoSuchWindow", isKindOf<TestWindow>));
}

} // namespace
