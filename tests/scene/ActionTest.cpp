/*
 * Drives actions through whole director frames with a stepper that supplies the frame time, and
 * checks when they step, finish and let go of their targets. The fixture runs a scene, the tests
 * add nodes to it, and SlideX records each t it is given, so a test can read the timing
 * afterwards. Its onUpdate hook lets a test start, stop or remove things in the middle of a step.
 * Actions are autoreleased, so those read after they finish must go through keep().
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/Action.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/EngineReset.h"
#include "support/FrameStepper.h"

using engine::Node;
using engine::Point;

namespace {

// Moves its target's x from a start to an end over its duration, recording each t;
// a hook runs inside update so tests can act from within the action's own step.
class SlideX : public engine::ActionInterval {
public:
    // autorelease() hands the creation reference to the pool, so the action dies with the pool's
    // next drain unless a node runs it or keep() holds it.
    static SlideX* create(float duration, float toX) {
        auto* a = new SlideX();
        a->initWithDuration(duration);
        a->m_to = toX;
        a->autorelease();
        return a;
    }
    // The start value is read when the action starts and not when it is created, so a clone slides
    // from wherever its own target stands.
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        m_from = target->getPositionX();
        ++starts;
    }
    // From 10 to 70, a t of 0.5 puts x at 40. The hook comes last and no member is used after it,
    // because it may stop this action or remove its target.
    void update(float t) override {
        ts.push_back(t);
        if (m_target)
            m_target->setPositionX(m_from + (m_to - m_from) * t);
        if (onUpdate)
            onUpdate();
    }
    // Counts natural ends: an action that is removed before it finishes does not get here.
    void stop() override {
        ++stops;
        ActionInterval::stop();
    }
    SlideX* clone() const override { return create(m_duration, m_to); }
    // Goes back to the start value, which is known once the action has started; until then m_from
    // is 0.
    SlideX* reverse() const override { return create(m_duration, m_from); }

    std::vector<float> ts;
    std::function<void()> onUpdate;
    int starts = 0, stops = 0;

private:
    float m_from = 0, m_to = 0;
};

class ActionTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        useWindow(480, 320);
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        // runWithScene() only makes the scene pending. This frame lets it enter, so that nodes
        // added afterwards are running at once.
        stepper.step(0);
    }
    // A running node held only by the scene.
    Node* runningNode() {
        Node* n = Node::create();
        scene->addChild(n);
        return n;
    }
    // Tests read actions after they finished: hold them beyond the manager.
    SlideX* keep(SlideX* action) {
        m_kept.emplace_back(action);
        return action;
    }
    engine::Scene* scene = nullptr;
    testsupport::FrameStepper stepper;

private:
    std::vector<engine::RefPtr<engine::Ref>> m_kept;
};

TEST_F(ActionTest, IntervalActionReachesItsExactEndValueAtTheEndOfItsDuration) {
    Node* n = runningNode();
    n->setPositionX(10);
    SlideX* slide = keep(SlideX::create(1.0f, 70));
    n->runAction(slide);
    // After 59 of 60 steps t is about 0.983 and x about 69, just short of the end.
    stepper.steps(59, 1.0f / 60);
    EXPECT_FALSE(slide->isDone());
    EXPECT_LT(n->getPositionX(), 70);
    stepper.step(1.0f / 60);
    EXPECT_EQ(n->getPositionX(), 70); // exactly: the last step is update(1)
    EXPECT_EQ(slide->ts.back(), 1.0f);
    EXPECT_EQ(slide->ts.size(), 60u);
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
    // The manager stopped the action once and dropped it in the same step that finished it.
    EXPECT_EQ(slide->stops, 1);
    // A step past the end is clamped to 1.
    SlideX* over = keep(SlideX::create(0.5f, 0));
    n->runAction(over);
    stepper.step(2.0f);
    EXPECT_EQ(over->ts, (std::vector<float>{1.0f}));
}

TEST_F(ActionTest, ZeroDurationCompletesInItsFirstStep) {
    Node* n = runningNode();
    // There is no duration to divide the elapsed time by, so the first step goes straight to t =
    // 1.
    SlideX* instant = keep(SlideX::create(0, 33));
    n->runAction(instant);
    EXPECT_FALSE(instant->isDone()); // no step yet
    stepper.step(0.016f);
    EXPECT_EQ(instant->ts, (std::vector<float>{1.0f}));
    EXPECT_EQ(n->getPositionX(), 33);
    EXPECT_TRUE(instant->isDone());
}

TEST_F(ActionTest, StartedBetweenFramesGetsTheWholeStepAndStartedDuringATickWaits) {
    Node* n = runningNode();
    SlideX* first = keep(SlideX::create(1.0f, 100));
    n->runAction(first);
    stepper.step(0.25f);
    EXPECT_EQ(first->ts, (std::vector<float>{0.25f}));

    // Started from inside another action's step: no step in that tick.
    Node* m = runningNode();
    SlideX* second = keep(SlideX::create(1.0f, 100));
    // The hook runs on each step of the first action; the check on starts keeps it from starting
    // the second one again.
    first->onUpdate = [&] {
        if (second->starts == 0)
            m->runAction(second);
    };
    stepper.step(0.25f);
    EXPECT_TRUE(second->ts.empty());
    stepper.step(0.25f);
    EXPECT_EQ(second->ts, (std::vector<float>{0.25f}));

    // Started from a timer, after the actions ran in that tick: the next tick steps it.
    Node* k = runningNode();
    SlideX* third = keep(SlideX::create(1.0f, 100));
    // With a delay of 0 the timer fires in the very next tick.
    k->scheduleOnce([&](float) { k->runAction(third); }, "start", 0);
    stepper.step(0.5f);
    EXPECT_TRUE(third->ts.empty());
    stepper.step(0.5f);
    EXPECT_EQ(third->ts, (std::vector<float>{0.5f}));
}

TEST_F(ActionTest, ActionsOfATargetRunInStartOrderAndTagsFindTheFirstMatch) {
    Node* n = runningNode();
    std::vector<std::string> order;
    SlideX* a = keep(SlideX::create(1, 0));
    SlideX* b = keep(SlideX::create(1, 0));
    SlideX* c = keep(SlideX::create(1, 0));
    a->onUpdate = [&] { order.push_back("a"); };
    b->onUpdate = [&] { order.push_back("b"); };
    c->onUpdate = [&] { order.push_back("c"); };
    // The value does not fit a positive int, so the cast makes a negative tag, and lookup must
    // find it like any other.
    a->setTag(static_cast<int>(0xCCCBA001u));
    b->setTag(7);
    c->setTag(7);
    n->runAction(a);
    n->runAction(b);
    n->runAction(c);
    stepper.step(0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(n->getActionByTag(7), b);
    EXPECT_EQ(n->getActionByTag(static_cast<int>(0xCCCBA001u)), a);

    n->stopActionByTag(7); // mid-run: only the first of the two
    order.clear();
    stepper.step(0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(n->getActionByTag(7), c);
    EXPECT_EQ(n->numberOfRunningActions(), 2u);
    EXPECT_EQ(b->stops, 0); // removed, not finished
    n->stopAllActions();
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
}

// Tells when it is destroyed.
class Watched : public Node {
public:
    explicit Watched(bool* destroyed) : m_destroyed(destroyed) {}
    ~Watched() override { *m_destroyed = true; }

private:
    bool* m_destroyed;
};

TEST_F(ActionTest, TargetWithActionsIsKeptAliveUntilTheyFinishOrStop) {
    bool destroyed = false;
    auto* n = new Watched(&destroyed);
    n->onEnter(); // running without a parent
    n->runAction(keep(SlideX::create(0.3f, 5)));
    n->release(); // only the action manager holds it now
    // 0.2 of 0.3 seconds: the action is unfinished, so its target must still exist. The third step
    // ends it and frees the node.
    stepper.steps(2, 0.1f);
    EXPECT_FALSE(destroyed);
    stepper.step(0.1f);
    EXPECT_TRUE(destroyed);

    // Stopped before the end: released at once. A node out of the tree is paused.
    bool destroyed2 = false;
    auto* m = new Watched(&destroyed2);
    scene->addChild(m);
    m->release();
    SlideX* slide = keep(SlideX::create(1.0f, 5));
    m->runAction(slide);
    // Without cleanup the action stays with the manager, which now holds the last reference to the
    // node. Its steps stop because the node has left the tree.
    m->removeFromParentAndCleanup(false);
    stepper.steps(3, 0.1f);
    EXPECT_FALSE(destroyed2);
    EXPECT_TRUE(slide->ts.empty());
    m->stopAllActions();
    EXPECT_TRUE(destroyed2);
}

// Each case changes the list of running actions while the manager is walking it. A second action
// on the same node makes sure there is something left to walk to.
TEST_F(ActionTest, StoppingOrRemovingFromInsideTheActionsOwnStepIsSafe) {
    struct Case {
        const char* what;
        std::function<void(Node*, SlideX*)> act;
    };
    const std::vector<Case> cases = {
        {"stop itself", [](Node* n, SlideX* a) { n->stopAction(a); }},
        {"stop all", [](Node* n, SlideX*) { n->stopAllActions(); }},
        {"remove node", [](Node* n, SlideX*) { n->removeFromParent(); }},
        {"remove and stop",
         [](Node* n, SlideX*) {
             n->retain();
             n->removeFromParent();
             n->stopAllActions();
             n->release(); // the last outside reference, while the step still runs
         }},
    };
    for (const Case& c : cases) {
        Node* n = runningNode();
        stepper.step(0); // the node is held by the scene alone
        SlideX* a = keep(SlideX::create(1.0f, 50));
        SlideX* after = keep(SlideX::create(1.0f, 50));
        bool ran = false;
        // The pointers are captured by value, and the flag limits the act to one run should the
        // action be stepped again.
        a->onUpdate = [&, n, a] {
            if (ran)
                return;
            ran = true;
            c.act(n, a);
            a->getOriginalTarget()->getPositionX(); // the target is still alive here
        };
        n->runAction(a);
        n->runAction(after);
        std::size_t live = engine::Ref::liveCount();
        stepper.step(0.1f);
        EXPECT_TRUE(ran) << c.what;
        if (std::string(c.what) != "stop itself") {
            EXPECT_LE(engine::Ref::liveCount(), live) << c.what;
        }
        stepper.step(0.1f);
        // One update in two steps: the action was not stepped again after the act.
        EXPECT_EQ(a->ts.size(), 1u) << c.what;
    }
}

TEST_F(ActionTest, PausedNodePausesItsActionsAndNotItsChildren) {
    Node* n = runningNode();
    Node* child = Node::create();
    n->addChild(child);
    SlideX* own = keep(SlideX::create(1, 10));
    SlideX* childs = keep(SlideX::create(1, 10));
    n->runAction(own);
    child->runAction(childs);
    n->pauseSchedulerAndActions();
    // Pausing covers the node alone, so the child's action gets both steps.
    stepper.steps(2, 0.1f);
    EXPECT_TRUE(own->ts.empty());
    EXPECT_EQ(childs->ts.size(), 2u);
    n->resumeSchedulerAndActions();
    stepper.step(0.1f);
    // The two steps missed during the pause are not made up.
    EXPECT_EQ(own->ts.size(), 1u);
}

TEST_F(ActionTest, CloneMakesAFreshActionForAnotherTarget) {
    Node* a = runningNode();
    Node* b = runningNode();
    SlideX* slide = keep(SlideX::create(0.2f, 20));
    a->runAction(slide);
    // The clone belongs to the autorelease pool until b runs it, and then lives as long as it runs
    // there. Each copy keeps its own time and start value.
    b->runAction(slide->clone());
    stepper.steps(2, 0.1f);
    EXPECT_EQ(a->getPositionX(), 20);
    EXPECT_EQ(b->getPositionX(), 20);
}

} // namespace
