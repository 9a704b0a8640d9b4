// Timelines read from layout files, run under the manual clock: keyframe
// values, easings, callback keyframes, completion, chaining, tweening in,
// base values and auto-play.
#include <cmath>
#include <string>
#include <vector>

#include "LayoutFixture.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/actions/EaseCurves.h"
#include "support/FrameStepper.h"

using namespace engine;

namespace {

// One object plays each part a layout file can call on: it resolves selector names, receives the
// callback keyframe and the completion callback, and is the manager's delegate. Each call is only
// recorded, so a test can check how often it came and with which node.
class Owner : public Ref, public SelectorResolver, public LayoutAnimationDelegate {
public:
    SelMenuHandler onResolveCCBCCMenuItemSelector(Ref*, const std::string&) override { return nullptr; }
    SelControlHandler onResolveCCBCCControlSelector(Ref*, const std::string&) override { return nullptr; }
    // Two conditions must hold: the layout has to address this very object and the name has to be
    // "onHalf". A name such as "notResolved" yields nullptr, which is how the first test brings
    // about the "no handler" log line.
    SelCallFuncN onResolveCCBCCCallFuncSelector(Ref* target, const std::string& name) override {
        if (target == this && name == "onHalf")
            return callFuncNSelector(&Owner::onHalf);
        return nullptr;
    }
    void onHalf(Node* node) { halves.push_back(node); }
    void onDone(Node* node) { done.push_back(node); }
    void onSequenceCompleted(const std::string& name) override { completed.push_back(name); }

    // Plain pointers without a reference, good for comparing with the root while the scene holds
    // it.
    std::vector<Node*> halves, done;
    std::vector<std::string> completed;
};

// The easing and its option belong to the stretch that begins at this keyframe, so on a track's
// last keyframe they have no segment to shape.
LayoutKeyframe at(float t, LayoutValue v, LayoutEasing e = LayoutEasing::Linear, float option = 0) {
    return LayoutKeyframe::at(t, std::move(v), e, option);
}

// The id is what tracks, auto-play and chaining refer to, not the record's place in the document.
// The default of -1 for the chained id means that nothing follows the sequence.
LayoutSequenceRecord sequence(uint32_t id, const std::string& name, float duration, int32_t chained = -1) {
    LayoutSequenceRecord s;
    s.sequenceId = id;
    s.name = name;
    s.duration = duration;
    s.chainedSequenceId = chained;
    return s;
}

} // namespace

class LayoutTimelineTest : public LayoutTest {
protected:
    // The RefPtr takes a reference of its own on top of the one from new, so the release leaves
    // the fixture as the single holder. The step of zero seconds gives the director a frame after
    // runWithScene without moving any timeline forward.
    void SetUp() override {
        LayoutTest::SetUp();
        owner = new Owner();
        owner->release();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene.get());
        stepper.step(0);
    }
    // The scene goes before the owner, so the nodes and their managers are let go while the object
    // they call back still exists.
    void TearDown() override {
        scene.reset();
        owner.reset();
        LayoutTest::TearDown();
    }

    // Reads the document with the owner, puts its root on the running scene and returns it.
    Node* load(const LayoutDocument& doc) {
        // The owner is passed to the reader because callback keyframes aimed at kLayoutTargetOwner
        // are resolved against it during loading.
        Node* root = reader()->readNodeGraphFromFile(put("timeline.ccbi", doc), owner.get());
        EXPECT_NE(root, nullptr);
        // ASSERT_NE cannot be used in a function that returns a value, so a failed read is only
        // recorded here. Callers have to assert on the returned pointer before using it.
        if (root)
            scene->addChild(root);
        return root;
    }
    // The reader leaves the timeline manager on the root as its user object. The result is nullptr
    // if the root carries none or an object of another type.
    static LayoutAnimationManager* manager(Node* root) {
        return dynamic_cast<LayoutAnimationManager*>(root->getUserObject());
    }

    testsupport::FrameStepper stepper;
    RefPtr<Owner> owner;
    RefPtr<Scene> scene;
};

