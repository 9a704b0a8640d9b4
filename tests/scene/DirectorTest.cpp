/*
 * Checks what one director frame does and in which order, along with scene changes, stopping and
 * ending, the view's coordinate mapping, the application hooks and the reset. Scenes, renderers
 * and an autoreleased object append words to the shared g_events, and a test compares the whole
 * list, so both order and absence are checked. Scene changes and the end request wait for a frame,
 * so most tests call stepper.step() before they look at the result. The stepper supplies the
 * delta, except in the test of the real clock.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Touch.h"
#include "support/EngineReset.h"
#include "support/FrameStepper.h"

using engine::Director;
using engine::Point;
using engine::Size;

namespace {

// Destructors write here too, so an object left over from setup or from an earlier frame can add
// words. Tests clear the list just before the part they measure.
std::vector<std::string> g_events;

// Each hook logs before it calls the base, so the scene's own word comes ahead of anything the
// base call sets off.
class RecScene : public engine::Scene {
public:
    static RecScene* make(const std::string& name) {
        RecScene* s = engine::createNode<RecScene>();
        s->name = name;
        return s;
    }
    void onEnter() override {
        g_events.push_back(name + ".enter");
        Scene::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        g_events.push_back(name + ".entered");
        Scene::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        g_events.push_back(name + ".exitStart");
        Scene::onExitTransitionDidStart();
    }
    void onExit() override {
        g_events.push_back(name + ".exit");
        Scene::onExit();
    }
    void cleanup() override {
        g_events.push_back(name + ".cleanup");
        Scene::cleanup();
    }
    // Members are destroyed after this body has run, so name is still valid here.
    ~RecScene() override { g_events.push_back(name + ".destroyed"); }
    std::string name;
};

// Autoreleased by a test, it marks in the list the moment the pool is drained.
class Noisy : public engine::Ref {
public:
    ~Noisy() override { g_events.push_back("pool"); }
};

// Logs one word for each node handed to the back end, so the number of draws is the number of
// nodes visited.
class DrawLog : public engine::Renderer {
public:
    void drawNode(engine::Node*, const engine::AffineTransform&) override { g_events.push_back("draw"); }
};

class DirectorTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Cleared after the base setup, so that nothing logged while the engine is being set up
        // counts for the test.
        g_events.clear();
        useWindow(480, 320);
    }
    Director* director() { return Director::getInstance(); }
    testsupport::FrameStepper stepper;
};

TEST_F(DirectorTest, OneFrameRunsItsStepsInOrder) {
    engine::RefPtr<engine::Node> timerOwner(engine::Node::create());
    // The node has no parent, so it is entered by hand; otherwise its timer would not run. The
    // matching onExit() at the end of the test undoes this.
    timerOwner->onEnter();
    timerOwner->scheduleOnce([](float) { g_events.push_back("tick"); }, "t", 0);
    director()->setRenderer(std::make_shared<DrawLog>());
    director()->runWithScene(RecScene::make("s"));
    engine::Scheduler::post([] { g_events.push_back("post"); });
    (new Noisy)->autorelease();
    EXPECT_EQ(director()->getRunningScene(), nullptr); // the scene enters at the scene step
    stepper.step(0.016f);
    // Posted functions run first, then timers, then the scene change, then drawing, and the pool
    // is drained last. A scene set during a tick is therefore entered and drawn in that same
    // frame.
    EXPECT_EQ(g_events, (std::vector<std::string>{"post", "tick", "s.enter", "s.entered", "draw", "pool"}));
    EXPECT_EQ(director()->getTotalFrames(), 1u);
    EXPECT_FLOAT_EQ(director()->getDeltaTime(), 0.016f);
    timerOwner->onExit();
}

// The base class logs the nodes, this one the frame around them, so a list shows whether a draw
// fell between begin and end.
class FrameLog : public DrawLog {
public:
    void beginFrame() override { g_events.push_back("begin"); }
    void endFrame() override { g_events.push_back("end"); }
    void frameNotDrawn() override { g_events.push_back("not drawn"); }
};

// A frame that is not drawn runs its steps and its visit as a drawn one does (the visit sorts children);
// only the back end sees nothing of it.
TEST_F(DirectorTest, AFrameNotDrawnRunsAndVisitsAsADrawnOneWithNothingForTheBackEnd) {
    director()->setRenderer(std::make_shared<FrameLog>());
    RecScene* scene = RecScene::make("s");
    engine::Node* back = engine::Node::create();
    engine::Node* front = engine::Node::create();
    // Added in the wrong order on purpose: front has order 2 and comes first, so finding back at
    // index 0 proves that a sort took place.
    scene->addChild(front, 2);
    scene->addChild(back, 1);
    director()->runWithScene(scene);
    director()->setDrawing(false);
    EXPECT_FALSE(director()->isDrawing());
    engine::Scheduler::post([] { g_events.push_back("post"); });
    stepper.step(0.016f);
    // A single "not drawn" stands where begin, the draws and end would be; the steps before it are
    // the same as in a drawn frame.
    EXPECT_EQ(g_events, (std::vector<std::string>{"post", "s.enter", "s.entered", "not drawn"}));
    EXPECT_EQ(scene->getChildAt(0), back) << "the visit sorted the children";
    EXPECT_EQ(director()->getTotalFrames(), 1u);

    g_events.clear();
    director()->setDrawing(true);
    stepper.step(0.016f);
    // Three draws: the scene itself and its two children.
    EXPECT_EQ(g_events, (std::vector<std::string>{"begin", "draw", "draw", "draw", "end"}));
    director()->reset();
    EXPECT_TRUE(director()->isDrawing());
}

// A replacement asked for during a tick must not pull the running scene away from under the code
// that is still using it.
TEST_F(DirectorTest, ReplaceSceneAppliesAtTheSceneStepWithTheHooksInOrder) {
    director()->runWithScene(RecScene::make("old"));
    stepper.step(0);
    g_events.clear();
    engine::Scene* old = director()->getRunningScene();
    engine::Scene* seenInTick = nullptr;
    old->scheduleOnce(
        [&](float) {
            director()->replaceScene(RecScene::make("skipped"));
            director()->replaceScene(RecScene::make("new")); // the last wins
            seenInTick = director()->getRunningScene();
        },
        "swap", 0);
    stepper.step(0.016f);
    EXPECT_EQ(seenInTick, old);
    // The old scene goes through all its exit hooks and is destroyed before the new one enters.
    // "skipped" never enters. Its pending reference is gone by then, but the pool holds it until
    // the end of the frame, so its word comes last.
    EXPECT_EQ(g_events, (std::vector<std::string>{"old.exitStart", "old.exit", "old.cleanup", "old.destroyed",
                                                  "new.enter", "new.entered", "skipped.destroyed"}));
    EXPECT_EQ(static_cast<RecScene*>(director()->getRunningScene())->name, "new");
    EXPECT_TRUE(director()->getRunningScene()->isRunning());
}

TEST_F(DirectorTest, ReplacingTheRunningSceneWithItselfReentersItAndKeepsItsOneReference) {
    director()->runWithScene(RecScene::make("same"));
    stepper.step(0);
    engine::Scene* same = director()->getRunningScene();
    g_events.clear();
    director()->replaceScene(same);
    // The pending slot holds a reference of its own, which keeps the scene alive when the running
    // slot lets go of it during the swap.
    EXPECT_EQ(same->retainCount(), 2u); // running and pending
    stepper.step(0.016f);
    EXPECT_EQ(g_events, (std::vector<std::string>{"same.exitStart", "same.exit", "same.cleanup", "same.enter",
                                                  "same.entered"}));
    EXPECT_EQ(director()->getRunningScene(), same);
    EXPECT_EQ(director()->getPendingScene(), nullptr);
    // Back to one reference: neither a leak nor a release too many. The missing ".destroyed" in
    // the list says the same.
    EXPECT_EQ(same->retainCount(), 1u);
}

TEST_F(DirectorTest, StoppedAnimationFramesDoNothingAtAll) {
    int ticks = 0;
    engine::RefPtr<engine::Node> n(engine::Node::create());
    n->onEnter();
    // Repeats on each tick, so the counter shows exactly how many frames were let through.
    n->schedule([&](float) { ++ticks; }, "t");
    bool posted = false;
    engine::Scheduler::post([&] { posted = true; });
    (new Noisy)->autorelease();
    director()->stopAnimation();
    // A stopped frame skips the posted functions and the pool as well as the timers. They are
    // kept, not lost: the first frame after the restart handles both.
    stepper.steps(3, 0.1f);
    EXPECT_EQ(ticks, 0);
    EXPECT_FALSE(posted);
    EXPECT_TRUE(g_events.empty());
    EXPECT_EQ(director()->getTotalFrames(), 0u);
    // Starting again must restart the clock once, so that the time spent stopped does not arrive
    // as one large delta.
    int restarts = stepper.clock().restarts();
    director()->startAnimation();
    EXPECT_EQ(stepper.clock().restarts(), restarts + 1);
    stepper.step(0.1f); // without a scene, frames still tick
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(posted);
    EXPECT_EQ(g_events, (std::vector<std::string>{"pool"}));
    n->onExit();
}

TEST_F(DirectorTest, RealClockGivesZeroForTheFirstFrameAfterARestart) {
    engine::RealClock clock;
    EXPECT_EQ(clock.nextDelta(), 0.0f);
    // The pause makes sure that measurable time has passed before the next reading.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GT(clock.nextDelta(), 0.0f);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    clock.restart();
    // Without the restart this would be at least the 5 ms just slept.
    EXPECT_EQ(clock.nextDelta(), 0.0f);
}

TEST_F(DirectorTest, EndTakesEffectAtTheNextFrameAndNothingRunsAfterIt) {
    int endCalls = 0, ticks = 0, purges = 0;
    director()->setEndCallback([&] { ++endCalls; });
    director()->runWithScene(RecScene::make("s"));
    stepper.step(0);
    director()->getRunningScene()->schedule([&](float) { ++ticks; }, "t");
    g_events.clear();
    director()->end();
    // end() only notes the request; the running scene stays until the next frame.
    EXPECT_FALSE(director()->isEnded());
    stepper.step(0.1f);
    EXPECT_EQ(ticks, 0); // the ending frame runs no game code
    EXPECT_TRUE(director()->isEnded());
    EXPECT_EQ(endCalls, 1);
    // The scene leaves through its normal exit hooks and is destroyed within the ending frame.
    EXPECT_EQ(g_events, (std::vector<std::string>{"s.exitStart", "s.exit", "s.cleanup", "s.destroyed"}));
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    bool posted = false;
    engine::Scheduler::post([&] { posted = true; });
    // Not even a restart brings frames back after the end: the posted function stays unrun and the
    // callback is not called twice.
    director()->startAnimation();
    stepper.steps(3, 0.1f);
    EXPECT_FALSE(posted);
    EXPECT_EQ(endCalls, 1);
    (void)purges;
}

TEST_F(DirectorTest, EndFromAnotherThreadIsPostedToTheGLThread) {
    std::thread worker([&] { director()->end(); });
    // Joining first means the request is already waiting when the frames are stepped.
    worker.join();
    EXPECT_FALSE(director()->isEnded());
    stepper.step(0.1f); // the request arrives with the posted functions
    // Two frames are needed: the first runs the posted call to end(), the second carries it out.
    stepper.step(0.1f);
    EXPECT_TRUE(director()->isEnded());
}

// NoBorder takes the larger of the two frame-to-design ratios, so the design covers the frame and
// is cropped in one direction. For 2400x1080 and 1280x720 the ratios are 1.875 and 1.5, so the
// scale is 1.875. The visible height is 1080 / 1.875 = 576, the origin (720 - 576) / 2 = 72, the
// viewport height 720 * 1.875 = 1350 and its y (1080 - 1350) / 2 = -135. The third case crops the
// width instead: 1.2 wins over about 1.067.
TEST_F(DirectorTest, NoBorderPolicyGivesVisibleAreaScaleAndViewport) {
    struct Case {
        Size frame, design;
        float scale;
        Size visible;
        Point origin;
        engine::Rect viewport;
    };
    const std::vector<Case> cases = {
        {{2400, 1080}, {1280, 720}, 1.875f, {1280, 576}, {0, 72}, {0, -135, 2400, 1350}},
        {{960, 640}, {480, 320}, 2.0f, {480, 320}, {0, 0}, {0, 0, 960, 640}},
        {{1024, 768},
         {960, 640},
         1.2f,
         {1024 / 1.2f, 640},
         {(960 - 1024 / 1.2f) / 2, 0},
         {-64, 0, 1152, 768}},
    };
    engine::GLView* view = engine::GLView::sharedOpenGLView();
    for (const Case& c : cases) {
        view->setFrameSize(c.frame.width, c.frame.height);
        view->setDesignResolutionSize(c.design.width, c.design.height, engine::ResolutionPolicy::NoBorder);
        EXPECT_FLOAT_EQ(view->getScaleX(), c.scale);
        EXPECT_FLOAT_EQ(view->getScaleY(), c.scale);
        EXPECT_NEAR(view->getVisibleSize().width, c.visible.width, 1e-3);
        EXPECT_NEAR(view->getVisibleSize().height, c.visible.height, 1e-3);
        EXPECT_NEAR(director()->getVisibleOrigin().x, c.origin.x, 1e-3);
        EXPECT_NEAR(director()->getVisibleOrigin().y, c.origin.y, 1e-3);
        EXPECT_EQ(view->getViewPortRect(), c.viewport);
        // The window size is the full design size, not the cropped visible part.
        EXPECT_EQ(director()->getWinSize(), c.design);
    }
}

TEST_F(DirectorTest, WindowSizeIsTheFrameUntilADesignIsSetAndZeroWithoutAView) {
    // The fixture has set a frame of 480x320 and no design size.
    EXPECT_EQ(director()->getWinSize(), Size(480, 320));
    director()->setOpenGLView(nullptr);
    EXPECT_FALSE(director()->hasOpenGLView());
    EXPECT_EQ(director()->getWinSize(), Size(0, 0));
}

// Frame pixels count down from the top, design points up from the bottom. At a scale of 1.875 the
// visible area reaches from y = 72 to 72 + 576 = 648, so pixel y = 540 becomes 648 - 540 / 1.875 =
// 360.
TEST_F(DirectorTest, TouchPointsMapFromFramePixelsToDesignPoints) {
    engine::GLView* view = engine::GLView::sharedOpenGLView();
    view->setFrameSize(2400, 1080);
    view->setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::NoBorder);
    struct Case {
        Point pixels, design;
    };
    const std::vector<Case> cases = {
        {{1200, 540}, {640, 360}}, // centre
        {{0, 0}, {0, 648}},        // top-left of the frame: top of the visible area
        {{2400, 1080}, {1280, 72}},
    };
    for (const Case& c : cases) {
        Point d = view->convertViewToDesign(c.pixels);
        EXPECT_NEAR(d.x, c.design.x, 1e-3);
        EXPECT_NEAR(d.y, c.design.y, 1e-3);
        // Mapping back has to give the same pixels, which checks the two conversions against each
        // other.
        Point back = view->convertDesignToView(d);
        EXPECT_NEAR(back.x, c.pixels.x, 1e-3);
        EXPECT_NEAR(back.y, c.pixels.y, 1e-3);
    }
    engine::RefPtr<engine::Touch> touch(new engine::Touch);
    // The RefPtr took a reference of its own, so the one from new is given up and the RefPtr is
    // the sole owner.
    touch->release();
    touch->setTouchInfo(3, 1200, 540);
    // 18.75 pixels to the right are 10 design points. A second call with the same id moves the
    // current point to previous and leaves the start point alone.
    touch->setTouchInfo(3, 1200 + 1.875f * 10, 540);
    EXPECT_EQ(touch->getID(), 3);
    EXPECT_NEAR(touch->getLocation().x, 650, 1e-3);
    EXPECT_NEAR(touch->getPreviousLocation().x, 640, 1e-3);
    EXPECT_NEAR(touch->getStartLocation().x, 640, 1e-3);
    EXPECT_NEAR(touch->getDelta().x, 10, 1e-3);

    engine::Node* node = engine::Node::create();
    node->setPosition(600, 300);
    // The touch is at (650, 360) in design points, and the node at (600, 300), which leaves (50,
    // 60).
    EXPECT_NEAR(node->convertTouchToNodeSpace(touch.get()).x, 50, 1e-3);
    EXPECT_NEAR(node->convertTouchToNodeSpace(touch.get()).y, 60, 1e-3);
}

TEST_F(DirectorTest, ScissorAndDpiAreStateOfTheView) {
    engine::GLView* view = engine::GLView::sharedOpenGLView();
    EXPECT_FALSE(view->isScissorEnabled());
    view->setScissorEnabled(true);
    view->setScissorInPoints(10, 20, 30, 40);
    EXPECT_TRUE(view->isScissorEnabled());
    EXPECT_EQ(view->getScissorRect(), engine::Rect(10, 20, 30, 40));
    view->setDPI(320);
    EXPECT_EQ(view->getDPI(), 320);
    // The reset clears the state of the view object and not the object itself, so the pointer
    // taken above is still good for the checks below.
    testsupport::resetEngine();
    EXPECT_FALSE(view->isScissorEnabled());
    EXPECT_EQ(view->getFrameSize(), Size(0, 0));
}

// Logs its hooks and ties the animation to them, so a trip to the background also stops the
// director.
class TestApp : public engine::Application {
public:
    bool onLaunch() override {
        calls.push_back("launch");
        return launchResult;
    }
    void onBackground() override {
        calls.push_back("background");
        Director::getInstance()->stopAnimation();
    }
    void onForeground() override {
        calls.push_back("foreground");
        Director::getInstance()->startAnimation();
    }
    std::vector<std::string> calls;
    bool launchResult = true;
};

TEST_F(DirectorTest, ApplicationRunCallsTheLaunchHookOnce) {
    {
        // Constructing the application makes it the shared instance, and leaving this block clears
        // that again.
        TestApp app;
        EXPECT_EQ(engine::Application::getInstance(), &app);
        EXPECT_TRUE(app.run());
        app.onBackground();
        EXPECT_FALSE(director()->isAnimating());
        app.onForeground();
        EXPECT_TRUE(director()->isAnimating());
        app.onReload(); // the base does nothing
        // A single "launch" shows that run() called the hook once, and that going to the
        // background and back does not call it again.
        EXPECT_EQ(app.calls, (std::vector<std::string>{"launch", "background", "foreground"}));
    }
    EXPECT_EQ(engine::Application::getInstance(), nullptr);
}

TEST_F(DirectorTest, ResetPutsTheDirectorBackToItsStartState) {
    director()->runWithScene(RecScene::make("s"));
    stepper.step(0);
    // The interval, the animation state and a timer are all moved away from their start values
    // first, so that the checks after the reset mean something.
    director()->setAnimationInterval(0.5);
    director()->stopAnimation();
    int runs = 0;
    director()->getRunningScene()->schedule([&](float) { ++runs; }, "t");
    g_events.clear();
    testsupport::resetEngine();
    // Tearing down does not depend on running frames: the animation is stopped, yet the scene
    // still gets its exit hooks and is destroyed.
    EXPECT_EQ(g_events, (std::vector<std::string>{"s.exitStart", "s.exit", "s.cleanup", "s.destroyed"}));
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_TRUE(director()->isAnimating());
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 60);
    // The timer scheduled on the scene above must be gone together with it.
    EXPECT_EQ(director()->getScheduler()->timerCount(), 0u);
    EXPECT_EQ(engine::AutoreleasePool::instance().pendingCount(), 0u);
    EXPECT_FALSE(director()->hasOpenGLView());
}

} // namespace
