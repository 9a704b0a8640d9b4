/*
 * Checks the scene graph through real frames: child order, tags, coordinate conversion, lifecycle
 * hooks, node timers, cascading opacity and colour, defaults, user objects, drawing and layer
 * input registration. Tests that need a running tree call runScene first, then add nodes and
 * advance time with the stepper; the others work on free-standing nodes. Small subclasses of Node,
 * Layer and Renderer turn engine callbacks into recorded entries, and the tests compare whole
 * sequences, so an extra, missing or misplaced call fails. The recording nodes and layers write to
 * one shared log, which SetUp clears and tests clear again between phases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeRGBA.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Scene.h"
#include "support/EngineReset.h"
#include "support/FrameStepper.h"

using engine::Node;
using engine::Point;
using engine::Rect;
using engine::Size;

namespace {

// Kept outside the fixture so that hooks and destructors can write to it without a pointer to the
// test. A node that outlives its test's last check still logs here; the clear in SetUp drops such
// entries before the next test reads the log.
std::vector<std::string> g_log;

// Records its lifecycle hooks under a name.
class Rec : public Node {
public:
    static Rec* make(const std::string& name) {
        Rec* r = engine::createNode<Rec>();
        r->name = name;
        return r;
    }
    void onEnter() override {
        // The entry is written before the base call because the base call is what reaches the
        // children. That gives "a.enter" ahead of "a1.enter"; logging afterwards would turn the
        // order round. The other hooks below follow the same pattern.
        g_log.push_back(name + ".enter");
        Node::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        g_log.push_back(name + ".entered");
        Node::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        g_log.push_back(name + ".exitStart");
        Node::onExitTransitionDidStart();
    }
    void onExit() override {
        g_log.push_back(name + ".exit");
        Node::onExit();
    }
    void cleanup() override {
        g_log.push_back(name + ".cleanup");
        Node::cleanup();
    }
    // A derived destructor's body runs before the Node part is torn down, so a parent logs its end
    // before the children it alone was holding log theirs.
    ~Rec() override { g_log.push_back(name + ".destroyed"); }
    std::string name;
};

class NodeTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_log.clear();
        // The layer and scene defaults test expects this size back as the content size of layers
        // and scenes created without one.
        useWindow(480, 320);
    }
    // A running scene, entered through the director's scene step.
    engine::Scene* runScene() {
        engine::Scene* scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        // The frame has zero length, so the scene becomes the running one without any timer time
        // passing. Without this step, nodes added next would not get their enter hooks at the
        // moment of adding.
        stepper.step(0);
        return scene;
    }
    // Reads the child array exactly as stored and does not sort it, which lets a test see whether
    // a sort has taken place yet. The tags serve as identities, so a caller has to give its
    // children distinct ones.
    static std::vector<std::string> tagsOf(const Node* parent) {
        std::vector<std::string> out;
        for (engine::Ref* r : parent->getChildren()->data())
            out.push_back(std::to_string(static_cast<Node*>(r)->getTag()));
        return out;
    }
    testsupport::FrameStepper stepper;
};

// Compares with a tolerance because rotated and inverted transforms leave small float errors that
// an exact comparison would reject.
void expectNear(const Point& p, float x, float y) {
    EXPECT_NEAR(p.x, x, 1e-3f);
    EXPECT_NEAR(p.y, y, 1e-3f);
}

TEST_F(NodeTest, ChildrenSortByZThenArrivalOnlyWhenSortedOrVisited) {
    engine::Scene* scene = runScene();
    Node* parent = Node::create();
    scene->addChild(parent);
    // The index is the tag: tag 1 has z -1, tags 0 and 2 share z 0, and tag 3 has z 1. Sorting
    // therefore gives 1, 0, 2, 3, with the tie between 0 and 2 settled by which was added first.
    int z[] = {0, -1, 0, 1};
    for (int i = 0; i < 4; ++i)
        parent->addChild(Node::create(), z[i], i);
    EXPECT_EQ(tagsOf(parent), (std::vector<std::string>{"0", "1", "2", "3"})); // appended as added
    parent->sortAllChildren();
    EXPECT_EQ(tagsOf(parent), (std::vector<std::string>{"1", "0", "2", "3"}));
    // A reorder at the same z moves the child behind its equals, but only at the next sort.
    parent->reorderChild(parent->getChildByTag(0), 0);
    EXPECT_EQ(tagsOf(parent), (std::vector<std::string>{"1", "0", "2", "3"}));
    stepper.step(0.016f); // the draw pass sorts
    EXPECT_EQ(tagsOf(parent), (std::vector<std::string>{"1", "2", "0", "3"}));
    // A changed z order also takes effect only with a sort. With z -5, tag 3 goes ahead of tag 1
    // at z -1, while 2 and 0 keep the order that the earlier reorder gave them.
    parent->getChildByTag(3)->setZOrder(-5);
    parent->sortAllChildren();
    EXPECT_EQ(tagsOf(parent), (std::vector<std::string>{"3", "1", "2", "0"}));
}

TEST_F(NodeTest, TagsAreThirtyTwoBitPatternsAndLookupTakesTheFirstMatch) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    // The value is above the largest int, so the stored tag is negative: 0xCCCB0001 is 3435855873
    // unsigned and -859111423 as a 32-bit int. Hex and decimal spellings must meet in the same bit
    // pattern for the lookup to work.
    parent->addChild(a, 0, static_cast<int>(0xCCCB0001u));
    parent->addChild(b, 0, static_cast<int>(0xCCCB0001u));
    EXPECT_EQ(parent->getChildByTag(static_cast<int>(3435855873u)), a);
    EXPECT_EQ(static_cast<unsigned int>(a->getTag()), 0xCCCB0001u);
    // Removal by tag takes one child, not all that share the tag: a goes, and the same lookup then
    // finds b.
    parent->removeChildByTag(static_cast<int>(0xCCCB0001u));
    EXPECT_EQ(parent->getChildByTag(static_cast<int>(0xCCCB0001u)), b);
    EXPECT_EQ(parent->getChildByTag(42), nullptr);
}

TEST_F(NodeTest, ConversionsGoBothWaysThroughNestedTransforms) {
    Node* root = Node::create();
    root->setPosition(100, 50);
    root->setScale(2);
    Node* child = Node::create();
    child->setContentSize(Size(20, 10));
    child->setAnchorPoint(Point(0.5f, 0.5f));
    child->setPosition(10, 20);
    child->setRotation(90); // clockwise
    root->addChild(child);

    // The anchor is at (10, 5) inside the child, so its corner lies at (-10, -5) from it. A
    // clockwise quarter turn maps (x, y) to (y, -x), giving (-5, 10); adding the position gives
    // (5, 30) in the root, and scaling by 2 and adding (100, 50) gives (110, 110).
    expectNear(child->convertToWorldSpace(Point(0, 0)), 110, 110);
    // The AR variants measure from the anchor, which sits at the child's position whatever its
    // rotation: (10, 20) times 2 plus (100, 50) is (120, 90).
    expectNear(child->convertToWorldSpaceAR(Point(0, 0)), 120, 90);
    expectNear(child->convertToNodeSpace(Point(110, 110)), 0, 0);
    expectNear(child->convertToNodeSpaceAR(Point(120, 90)), 0, 0);
    for (Point p : {Point(3, 4), Point(-7, 12.5f), Point(20, 10)})
        expectNear(child->convertToNodeSpace(child->convertToWorldSpace(p)), p.x, p.y);

    // The box is in the parent's space, so the root's scale does not show. The quarter turn swaps
    // 20 by 10 into 10 by 20, centred on (10, 20), which puts the origin at (5, 10).
    Rect box = child->boundingBox();
    EXPECT_NEAR(box.origin.x, 5, 1e-3f);
    EXPECT_NEAR(box.origin.y, 10, 1e-3f);
    EXPECT_NEAR(box.size.width, 10, 1e-3f);
    EXPECT_NEAR(box.size.height, 20, 1e-3f);

    // With the ignore flag the lower-left corner sits at the position, whatever the anchor.
    child->ignoreAnchorPointForPosition(true);
    // Rotation goes back to zero so that only the flag decides the result: the corner is now at
    // (10, 20) in the root, hence (120, 90) in the world.
    child->setRotation(0);
    expectNear(child->convertToWorldSpace(Point(0, 0)), 120, 90);
    // Negative scale flips about the anchor.
    Node* flipped = Node::create();
    flipped->setContentSize(Size(10, 10));
    flipped->setAnchorPoint(Point(0.5f, 0.5f));
    flipped->setScaleX(-1);
    // The node is at the origin with its anchor at (5, 5), so the corner is (-5, -5) from the
    // anchor, and negating x gives (5, -5).
    expectNear(flipped->convertToWorldSpace(Point(0, 0)), 5, -5);
}

TEST_F(NodeTest, AddingAndRemovingUnderARunningParentCallsTheHooksInOrder) {
    engine::Scene* scene = runScene();
    Rec* a = Rec::make("a");
    a->addChild(Rec::make("a1"));
    scene->addChild(a);
    // Entering takes two full passes, parent first: the whole subtree gets its enter call before
    // any node in it hears that the transition has finished.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.enter", "a1.enter", "a.entered", "a1.entered"}));
    EXPECT_TRUE(a->isRunning());
    EXPECT_TRUE(a->getChildAt(0)->isRunning());

    g_log.clear();
    stepper.step(0); // let the autoreleased nodes be held by the tree alone
    // By default removal also cleans up. Each stage covers the whole subtree before the next one
    // starts, and destruction comes last, so a node's cleanup still runs on a live object. The
    // pointer a must not be used after this line.
    a->removeFromParent();
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.exitStart", "a1.exitStart", "a.exit", "a1.exit",
                                               "a.cleanup", "a1.cleanup", "a.destroyed", "a1.destroyed"}));
}

TEST_F(NodeTest, CleanupStopsTimersAndActionsOfTheSubtreeAndRemovalWithoutItOnlyPauses) {
    engine::Scene* scene = runScene();
    Node* a = Node::create();
    Node* a1 = Node::create();
    a->addChild(a1);
    scene->addChild(a);
    int runs = 0;
    a1->schedule([&](float) { ++runs; }, "t");
    stepper.step(0.1f);
    EXPECT_EQ(runs, 1);

    // The step above has drained the autorelease pool, so the scene holds the only reference to a.
    // Without this extra one, the removal would free a together with a1, and there would be
    // nothing left to add again.
    engine::RefPtr<Node> keep(a);
    a->removeFromParentAndCleanup(false);
    EXPECT_FALSE(a1->isRunning());
    stepper.step(0.1f);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(a1->isScheduled("t"));
    // Adding the kept subtree back resumes the paused timer without scheduling it anew, so the
    // count moves on from 1 to 2.
    scene->addChild(a);
    stepper.step(0.1f);
    EXPECT_EQ(runs, 2);

    a->removeFromParent();
    EXPECT_FALSE(a1->isScheduled("t"));
}

TEST_F(NodeTest, NodeRemovingItselfFromItsOwnTimerStaysAliveUntilTheCallbackReturns) {
    engine::Scene* scene = runScene();
    Rec* n = Rec::make("n");
    scene->addChild(n);
    stepper.step(0); // only the scene holds it now
    bool parentClearedInside = false;
    n->schedule(
        [&](float) {
            // This drops the scene's reference, the last one the tree had. The next line still
            // reads the parent and the name, so the node has to be held by the caller of the
            // callback until it returns; the last log entry then shows that it was freed within
            // the same step.
            n->removeFromParent();
            parentClearedInside = n->getParent() == nullptr && n->name == "n";
        },
        "self");
    stepper.step(0.1f);
    EXPECT_TRUE(parentClearedInside);
    EXPECT_EQ(g_log.back(), "n.destroyed");
}

TEST_F(NodeTest, TimersMadeBeforeEnteringStartPausedAndRunOnceEntered) {
    engine::Scene* scene = runScene();
    // The node has no parent yet, so this reference is what keeps it alive once the first step
    // drains the autorelease pool.
    engine::RefPtr<Node> n(Node::create());
    int runs = 0;
    n->schedule([&](float) { ++runs; }, "t");
    n->scheduleUpdate();
    stepper.steps(3, 0.1f);
    EXPECT_EQ(runs, 0);
    scene->addChild(n.get());
    stepper.steps(3, 0.1f);
    EXPECT_EQ(runs, 3);
    // Pausing by hand works on a node that is still in the running tree: three frames add nothing,
    // and after resuming one frame adds one run, with no catching up for the frames missed.
    n->pauseSchedulerAndActions();
    stepper.steps(3, 0.1f);
    EXPECT_EQ(runs, 3);
    n->resumeSchedulerAndActions();
    stepper.step(0.1f);
    EXPECT_EQ(runs, 4);
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyFromCascadingParents) {
    engine::NodeRGBA* parent = engine::NodeRGBA::create();
    engine::NodeRGBA* child = engine::NodeRGBA::create();
    engine::NodeRGBA* grandChild = engine::NodeRGBA::create();
    child->addChild(grandChild);
    parent->addChild(child);
    EXPECT_FALSE(parent->isCascadeOpacityEnabled());

    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 255); // off by default

    parent->setCascadeOpacityEnabled(true);
    child->setCascadeOpacityEnabled(true);
    // Switching the cascade on pushes the parent's current opacity down at once; no further
    // setOpacity call is needed. The child's own value of 255 is kept apart from the displayed
    // one.
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    child->setOpacity(128);
    EXPECT_EQ(child->getOpacity(), 128);
    EXPECT_EQ(child->getDisplayedOpacity(), 64);      // 128 * 128 / 255
    EXPECT_EQ(grandChild->getDisplayedOpacity(), 64); // passed on by the cascading child
    parent->setOpacity(0);
    EXPECT_EQ(grandChild->getDisplayedOpacity(), 0);

    // A child added to a cascading parent takes its values at once.
    engine::NodeRGBA* late = engine::NodeRGBA::create();
    parent->addChild(late);
    EXPECT_EQ(late->getDisplayedOpacity(), 0);
    parent->setCascadeOpacityEnabled(false);
    // Switching the cascade off is pushed down as well: the late child returns from the displayed
    // 0 to its own 255.
    EXPECT_EQ(late->getDisplayedOpacity(), 255);

    parent->setCascadeColorEnabled(true);
    parent->setColor(engine::Colour3B(255, 0, 128));
    // Colour cascades by channel like opacity and has a flag of its own. White times (255, 0, 128)
    // over 255 gives the parent's colour, while getColor still reports the child's own white.
    EXPECT_EQ(child->getDisplayedColor(), engine::Colour3B(255, 0, 128));
    EXPECT_EQ(child->getColor(), engine::Colour3B::WHITE);
    EXPECT_EQ(grandChild->getDisplayedColor(), engine::Colour3B::WHITE); // the child does not cascade colour
}

TEST_F(NodeTest, DefaultsOfNodesLayersAndScenes) {
    Node* node = Node::create();
    EXPECT_EQ(node->getAnchorPoint(), Point(0, 0));
    EXPECT_FALSE(node->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(node->getContentSize(), Size(0, 0));
    EXPECT_EQ(node->getTag(), -1);
    EXPECT_EQ(node->getZOrder(), 0);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getScaleX(), 1);
    EXPECT_EQ(node->getScaleY(), 1);
    EXPECT_EQ(node->getRotation(), 0);
    EXPECT_EQ(node->getUserObject(), nullptr);
    EXPECT_EQ(node->getUserData(), nullptr);

    engine::Layer* layer = engine::Layer::create();
    engine::Scene* scene = engine::Scene::create();
    // Layers and scenes combine a centre anchor with the ignore flag, so they sit with their
    // lower-left corner at their position while rotation and scale still work about the middle.
    // The casts give the list a single element type.
    for (Node* n : {static_cast<Node*>(layer), static_cast<Node*>(scene)}) {
        EXPECT_EQ(n->getAnchorPoint(), Point(0.5f, 0.5f));
        EXPECT_TRUE(n->isIgnoreAnchorPointForPosition());
        EXPECT_EQ(n->getContentSize(), Size(480, 320));
    }
    EXPECT_FALSE(layer->isTouchEnabled());
    EXPECT_FALSE(layer->isKeypadEnabled());
    EXPECT_EQ(layer->getTouchMode(), engine::TouchMode::AllAtOnce);
    EXPECT_EQ(layer->getTouchPriority(), 0);
    EXPECT_TRUE(layer->isSwallowsTouches());
    EXPECT_FALSE(layer->ccTouchBegan(nullptr, nullptr));

    auto* sized = engine::ColourLayer::create(engine::Colour4B(0, 0, 0, 100), 960, 640);
    EXPECT_EQ(sized->getContentSize(), Size(960, 640));
    // The alpha of the creating colour becomes the layer's opacity; the other three channels
    // become its colour, as checked on the full-size layer below.
    EXPECT_EQ(sized->getOpacity(), 100);
    auto* full = engine::ColourLayer::create(engine::Colour4B(10, 20, 30, 255));
    EXPECT_EQ(full->getContentSize(), Size(480, 320));
    EXPECT_EQ(full->getColor(), engine::Colour3B(10, 20, 30));

    // The class tree that run-time type tests rely on.
    Node* gradient =
        engine::GradientLayer::create(engine::Colour4B(255, 0, 0, 255), engine::Colour4B(0, 0, 255, 128));
    // The pointer is a plain Node pointer, so these casts are decided by the object's real type.
    // The last three pin the negative side: a plain colour layer is no gradient, a colour layer is
    // no NodeRGBA, and a NodeRGBA is no Layer.
    EXPECT_NE(dynamic_cast<engine::ColourLayer*>(gradient), nullptr);
    EXPECT_NE(dynamic_cast<engine::LayerRGBA*>(gradient), nullptr);
    EXPECT_NE(dynamic_cast<engine::Layer*>(gradient), nullptr);
    EXPECT_NE(dynamic_cast<engine::RGBAProtocol*>(gradient), nullptr);
    EXPECT_EQ(dynamic_cast<engine::GradientLayer*>(static_cast<Node*>(full)), nullptr);
    EXPECT_EQ(dynamic_cast<engine::NodeRGBA*>(static_cast<Node*>(full)), nullptr);
    EXPECT_EQ(dynamic_cast<engine::Layer*>(static_cast<Node*>(engine::NodeRGBA::create())), nullptr);
}

TEST_F(NodeTest, UserObjectIsRetainedAndReleased) {
    engine::RefPtr<engine::String> text(new engine::String("player"));
    // Construction gives a count of 1 and the RefPtr adds another; this release leaves the RefPtr
    // as sole owner, so the counts below are 1 plus whatever the node holds.
    text->release();
    {
        engine::RefPtr<Node> node(new Node);
        node->release();
        node->setUserObject(text.get());
        EXPECT_EQ(text->retainCount(), 2u);
        node->setUserObject(text.get()); // the same object again must not free it
        EXPECT_EQ(text->retainCount(), 2u);
        int data = 5;
        node->setUserData(&data);
        EXPECT_EQ(node->getUserData(), &data);
    }
    // The node was destroyed at the end of the block and gave its reference back, leaving just the
    // one held here.
    EXPECT_EQ(text->retainCount(), 1u);
}

// Records what the back end is handed.
class RecordingRenderer : public engine::Renderer {
public:
    void drawNode(Node* node, const engine::AffineTransform& t) override {
        // Both lists grow together, one entry per call in drawing order. A test that clears only
        // one of them can no longer match them by index.
        tags.push_back(node->getTag());
        transforms.push_back(t);
    }
    std::vector<int> tags;
    std::vector<engine::AffineTransform> transforms;
};

TEST_F(NodeTest, VisitDrawsInZOrderSkipsHiddenSubtreesAndAppliesTheCameraToDrawingOnly) {
    auto renderer = std::make_shared<RecordingRenderer>();
    engine::Director::getInstance()->setRenderer(renderer);
    engine::Scene* scene = runScene();
    scene->setTag(100);
    Node* behind = Node::create();
    Node* front = Node::create();
    Node* hidden = Node::create();
    hidden->addChild(Node::create(), 0, 31);
    hidden->setVisible(false);
    front->setPosition(5, 5);
    Node* frontChild = Node::create();
    frontChild->setPosition(1, 2);
    front->addChild(frontChild, 0, 21);
    scene->addChild(front, 2, 2);
    scene->addChild(hidden, 1, 3);
    scene->addChild(behind, -1, 1);
    // Drops what the first frame in runScene drew, so that the next check sees one frame alone.
    renderer->tags.clear();
    stepper.step(0.016f);
    // Children with a negative z are drawn before their parent and the rest after it: 1 at z -1,
    // then the scene itself as 100, then 2 with its child 21. Hiding node 3 also leaves out its
    // child 31, though that one is visible itself.
    EXPECT_EQ(renderer->tags, (std::vector<int>{1, 100, 2, 21}));

    // Eye and centre move by the same (10, 20) with the eye's depth unchanged, so the view stays
    // straight and the drawing only shifts by (-10, -20).
    front->getCamera()->setEyeXYZ(10, 20, front->getCamera()->eyeZ());
    front->getCamera()->setCenterXYZ(10, 20, 0);
    renderer->transforms.clear();
    stepper.step(0.016f);
    // The scene sits with its lower-left corner at the origin.
    const engine::AffineTransform& drawn = renderer->transforms.back();
    EXPECT_NEAR(drawn.apply(Point(0, 0)).x, 5 + 1 - 10, 1e-4f);
    EXPECT_NEAR(drawn.apply(Point(0, 0)).y, 5 + 2 - 20, 1e-4f);
    expectNear(frontChild->convertToWorldSpace(Point(0, 0)), 6, 7);
}

// Records the registration hooks instead of reaching a dispatcher.
class HookLayer : public engine::Layer {
public:
    static HookLayer* create() { return engine::createNode<HookLayer>(); }
    void registerWithTouchDispatcher() override {
        // The entry carries the priority held at the moment of registering, so a registration made
        // with a stale value would show up as a wrong number.
        g_log.push_back("touch+" + std::to_string(m_touchPriority));
    }
    void unregisterWithTouchDispatcher() override { g_log.push_back("touch-"); }
    void registerWithKeypadDispatcher() override { g_log.push_back("keys+"); }
    void unregisterWithKeypadDispatcher() override { g_log.push_back("keys-"); }
};

TEST_F(NodeTest, LayerRegistersWhileRunningAndReRegistersOnPriorityChange) {
    engine::Scene* scene = runScene();
    HookLayer* layer = HookLayer::create();
    layer->setTouchEnabled(true); // not running: state only
    layer->setKeypadEnabled(true);
    layer->setTouchPriority(-128);
    layer->addChild(Rec::make("child"));
    EXPECT_TRUE(g_log.empty());

    scene->addChild(layer);
    // On entering, the layer registers touch and then keys before its children enter, using the
    // state that was set while it was not running.
    EXPECT_EQ(g_log, (std::vector<std::string>{"touch+-128", "keys+", "child.enter", "child.entered"}));
    g_log.clear();
    layer->setTouchPriority(-129);
    layer->setTouchPriority(-129); // unchanged: nothing
    layer->setTouchEnabled(false);
    layer->setTouchMode(engine::TouchMode::OneByOne); // touch off: state only
    layer->setKeypadEnabled(false);
    // A new priority is applied by unregistering and registering again, hence "touch-" and then
    // "touch+-129". The second "touch-" comes from switching touch off.
    EXPECT_EQ(g_log, (std::vector<std::string>{"touch-", "touch+-129", "touch-", "keys-"}));
    g_log.clear();
    layer->setTouchEnabled(true);
    layer->removeFromParentAndCleanup(false);
    // The layer unregisters between the two exit passes, ahead of the child's own exit. No "keys-"
    // appears because the keypad was already off. No cleanup was asked for, and no step has
    // drained the autorelease pool since the nodes were made, so nothing is destroyed yet either.
    EXPECT_EQ(g_log, (std::vector<std::string>{"touch+-129", "child.exitStart", "touch-", "child.exit"}));
}

} // namespace