// Follows a two-second sequence in quarter-second frames and checks values, callback and
// completion at 0, 0.5, 1, 1.75 and 2 seconds. Quarters are exact in binary floating point, so the
// frames add up to the keyframe times without rounding.
TEST_F(LayoutTimelineTest, PositionAndOpacityTracksReachTheirKeyframesWithOneCallbackAndACompletion) {
    LayoutDocument doc;
    LayoutSequenceRecord walk = sequence(3, "walk", 2.0f);
    // The first callback lies on a frame boundary, after four steps of 0.25 s. The second has a
    // name the owner does not resolve; it must be logged and must not keep the sequence from
    // completing.
    walk.callbacks = {{1.0f, "onHalf", kLayoutTargetOwner}, {1.5f, "notResolved", kLayoutTargetOwner}};
    walk.sounds = {{0.5f, "step.mp3", 1, 0, 1}};
    doc.sequences = {walk};
    LayoutNodeRecord hero("CCSprite");
    hero.add(LayoutProperty::position("position", 5, 5)).add(LayoutProperty::byte("opacity", 255));
    // The last two keyframes are equal, so the sprite moves during the first second and stands
    // still during the next.
    hero.animate(3, "position", LayoutPropertyType::Position,
                 {at(0, LayoutValue::ofPoint(0, 0)), at(1, LayoutValue::ofPoint(100, 50)),
                  at(2, LayoutValue::ofPoint(100, 50))});
    hero.animate(3, "opacity", LayoutPropertyType::Byte,
                 {at(0, LayoutValue::ofByte(255)), at(2, LayoutValue::ofByte(55))});
    doc.root = LayoutNodeRecord("CCNode");
    doc.root.addChild(hero);

    Node* root = load(doc);
    ASSERT_NE(root, nullptr);
    auto* sprite = dynamic_cast<Sprite*>(root->getChildAt(0));
    LayoutAnimationManager* timelines = manager(root);
    ASSERT_NE(timelines, nullptr);
    // The document names no auto-play sequence, which the manager reports as -1. The sprite
    // therefore still shows its base position and not the first keyframe.
    EXPECT_EQ(timelines->getAutoPlaySequenceId(), -1);
    EXPECT_EQ(sprite->getPosition(), Point(5, 5)) << "nothing runs before a sequence is started";
    timelines->setAnimationCompletedCallback(owner.get(), &Owner::onDone);
    timelines->setDelegate(owner.get());

    ASSERT_TRUE(timelines->runSequenceNamed("walk"));
    EXPECT_EQ(timelines->getRunningSequenceName(), "walk");
    EXPECT_EQ(sprite->getPosition(), Point(0, 0)) << "the first keyframe shows at once";

    // At 0.5 s position is halfway through its first segment, which gives (50, 25). Opacity is a
    // quarter of the way from 255 to 55, so 255 - 200 * 0.25 = 205.
    stepper.steps(2, 0.25f);
    EXPECT_EQ(sprite->getPosition(), Point(50, 25));
    EXPECT_EQ(sprite->getOpacity(), 205);
    stepper.steps(2, 0.25f);
    EXPECT_EQ(sprite->getPosition(), Point(100, 50));
    EXPECT_EQ(sprite->getOpacity(), 155);
    EXPECT_EQ(owner->halves, (std::vector<Node*>{root}))
        << "the callback keyframe fires at its time, on the root";
    EXPECT_TRUE(owner->done.empty());

    // Seven steps make 1.75 s. The completion must not come yet, although the position track has
    // had its final value since 1 s.
    stepper.steps(3, 0.25f);
    EXPECT_TRUE(owner->done.empty());
    stepper.step(0.25f);
    EXPECT_EQ(sprite->getPosition(), Point(100, 50));
    EXPECT_EQ(sprite->getOpacity(), 55);
    EXPECT_EQ(owner->done, (std::vector<Node*>{root}));
    EXPECT_EQ(owner->completed, (std::vector<std::string>{"walk"}));
    // With no chained sequence the running name becomes empty, while the last completed name stays
    // available.
    EXPECT_EQ(timelines->getRunningSequenceName(), "");
    EXPECT_EQ(timelines->getLastCompletedSequenceName(), "walk");

    // Two further seconds, a whole length of the sequence, would show a timeline that repeats or
    // calls back twice.
    stepper.steps(8, 0.25f);
    EXPECT_EQ(owner->halves.size(), 1u) << "once";
    EXPECT_EQ(owner->done.size(), 1u);
    EXPECT_TRUE(logged("no handler for timeline callback 'notResolved'"));
}

