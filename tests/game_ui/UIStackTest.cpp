// The UI stack: immediate placement outside the game scene, deferred stacking
// in it, the show counter as z-order and touch priorities, the pinned top
// window, renumbering and the lifetimes of deferred work.
#include "UiFixture.h"
#include "common/custom/ui/CustomMenu.h"
#include "common/custom/ui/CustomScrollView.h"
#include "common/custom/ui/DistortNode.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"

namespace {

// The tests build windows, hand them to the stack, call tick() where stacking is deferred, and
// then compare z-order, touch priority and reference counts. The show counter starts at 10 and
// goes up by one before a window takes its number, so the expected values are counted from 11. The
// base fixture purges the stack before and after a test, which is why absolute numbers can be
// used.
class UIStackTest : public UiTest {
protected:
    // Attaches the window to its parent before any stacking. The returned RefPtr is the test's own
    // reference, so the window can still be inspected after it has left the parent and the stack.
    engine::RefPtr<TestWindow> window(engine::Node* parent) {
        engine::RefPtr<TestWindow> w = makeWindow<TestWindow>();
        parent->addChild(w.get());
        return w;
    }
};

TEST_F(UIStackTest, OutsideTheGameScenePlacesAtOnceAndStacksNothing) {
    runLoginScene();
    engine::RefPtr<engine::Node> parent = engine::Node::create();
    engine::RefPtr<TestWindow> w = makeWindow<TestWindow>();
    // The window has no parent yet, so this call has to attach it as well as number it. The
    // counter goes from 10 to 11 and the window takes 11, without a tick.
    stack().addUI(parent.get(), w.get());
    EXPECT_EQ(w->getParent(), parent.get());
    EXPECT_EQ(w->getZOrder(), 11);
    EXPECT_EQ(stack().getUIArray()->count(), 0u);

    // Null arguments change nothing.
    stack().addUI(nullptr, w.get());
    stack().addUI(parent.get(), nullptr);
    // Still 11: the two calls with a null argument used up no number.
    EXPECT_EQ(stack().getTouchAndShowPriority(), 11);
}

TEST_F(UIStackTest, GameSceneStacksAtTheNextTickInCallOrder) {
    UIMain_0316* hud = runGameScene();
    engine::RefPtr<TestWindow> a = window(hud);
    engine::RefPtr<TestWindow> b = window(hud);
    stack().addUI(hud, a.get());
    stack().addUI(hud, b.get());
    // The z-order is still the 0 left by addChild, which shows that addUI has only queued the work
    // so far.
    EXPECT_EQ(a->getZOrder(), 0);
    EXPECT_EQ(stack().getUIArray()->count(), 0u);
    tick();
    EXPECT_EQ(a->getZOrder(), 11);
    EXPECT_EQ(b->getZOrder(), 12);
    ASSERT_EQ(stack().getUIArray()->count(), 2u);

    // A again: one entry, on top.
    stack().addUI(hud, a.get());
    tick();
    EXPECT_EQ(stack().getUIArray()->count(), 2u);
    // The counter stood at 12 after b, so stacking a again gives it 13 while its old entry is
    // replaced. The touch priority is the same number negated.
    EXPECT_EQ(a->getZOrder(), 13);
    EXPECT_GT(a->getZOrder(), b->getZOrder());
    EXPECT_EQ(a->getTouchPriority(), -13);
}

TEST_F(UIStackTest, PinnedWindowStaysAboveLaterWindows) {
    UIMain_0316* hud = runGameScene();
    engine::RefPtr<TestWindow> pinned = window(hud);
    engine::RefPtr<TestWindow> w = window(hud);
    stack().addUITop(hud, pinned.get(), true);
    tick();
    // The pinned window is already stacked when w arrives, so w has to be slipped in beneath it.
    // The checks below compare the two windows with each other rather than with fixed numbers.
    stack().addUI(hud, w.get());
    tick();
    ASSERT_EQ(stack().getUIArray()->count(), 2u);
    EXPECT_EQ(stack().getUIArray()->objectAtIndex(0), w.get());
    EXPECT_EQ(stack().getUIArray()->objectAtIndex(1), pinned.get());
    EXPECT_EQ(pinned->getZOrder(), w->getZOrder() + 1);
    EXPECT_LT(pinned->getTouchPriority(), w->getTouchPriority());

    // Clearing the pin through another window.
    stack().removeUITop(w.get(), false, true);
    EXPECT_EQ(stack().getTopUI(), nullptr);
    EXPECT_FALSE(stacked(w.get()));
    stack().addUITop(hud, pinned.get(), true);
    // No tick runs between the pinning and this removal, so the pin has to go without waiting for
    // the queued stacking.
    stack().removeUI(pinned.get(), false);
    EXPECT_EQ(stack().getTopUI(), nullptr);
}

TEST_F(UIStackTest, TouchPrioritiesFollowTheCounter) {
    runLoginScene();
    engine::RefPtr<engine::Node> parent = engine::Node::create();
    engine::RefPtr<TestWindow> w = makeWindow<TestWindow>();
    engine::ControlButton* button = engine::ControlButton::create();
    engine::ScrollView* view = engine::ScrollView::create();
    CustomScrollView* own = CustomScrollView::create();
    engine::ControlButton* inner = engine::ControlButton::create();
    engine::Node* plain = engine::Node::create();
    DistortNode* tab = DistortNode::create();
    w->addChild(button);
    w->addChild(view);
    w->addChild(own);
    // The chain window, scroll view, container, plain node, button checks that the walk goes
    // through nodes that take no touches themselves and reaches the controls below them.
    view->getContainer()->addChild(plain);
    plain->addChild(inner);
    plain->addChild(tab);
    // With the counter at 24 the window takes 25 and touch priority -25. Scroll views and the
    // DistortNode get the same -25, while buttons get -24, one step behind.
    stack().setTouchAndShowPriority(24);
    stack().addUI(parent.get(), w.get());
    EXPECT_EQ(w->getZOrder(), 25);
    EXPECT_EQ(w->getTouchPriority(), -25);
    EXPECT_EQ(button->getTouchPriority(), -24);
    EXPECT_EQ(view->getTouchPriority(), -25);
    EXPECT_EQ(own->getTouchPriority(), -25);
    EXPECT_EQ(inner->getTouchPriority(), -24);
    EXPECT_EQ(tab->getTouchPriority(), -25);
    // False means that the node was given no priority: a plain node has none to set, and null is
    // accepted and refused the same way.
    EXPECT_FALSE(stack().setNodeTouchPriority(plain));
    EXPECT_FALSE(stack().setNodeTouchPriority(nullptr));

    // Direct layer children only.
    w->setBTouchPriority(-7);
    EXPECT_EQ(button->getTouchPriority(), -7);
    EXPECT_EQ(view->getTouchPriority(), -7);
    EXPECT_EQ(inner->getTouchPriority(), -24);
}

TEST_F(UIStackTest, PastTheLimitTheStackIsRenumbered) {
    UIMain_0316* hud = runGameScene();
    engine::RefPtr<TestWindow> a = window(hud), b = window(hud), c = window(hud);
    for (TestWindow* w : {a.get(), b.get(), c.get()})
        stack().addUI(hud, w);
    tick();
    // Puts the counter at its limit, so that stacking d is the step that goes past it and triggers
    // the renumbering.
    stack().setTouchAndShowPriority(UIManager::kMaxShowPriority);
    engine::RefPtr<TestWindow> d = window(hud);
    stack().addUI(hud, d.get());
    tick();
    // Numbering restarts at 10 in stack order. Here a window takes the counter's value before the
    // step, so d gets z-order 13 and the counter then moves to 14.
    EXPECT_EQ(a->getZOrder(), 10);
    EXPECT_EQ(b->getZOrder(), 11);
    EXPECT_EQ(c->getZOrder(), 12);
    EXPECT_EQ(d->getZOrder(), 13);
    // Each renumbered window's touches follow the counter after its own step.
    EXPECT_EQ(d->getTouchPriority(), -14);
    EXPECT_EQ(stack().getTouchAndShowPriority(), 14);
}

TEST_F(UIStackTest, DeferredStackingHoldsParentAndNodeOnceUntilItsTick) {
    UIMain_0316* hud = runGameScene();
    engine::RefPtr<TestWindow> w = window(hud);
    // Both counts are taken as baselines after the window is attached, so the checks measure only
    // what the stack adds, whatever else holds the objects.
    const unsigned int node = w->retainCount();
    const unsigned int parent = hud->retainCount();
    stack().addUI(hud, w.get());
    EXPECT_EQ(w->retainCount(), node + 1);
    EXPECT_EQ(hud->retainCount(), parent + 1);
    tick();
    // Afterwards only the stack itself holds the window.
    ASSERT_TRUE(stacked(w.get()));
    EXPECT_EQ(w->retainCount(), node + 1);
    // The parent is needed only until the stacking has run, so its extra reference is dropped with
    // the queued work, while the window's passes to the stack array.
    EXPECT_EQ(hud->retainCount(), parent);
    stack().removeUI(w.get(), false);
    EXPECT_EQ(w->retainCount(), node);
}

TEST_F(UIStackTest, NodeReleasedByAllBeforeTheTickIsSkipped) {
    UIMain_0316* hud = runGameScene();
    // Creates the manager before the baseline is taken. Otherwise objects made on first use could
    // be counted as leaks.
    stack();
    engine::AutoreleasePool::instance().drain();
    const std::size_t live = engine::Ref::liveCount();
    {
        engine::RefPtr<TestWindow> w = makeWindow<TestWindow>();
        stack().addUI(hud, w.get());
    }
    // The test's RefPtr is gone and the pool is emptied, so the queued stacking is the last holder
    // of the window when the tick comes.
    engine::AutoreleasePool::instance().drain();
    tick();
    EXPECT_EQ(engine::Ref::liveCount(), live);
    EXPECT_EQ(stack().getUIArray()->count(), 0u);
    // The counter is still at its start value, so a skipped window does not use up a number
    // either.
    EXPECT_EQ(stack().getTouchAndShowPriority(), 10);
}

TEST_F(UIStackTest, PurgeWithPendingStackingCallsNothingAndLeaksNothing) {
    UIMain_0316* hud = runGameScene();
    engine::RefPtr<TestWindow> w = makeWindow<TestWindow>();
    const unsigned int count = w->retainCount();
    stack().addUI(hud, w.get());
    EXPECT_EQ(w->retainCount(), count + 1);
    // The purge has to give back the reference held by the queued stacking at once; the count is
    // checked before any tick.
    UIManager::purgeSharedUIManager();
    EXPECT_EQ(w->retainCount(), count);
    // Ticks after the purge would run a callback that had stayed registered. The window never had
    // a parent, so a null parent below shows that nothing placed it.
    tick();
    tick();
    EXPECT_EQ(w->getParent(), nullptr);
    // A new stack starts from the beginning.
    EXPECT_EQ(stack().getTouchAndShowPriority(), 10);
    EXPECT_EQ(stack().getUIArray()->count(), 0u);
}

// A window closes by leaving its parent (whatever path detaches it) or by hiding; either way nothing of it
// stays on the stack: neither the window, nor a part of it stacked on its own, nor the pin, nor a stacking
// that had not run yet.
TEST_F(UIStackTest, AWindowThatClosesLeavesNothingOfItOnTheStack) {
    UIMain_0316* hud = runGameScene();
    engine::RefPtr<TestWindow> detached = window(hud);
    engine::RefPtr<TestWindow> part = makeWindow<TestWindow>();
    // The part is a child of the window but is stacked as an entry of its own, so it has to be
    // found through the node tree when the window goes.
    detached->addChild(part.get());
    // Taken while the HUD holds the window and before the stack does. After the detach both the
    // HUD's and the stack's references must be gone, which leaves one less than this.
    const unsigned int held = detached->retainCount();
    stack().addUITop(hud, detached.get(), true);
    stack().addUI(detached.get(), part.get());
    tick();
    ASSERT_TRUE(stacked(detached.get()) && stacked(part.get()));
    detached->removeFromParent();
    EXPECT_FALSE(stacked(detached.get()));
    EXPECT_FALSE(stacked(part.get()));
    EXPECT_EQ(stack().getTopUI(), nullptr);
    EXPECT_EQ(detached->retainCount(), held - 1) << "only the test holds the window now";

    // Taken out before its stacking ran: the tick neither puts it back nor stacks it.
    engine::RefPtr<TestWindow> early = window(hud);
    stack().addUI(hud, early.get());
    // The window leaves the very parent that its queued stacking names, and that cancels the
    // stacking.
    early->removeFromParent();
    tick();
    EXPECT_EQ(early->getParent(), nullptr);
    EXPECT_FALSE(stacked(early.get()));
    // Stacked again under another parent it was moved to, it is.
    engine::RefPtr<TestWindow> moved = window(hud);
    engine::RefPtr<engine::Node> other = engine::Node::create();
    hud->addChild(other.get());
    stack().addUI(other.get(), moved.get());
    // The queued stacking names other, while the window leaves the HUD. This detach is part of a
    // move, so the request stays valid and the tick attaches the window to other.
    moved->removeFromParent();
    tick();
    EXPECT_EQ(moved->getParent(), other.get());
    EXPECT_TRUE(stacked(moved.get()));

    // Hidden, the window stays in its parent and leaves the stack with its parts.
    engine::RefPtr<TestWindow> hidden = window(hud);
    engine::RefPtr<TestWindow> list = makeWindow<TestWindow>();
    hidden->addChild(list.get());
    stack().addUI(hud, hidden.get());
    stack().addUI(hidden.get(), list.get());
    tick();
    setIsClickAndVisible(hidden.get(), false, true);
    EXPECT_EQ(hidden->getParent(), hud);
    EXPECT_FALSE(stacked(hidden.get()));
    EXPECT_FALSE(stacked(list.get()));
}

// A menu of the layouts that notes when it registers for touches.
class NotedMenu : public CustomMenu {
public:
    // The name and the list are set only after createNode returns, so the menu has no list to
    // write to while it is being created.
    static NotedMenu* make(const std::string& name, std::vector<std::string>* order) {
        NotedMenu* menu = engine::createNode<NotedMenu>();
        menu->m_name = name;
        menu->m_order = order;
        return menu;
    }
    void registerWithTouchDispatcher() override {
        // The real registration must still happen, because the test looks the menus up in the
        // dispatcher afterwards.
        CustomMenu::registerWithTouchDispatcher();
        if (m_order)
            m_order->push_back(m_name);
    }

private:
    std::string m_name;
    // Borrowed, not owned: the list has to outlive any registration of the menu.
    std::vector<std::string>* m_order = nullptr;
};

TEST_F(UIStackTest, TouchManagerReRegistersTouchEnabledMenusChildrenFirst) {
    runLoginScene();
    std::vector<std::string> order;
    engine::Node* running = engine::Director::getInstance()->getRunningScene();
    NotedMenu* outer = NotedMenu::make("outer", &order);
    NotedMenu* inner = NotedMenu::make("inner", &order);
    NotedMenu* idle = NotedMenu::make("idle", &order);
    engine::Menu* plain = engine::Menu::create();
    outer->addChild(inner);
    outer->addChild(idle);
    outer->addChild(plain);
    running->addChild(outer);
    // Switched off only after the tree is in the running scene, so idle stands for a menu that
    // lost its touches rather than one that never entered.
    idle->setTouchEnabled(false);
    EXPECT_TRUE(UITouchManager::isUpdateTouchDispatcher(outer));
    EXPECT_TRUE(UITouchManager::isUpdateTouchDispatcher(inner));
    EXPECT_FALSE(UITouchManager::isUpdateTouchDispatcher(idle)) << "touches off";
    EXPECT_FALSE(UITouchManager::isUpdateTouchDispatcher(plain)) << "not a layout menu";

    // Drops the names noted while the menus entered the scene, so that only the re-registration is
    // compared.
    order.clear();
    UITouchManager::updateTouchDispatcher(outer, true);
    EXPECT_EQ(order, (std::vector<std::string>{"inner", "outer"}));
    // The noted order alone would not show that the menus ended up registered, so the dispatcher
    // is asked for each layout menu.
    engine::TouchDispatcher* dispatcher = engine::Director::getInstance()->getTouchDispatcher();
    EXPECT_NE(dispatcher->findHandler<engine::TargetedTouchDelegate>(outer), nullptr);
    EXPECT_NE(dispatcher->findHandler<engine::TargetedTouchDelegate>(inner), nullptr);
    EXPECT_EQ(dispatcher->findHandler<engine::TargetedTouchDelegate>(idle), nullptr);

    order.clear();
    UITouchManager::updateTouchDispatcher(outer, false);
    EXPECT_TRUE(order.empty()) << "switching off re-registers nothing";
    EXPECT_NE(dispatcher->findHandler<engine::TargetedTouchDelegate>(outer), nullptr);
}

} // namespace
