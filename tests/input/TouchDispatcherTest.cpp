#include <gtest/gtest.h>

#include "InputFixture.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/GLView.h"

using engine::Point;
using engine::RefPtr;
using inputtest::dispatcher;
using inputtest::events;
using inputtest::Probe;
using Lines = std::vector<std::string>;

namespace {

class TouchDispatcherTest : public inputtest::InputTest {
protected:
    // Registered in order; the dispatcher keeps them alive.
    Probe* add(const std::string& name, bool targeted, int priority, bool swallows, bool claims) {
        RefPtr<Probe> probe(Probe::make(name, claims));
        probe->release();
        if (targeted)
            dispatcher()->addTargetedDelegate(probe.get(), priority, swallows);
        else
            dispatcher()->addStandardDelegate(probe.get(), priority);
        return probe.get();
    }
    static void press() {
        testsupport::touchBegan(0, Point(10, 10));
        testsupport::touchMoved(0, Point(12, 10));
        testsupport::touchEnded(0, Point(12, 10));
    }
};

TEST_F(TouchDispatcherTest, OrderClaimsAndSwallowing) {
    struct Spec {
        std::string name;
        bool targeted;
        int priority;
        bool swallows;
        bool claims;
    };
    struct Case {
        const char* title;
        std::vector<Spec> handlers; // in registration order
        Lines expected;             // one touch: began, moved, ended
    };
    const std::vector<Case> cases = {
        {"lower numbers are asked first",
         {{"A", true, 5, true, false}, {"B", true, -5, true, false}, {"C", true, 0, true, false}},
         {"B:began#0", "C:began#0", "A:began#0"}},
        {"equal priorities: the newest first",
         {{"A", true, 0, true, false}, {"B", true, 0, true, false}, {"C", true, 0, true, false}},
         {"C:began#0", "B:began#0", "A:began#0"}},
        {"targeted before standard, whatever the priority",
         {{"S", false, -100, false, false}, {"T", true, 100, true, false}},
         {"T:began#0", "S:touchesBegan[0]", "S:touchesMoved[0]", "S:touchesEnded[0]"}},
        {"a swallowing claimer hides the touch from every later handler",
         {{"A", true, -1, true, true}, {"B", true, 0, true, true}, {"S", false, -100, false, false}},
         {"A:began#0", "A:moved#0", "A:ended#0"}},
        {"a non-swallowing claimer lets later handlers claim too",
         {{"A", true, -1, false, true}, {"B", true, 0, true, true}, {"S", false, 0, false, false}},
         {"A:began#0", "B:began#0", "A:moved#0", "B:moved#0", "A:ended#0", "B:ended#0"}},
        {"a non-swallowed touch reaches the standard handlers",
         {{"A", true, -1, false, true}, {"S", false, 0, false, false}},
         {"A:began#0", "S:touchesBegan[0]", "A:moved#0", "S:touchesMoved[0]", "A:ended#0",
          "S:touchesEnded[0]"}},
        {"moved and ended reach only the claimers",
         {{"A", true, -1, true, false}, {"B", true, 0, true, true}, {"C", true, 1, true, true}},
         {"A:began#0", "B:began#0", "B:moved#0", "B:ended#0"}},
        {"standard handlers by priority, the newest of equals first",
         {{"S1", false, 0, false, false}, {"S2", false, -1, false, false}, {"S3", false, 0, false, false}},
         {"S2:touchesBegan[0]", "S3:touchesBegan[0]", "S1:touchesBegan[0]", "S2:touchesMoved[0]",
          "S3:touchesMoved[0]", "S1:touchesMoved[0]", "S2:touchesEnded[0]", "S3:touchesEnded[0]",
          "S1:touchesEnded[0]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        dispatcher()->removeAllDelegates();
        events().clear();
        for (const Spec& s : c.handlers)
            add(s.name, s.targeted, s.priority, s.swallows, s.claims);
        press();
        EXPECT_EQ(events(), c.expected);
    }
}

// A shared-claim filter decides who else is offered a touch that a handler claimed without swallowing it;
// a touch nobody claimed yet, and one claimed by a swallowing handler, go on as without it.
TEST_F(TouchDispatcherTest, ASharedClaimFilterNarrowsWhoElseIsOfferedAClaimedTouch) {
    static engine::TargetedTouchDelegate* s_sameWindow = nullptr;
    Probe* other = add("other", true, 1, true, true);
    Probe* same = add("same", true, 0, true, true);
    Probe* list = add("list", true, -1, false, true);
    s_sameWindow = same;
    dispatcher()->setSharedClaimFilter(
        [](engine::TargetedTouchDelegate*, engine::TargetedTouchDelegate* next) {
            return next == s_sameWindow;
        });
    press();
    EXPECT_EQ(events(), (Lines{"list:began#0", "same:began#0", "list:moved#0", "same:moved#0", "list:ended#0",
                               "same:ended#0"}));
    // Unclaimed, the touch is offered to each in turn.
    events().clear();
    list->claims = [](engine::Touch*) { return false; };
    same->claims = [](engine::Touch*) { return false; };
    press();
    EXPECT_EQ(events(),
              (Lines{"list:began#0", "same:began#0", "other:began#0", "other:moved#0", "other:ended#0"}));
    dispatcher()->setSharedClaimFilter(nullptr);
    (void)other;
}

// A handler asked after a non-swallowing claimer can tell, in its began, that
// the touch is taken; the claim ends with the touch, so the next is free.
TEST_F(TouchDispatcherTest, ALaterHandlerSeesTheClaimOfAnEarlierOne) {
    Probe* later = add("later", true, 3, true, false);
    std::vector<bool> seen;
    later->onBegan = [&seen](engine::Touch* t) { seen.push_back(dispatcher()->isClaimed(t)); };
    Probe* control = add("control", true, -5, false, true);
    press();
    control->claims = [](engine::Touch*) { return false; };
    press();
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(TouchDispatcherTest, RegistrationHoldsTheDelegateAndRegisteringAgainChangesNothing) {
    bool destroyed = false;
    Probe* a = add("A", true, 0, true, true);
    a->destroyed = &destroyed;
    dispatcher()->addTargetedDelegate(a, 7, false);
    dispatcher()->addStandardDelegate(a, -7);
    ASSERT_EQ(testsupport::touchHandlers().size(), 1u);
    EXPECT_EQ(testsupport::touchHandlers()[0].priority, 0);
    EXPECT_TRUE(testsupport::touchHandlers()[0].swallows);
    EXPECT_EQ(dispatcher()->findHandler(a), dispatcher()->getTargetedHandlers()->objectAtIndex(0));

    // Either interface of the object names the same registration.
    dispatcher()->removeDelegate(static_cast<engine::StandardTouchDelegate*>(a));
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(testsupport::touchHandlers().empty());
}

TEST_F(TouchDispatcherTest, DelegateRemovingItselfInItsOwnHandlerLivesUntilTheDispatchEnds) {
    bool destroyed = false;
    Probe* a = add("A", true, 0, true, true);
    Probe* b = add("B", true, 0, true, false); // asked first
    a->destroyed = &destroyed;
    a->onEnded = [a, &destroyed](engine::Touch*) {
        dispatcher()->removeDelegate(a);
        EXPECT_FALSE(destroyed);
        EXPECT_EQ(a->name, "A"); // still a whole object
    };
    b->onBegan = [b](engine::Touch*) { dispatcher()->removeDelegate(b); };

    press();
    EXPECT_EQ(events(), (Lines{"B:began#0", "A:began#0", "A:moved#0", "A:ended#0"}));
    EXPECT_TRUE(destroyed);
    events().clear();
    press();
    EXPECT_TRUE(events().empty());
    EXPECT_TRUE(testsupport::touchHandlers().empty());
}

TEST_F(TouchDispatcherTest, ListStandsStillDuringADispatch) {
    Probe* a = add("A", true, 0, false, true);
    Probe* b = add("B", true, -1, false, false);
    b->onBegan = [a](engine::Touch*) {
        // Removed now, asked all the same in this dispatch.
        dispatcher()->removeDelegate(a);
        // Added now, first asked at the next touch.
        RefPtr<Probe> c(Probe::make("C"));
        c->release();
        dispatcher()->addTargetedDelegate(c.get(), -10, true);
        EXPECT_EQ(dispatcher()->getHandlersToAdd()->count(), 1u);
        EXPECT_TRUE(dispatcher()->isDispatching());
    };
    testsupport::touchBegan(0, Point(5, 5));
    EXPECT_EQ(events(), (Lines{"B:began#0", "A:began#0"}));
    EXPECT_EQ(dispatcher()->getHandlersToAdd()->count(), 0u);

    // The removed claimer gets nothing more of its touch; the new one is asked first next time.
    events().clear();
    b->onBegan = nullptr;
    testsupport::touchEnded(0, Point(5, 5));
    testsupport::tap(Point(5, 5), 1);
    EXPECT_EQ(events(), (Lines{"C:began#1", "B:began#1"}));
}

TEST_F(TouchDispatcherTest, ChangesDuringADispatchApplyTheirNetEffect) {
    Probe* host = add("H", true, 0, true, false);
    Probe* x = add("X", true, 5, true, false);
    RefPtr<Probe> held(Probe::make("Y"));
    held->release();
    Probe* y = held.get();
    host->onBegan = [host, x, y](engine::Touch*) {
        // Off then on: once, at the new priority.
        dispatcher()->removeDelegate(x);
        dispatcher()->addTargetedDelegate(x, -3, false);
        // On then off: not at all.
        dispatcher()->addStandardDelegate(y, 0);
        dispatcher()->removeDelegate(y);
        // Registering the host again changes nothing.
        dispatcher()->addTargetedDelegate(host, 9, false);
    };
    testsupport::tap(Point(1, 1));
    auto handlers = testsupport::touchHandlers();
    ASSERT_EQ(handlers.size(), 2u);
    EXPECT_EQ(handlers[0].delegate, static_cast<const void*>(x));
    EXPECT_EQ(handlers[0].priority, -3);
    EXPECT_FALSE(handlers[0].swallows);
    EXPECT_EQ(handlers[1].delegate, static_cast<const void*>(host));
    EXPECT_EQ(y->retainCount(), 1u);
}

// Re-queues a registration so that it is inserted again, ahead of its equals, at the next dispatch.
class RequeuingDispatcher : public engine::TouchDispatcher {
public:
    void requeue(Probe* delegate) {
        RefPtr<engine::TouchHandler> handler(findHandler(delegate));
        if (!handler)
            return;
        removeDelegate(delegate);
        if (!getHandlersToAdd()->containsObject(handler.get()))
            getHandlersToAdd()->addObject(handler.get());
    }
};

TEST_F(TouchDispatcherTest, SubclassSeesTheListsAndItsWaitingHandlersJoinAtTheNextDispatch) {
    RefPtr<RequeuingDispatcher> own(new RequeuingDispatcher());
    own->release();
    RefPtr<Probe> a(Probe::make("A")), b(Probe::make("B"));
    a->release();
    b->release();
    own->addTargetedDelegate(a.get(), 0, true);
    own->addTargetedDelegate(b.get(), 0, true);
    own->requeue(a.get());
    own->requeue(a.get()); // already waiting: once
    own->requeue(nullptr);
    EXPECT_EQ(own->getTargetedHandlers()->count(), 1u);
    EXPECT_EQ(own->getHandlersToAdd()->count(), 1u);

    RefPtr<engine::Touch> touch(new engine::Touch());
    touch->release();
    touch->setTouchInfo(0, 1, 1);
    engine::TouchSet set({touch.get()});
    own->touchesBegan(&set, nullptr);
    EXPECT_EQ(events(), (Lines{"A:began#0", "B:began#0"}));
    EXPECT_EQ(own->getHandlersToAdd()->count(), 0u);
}

TEST_F(TouchDispatcherTest, TwoTouchesAtOnce) {
    // L claims touches on the left half and swallows them; R claims any and lets them go on.
    Probe* r = add("R", true, 0, false, true);
    Probe* l = add("L", true, -1, true, true);
    add("S", false, 0, false, false);
    l->claims = [](engine::Touch* t) { return t->getLocation().x < 480; };
    (void)r;

    testsupport::touchesBegan({{1, Point(100, 100)}, {2, Point(700, 100)}});
    EXPECT_EQ(events(), (Lines{"L:began#1", "L:began#2", "R:began#2", "S:touchesBegan[2]"}));
    EXPECT_EQ(engine::GLView::sharedOpenGLView()->getActiveTouchCount(), 2u);

    events().clear();
    testsupport::touchesMoved({{1, Point(110, 100)}, {2, Point(710, 100)}});
    EXPECT_EQ(events(), (Lines{"L:moved#1", "R:moved#2", "S:touchesMoved[2]"}));

    events().clear();
    testsupport::touchEnded(1, Point(110, 100));
    testsupport::touchMoved(2, Point(720, 120));
    testsupport::touchCancelled(2, Point(720, 120));
    EXPECT_EQ(events(), (Lines{"L:ended#1", "R:moved#2", "S:touchesMoved[2]", "R:cancelled#2",
                               "S:touchesCancelled[2]"}));
    EXPECT_EQ(engine::GLView::sharedOpenGLView()->getActiveTouchCount(), 0u);

    // Ids that are not down are left out; an id down already does not begin again.
    events().clear();
    testsupport::touchMoved(1, Point(0, 0));
    testsupport::touchesBegan({{3, Point(700, 1)}, {3, Point(700, 2)}});
    EXPECT_EQ(events(), (Lines{"L:began#3", "R:began#3", "S:touchesBegan[3]"}));
}

TEST_F(TouchDispatcherTest, FramePixelsMapToDesignPointsUnderTheNoBorderPolicy) {
    engine::GLView* view = engine::GLView::sharedOpenGLView();
    view->setFrameSize(2400, 1080);
    view->setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::NoBorder);
    // Scale 1.875 on both axes: the design height overflows the frame by 144 points, cut evenly.
    std::vector<Point> seen, inView, start;
    Probe* p = add("P", true, 0, true, true);
    p->onBegan = [&](engine::Touch* t) {
        seen.push_back(t->getLocation());
        inView.push_back(t->getLocationInView());
    };
    p->onEnded = [&](engine::Touch* t) {
        seen.push_back(t->getLocation());
        seen.push_back(t->getPreviousLocation());
        start.push_back(t->getStartLocation());
    };
    struct Case {
        Point pixels, design;
    };
    const std::vector<Case> cases = {
        {{1200, 540}, {640, 360}}, // centre
        {{0, 0}, {0, 648}},        // top-left of the frame: top of the visible area
        {{2400, 1080}, {1280, 72}},
        {{375, 135}, {200, 576}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pixels.x << "," << c.pixels.y);
        seen.clear();
        inView.clear();
        start.clear();
        testsupport::touchesBeganInView({{4, c.pixels}});
        testsupport::touchesEndedInView({{4, c.pixels + Point(18.75f, 0)}});
        ASSERT_EQ(seen.size(), 3u);
        EXPECT_NEAR(seen[0].x, c.design.x, 1e-3);
        EXPECT_NEAR(seen[0].y, c.design.y, 1e-3);
        EXPECT_EQ(inView[0], c.pixels);
        EXPECT_NEAR(seen[1].x, c.design.x + 10, 1e-3); // y up: 18.75 pixels are 10 points
        EXPECT_NEAR(seen[2].x, c.design.x, 1e-3);
        EXPECT_NEAR(start[0].y, c.design.y, 1e-3);
    }
    // Design points injected go through the same mapping and come back unchanged.
    seen.clear();
    testsupport::tap(Point(333, 444), 5);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[0].x, 333, 1e-3);
    EXPECT_NEAR(seen[0].y, 444, 1e-3);
}

} // namespace