// Plays one track per easing side by side from 0 to 100 over one second, so at 0.5 s each rotation
// reads as the curve's value in percent.
TEST_F(LayoutTimelineTest, EasingsShapeEachSegmentFromItsFirstKeyframe) {
    LayoutDocument doc;
    doc.sequences = {sequence(0, "ease", 1.0f)};
    // The easing under test sits on the first keyframe alone. The second keeps the default Linear,
    // so a reader that took the easing from the segment's end would give 50 for each track.
    auto track = [](LayoutEasing e, float option) {
        LayoutNodeRecord n("CCSprite");
        n.add(LayoutProperty::degrees("rotation", 0));
        n.animate(0, "rotation", LayoutPropertyType::Degrees,
                  {at(0, LayoutValue::ofFloat(0), e, option), at(1, LayoutValue::ofFloat(100))});
        return n;
    };
    doc.root = LayoutNodeRecord("CCNode");
    // The order of the children matters, since the checks below address them by index: rotation
    // tracks are 0 to 6 and the blinking sprite is 7.
    doc.root.addChild(track(LayoutEasing::Linear, 0))
        .addChild(track(LayoutEasing::CubicIn, 2))
        .addChild(track(LayoutEasing::CubicOut, 2))
        .addChild(track(LayoutEasing::Instant, 0))
        .addChild(track(LayoutEasing::BounceOut, 0))
        .addChild(track(LayoutEasing::BackIn, 0))
        .addChild(track(LayoutEasing::ElasticOut, 0.3f));
    LayoutNodeRecord blink("CCSprite");
    blink.add(LayoutProperty::check("visible", true));
    // Visibility cannot be blended, so each value holds until the next keyframe: shown from 0,
    // hidden from 0.25 and shown again from 0.75. The check at 0.5 falls inside the hidden
    // stretch.
    blink.animate(0, "visible", LayoutPropertyType::Check,
                  {at(0, LayoutValue::ofCheck(true), LayoutEasing::Instant),
                   at(0.25f, LayoutValue::ofCheck(false), LayoutEasing::Instant),
                   at(0.75f, LayoutValue::ofCheck(true), LayoutEasing::Instant)});
    doc.root.addChild(blink);

    Node* root = load(doc);
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(manager(root)->runSequence(0));
    stepper.steps(2, 0.25f);
    auto rotation = [&](std::size_t i) { return root->getChildAt(i)->getRotation(); };
    EXPECT_FLOAT_EQ(rotation(0), 50);
    // With a rate of 2, cubic in gives 0.5 * 0.5 = 0.25. Cubic out uses the inverse exponent 1/2
    // and gives about 0.707.
    EXPECT_FLOAT_EQ(rotation(1), 25) << "cubic in: t to the power of the rate";
    EXPECT_FLOAT_EQ(rotation(2), 100 * std::pow(0.5f, 0.5f)) << "cubic out";
    EXPECT_FLOAT_EQ(rotation(3), 0) << "instant holds the first value";
    // The expected values of these three come from the engine's own easeValue. They check that
    // each easing reaches the right curve with the right option, not the shape of the curve
    // itself.
    EXPECT_FLOAT_EQ(rotation(4), 100 * easeValue(EaseCurve::BounceOut, 0.5f, 0));
    EXPECT_FLOAT_EQ(rotation(5), 100 * easeValue(EaseCurve::BackIn, 0.5f, 0));
    EXPECT_FLOAT_EQ(rotation(6), 100 * easeValue(EaseCurve::ElasticOut, 0.5f, 0.3f));
    EXPECT_FALSE(root->getChildAt(7)->isVisible());
    stepper.steps(2, 0.25f);
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_FLOAT_EQ(rotation(i), 100) << "every easing ends on the keyframe, track " << i;
    EXPECT_TRUE(root->getChildAt(7)->isVisible());
}

// Plays "in" with a tween, lets it chain to "idle", stops that halfway and then runs "still". Each
// sequence animates different properties, which shows what happens to those it leaves alone.
TEST_F(LayoutTimelineTest, ChainsTweensBaseValuesAndCancellationOnTheRoot) {
    LayoutDocument doc;
    // "in" lasts 1.25 s although its last position keyframe is at 1 s. Completion therefore has to
    // follow the sequence's duration and not the end of its tracks.
    doc.sequences = {sequence(0, "in", 1.25f, 1), sequence(1, "idle", 0.5f), sequence(2, "still", 0.5f)};
    LayoutNodeRecord hero("CCSprite");
    // These are the base values that a property returns to when a started sequence has no track
    // for it. They differ from the keyframe values, so a return to them can be told apart.
    hero.add(LayoutProperty::position("position", 10, 10))
        .add(LayoutProperty::scaleLock("scale", 1, 1))
        .add(LayoutProperty::byte("opacity", 200));
    hero.animate(0, "position", LayoutPropertyType::Position,
                 {at(0, LayoutValue::ofPoint(0, 0)), at(1, LayoutValue::ofPoint(40, 0))});
    hero.animate(0, "opacity", LayoutPropertyType::Byte, {at(0, LayoutValue::ofByte(0))});
    hero.animate(1, "scale", LayoutPropertyType::ScaleLock,
                 {at(0, LayoutValue::ofPoint(2, 2)), at(0.5f, LayoutValue::ofPoint(4, 4))});
    doc.root = LayoutNodeRecord("CCNode");
    doc.root.addChild(hero);

    Node* root = load(doc);
    ASSERT_NE(root, nullptr);
    auto* sprite = dynamic_cast<Sprite*>(root->getChildAt(0));
    LayoutAnimationManager* timelines = manager(root);
    timelines->setDelegate(owner.get());
    timelines->setAnimationCompletedCallback(owner.get(), &Owner::onDone);

    // Tweened in: from where the node stands to the first keyframe over 0.5 s, the keyframes after that.
    sprite->setPosition(Point(20, 20));
    // The tween is added in front of the sequence: keyframe time 0 falls at 0.5 s on the clock,
    // and the end at 1.75 s.
    ASSERT_TRUE(timelines->runSequence(0, 0.5f));
    EXPECT_EQ(sprite->getPosition(), Point(20, 20));
    stepper.step(0.25f);
    // Halfway through the tween, between (20, 20) and the first keyframe (0, 0).
    EXPECT_EQ(sprite->getPosition(), Point(10, 10));
    stepper.step(0.25f);
    EXPECT_EQ(sprite->getPosition(), Point(0, 0));
    stepper.steps(2, 0.25f);
    // One second on the clock is 0.5 s in the sequence, halfway from (0, 0) to (40, 0).
    EXPECT_EQ(sprite->getPosition(), Point(20, 0));
    stepper.steps(2, 0.25f);
    EXPECT_EQ(sprite->getPosition(), Point(40, 0));
    // The clock stands at 1.5 s, which is longer than "in" alone but still short of its length
    // with the tween.
    EXPECT_TRUE(owner->completed.empty());
    stepper.step(0.25f);

    // The end of "in" (1.25 s + 0.5 s of tween) started "idle", which does not animate
    // position or opacity: they are back at their base values; scale runs.
    EXPECT_EQ(owner->completed, (std::vector<std::string>{"in"}));
    EXPECT_EQ(owner->done, (std::vector<Node*>{root}));
    EXPECT_EQ(timelines->getRunningSequenceName(), "idle");
    EXPECT_EQ(sprite->getPosition(), Point(10, 10));
    EXPECT_EQ(sprite->getOpacity(), 200);
    // The chained sequence shows its first scale keyframe in the same frame in which "in" ends. A
    // quarter second later it is halfway from 2 to 4.
    EXPECT_EQ(sprite->getScaleX(), 2);
    stepper.step(0.25f);
    EXPECT_EQ(sprite->getScaleX(), 3);

    // Stopping the root's actions cancels the completion; the next run starts clean.
    root->stopAllActions();
    stepper.steps(4, 0.25f);
    EXPECT_EQ(owner->completed.size(), 1u);
    EXPECT_EQ(timelines->getRunningSequenceName(), "idle") << "nothing told the manager it ended";
    // "still" has no tracks, so starting it puts scale back from the value where "idle" was
    // stopped. "idle" is missing from the completed names because its completion was cancelled.
    ASSERT_TRUE(timelines->runSequenceNamed("still"));
    EXPECT_EQ(sprite->getScaleX(), 1) << "scale is back at its base value";
    stepper.steps(2, 0.25f);
    EXPECT_EQ(owner->completed, (std::vector<std::string>{"in", "still"}));

    // An unknown name and an unknown id both make the start fail with false, and the name is
    // logged as well.
    EXPECT_FALSE(timelines->runSequenceNamed("nope"));
    EXPECT_FALSE(timelines->runSequence(42));
    EXPECT_TRUE(logged("no sequence named 'nope'"));
}

// Loading alone has to start the sequence, without a call to runSequence. The root is then taken
// off the scene for one frame to show that its timeline pauses and is not lost.
TEST_F(LayoutTimelineTest, AutoPlayStartsOnLoadAndSurvivesADetachWithoutCleanUp) {
    frame("frames/a.png", 10, 10);
    frame("frames/b.png", 20, 20);
    LayoutDocument doc;
    doc.sequences = {sequence(5, "auto", 1.0f)};
    doc.autoPlaySequenceId = 5;
    LayoutNodeRecord hero("CCSprite");
    hero.add(LayoutProperty::spriteFrame("displayFrame", "frames.plist", "frames/a.png"));
    // Frames switch and do not blend: a.png is shown until 0.5 s, then b.png. The two have
    // different sizes and names, so the swap can be recognised.
    hero.animate(5, "displayFrame", LayoutPropertyType::SpriteFrame,
                 {at(0, LayoutValue::ofFrame("frames.plist", "frames/a.png"), LayoutEasing::Instant),
                  at(0.5f, LayoutValue::ofFrame("frames.plist", "frames/b.png"), LayoutEasing::Instant)});
    hero.animate(5, "rotation", LayoutPropertyType::Degrees,
                 {at(0, LayoutValue::ofFloat(0)), at(1, LayoutValue::ofFloat(720))});
    hero.add(LayoutProperty::degrees("rotation", 0));
    doc.root = LayoutNodeRecord("CCNode");
    doc.root.addChild(hero);

    Node* root = load(doc);
    ASSERT_NE(root, nullptr);
    auto* sprite = dynamic_cast<Sprite*>(root->getChildAt(0));
    EXPECT_EQ(manager(root)->getRunningSequenceName(), "auto");
    EXPECT_TRUE(sprite->isFrameDisplayed(SpriteFrameCache::getInstance()->spriteFrameByName("frames/a.png")));

    stepper.step(0.25f);
    // A quarter of 720 degrees. Taking the shortest turn from 0 to 720 would not move the sprite
    // at all.
    EXPECT_FLOAT_EQ(sprite->getRotation(), 180) << "rotation turns the whole way, not the short way";
    // Detached without clean-up and added again: the timeline goes on where it was.
    RefPtr<Node> keep(root);
    root->removeFromParentAndCleanup(false);
    // This frame passes while the root is off the scene and must not count. The next one brings
    // the timeline to 0.5 s, not 0.75 s, which gives 360 degrees and the switch to b.png.
    stepper.step(0.25f);
    EXPECT_FLOAT_EQ(sprite->getRotation(), 180);
    scene->addChild(root);
    stepper.step(0.25f);
    EXPECT_FLOAT_EQ(sprite->getRotation(), 360);
    EXPECT_TRUE(sprite->isFrameDisplayed(SpriteFrameCache::getInstance()->spriteFrameByName("frames/b.png")));
    stepper.step(0.25f);
    EXPECT_FLOAT_EQ(sprite->getRotation(), 540);
    stepper.step(0.25f);
    EXPECT_FLOAT_EQ(sprite->getRotation(), 720);
    EXPECT_EQ(manager(root)->getRunningSequenceName(), "");
}

// Checks ownership through retain counts: an animated node gets one extra reference from the
// manager, the root gets none. The root carries its manager as user object, so a reference back
// could keep both alive.
TEST_F(LayoutTimelineTest, AnimatedNodesAreHeldUntilTheManagerGoesButTheRootNever) {
    RefPtr<Node> root = Node::create(), child = Node::create(), replacement = Node::create();
    // The nodes come from create with a reference held by the pool. Draining it leaves just the
    // RefPtr's, so the counts below start from 1.
    AutoreleasePool::instance().drain();
    {
        RefPtr<LayoutAnimationManager> timelines = LayoutAnimationManager::create();
        timelines->setRootNode(root.get());
        for (Node* node : {root.get(), child.get()})
            timelines->addTrack(node, 0, LayoutTimelineTrack{"position", LayoutPropertyType::Position, {}});
        EXPECT_EQ(root->retainCount(), 1u);
        EXPECT_EQ(child->retainCount(), 2u);
        // Moving the tracks also moves the reference: the old node drops to 1 and the replacement
        // rises to 2.
        timelines->moveAnimations(child.get(), replacement.get());
        EXPECT_EQ(child->retainCount(), 1u);
        EXPECT_EQ(replacement->retainCount(), 2u);
    }
    // The manager also came from create, so leaving the block is not enough. It goes, and gives
    // back its hold on the replacement, when the pool lets go too.
    AutoreleasePool::instance().drain();
    EXPECT_EQ(root->retainCount(), 1u);
    EXPECT_EQ(replacement->retainCount(), 1u);
}
