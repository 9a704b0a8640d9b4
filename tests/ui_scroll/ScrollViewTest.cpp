/*
 * Sends injected touches, offsets set from code and stepped frames to a scroll view and checks
 * where its content comes to rest. The content sits in a container node, and the content offset is
 * that container's position, so most checks read the offset or the list of offsets the delegate
 * heard. A drag moves the offset, a release with speed starts a scheduled glide, and the glide
 * ends in a relocation that brings the content back within its bounds. Frames run on a manual
 * clock, which is why tests can name exact frame counts and positions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ScrollFixture.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/RecordingRenderer.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Layer.h"

using engine::Node;
using engine::Point;
using engine::Rect;
using engine::RefPtr;
using engine::ScrollView;
using engine::ScrollViewDirection;
using engine::Size;
using scrolltest::kFrame;
using scrolltest::OffsetRecorder;

namespace {

// Reads the drag state a paged view builds on, and records the movement steps
// the base calls, to show they reach an override.
class ProbeView : public ScrollView {
public:
    // The glide runs as a scheduled deaccelerateScrolling, so the view counts as gliding for as
    // long as that selector stays scheduled.
    bool gliding() const { return isScheduled(&ProbeView::deaccelerateScrolling); }
    std::size_t touchCount() const { return m_touches->count(); }
    Point minInset() const { return m_minInset; }
    Point maxInset() const { return m_maxInset; }
    Point scrollDistance() const { return m_scrollDistance; }

    // Logs the call and then hands it to the base, so the view behaves as it would without the
    // probe. The log keeps animated and immediate relocations apart, because a glide has to end in
    // the animated one.
    void relocateContainer(bool animated) override {
        calls.push_back(animated ? "relocate(animated)" : "relocate");
        ScrollView::relocateContainer(animated);
    }
    void setContentOffset(const Point& offset, bool animated = false) override {
        ++offsetCalls;
        ScrollView::setContentOffset(offset, animated);
    }

    std::vector<std::string> calls;
    int offsetCalls = 0;
};

// Claims every touch below the view, to show the view lets touches through.
class Underneath : public engine::Layer {
public:
    bool init() override {
        if (!Layer::init())
            return false;
        setTouchMode(engine::TouchMode::OneByOne);
        // Priority 5 places this layer behind the view, whose own handler has priority 0. The view
        // is therefore offered the touch first, and began would stay at 0 if it swallowed it.
        setTouchPriority(5);
        setTouchEnabled(true);
        return true;
    }
    bool ccTouchBegan(engine::Touch*, engine::Event*) override {
        ++began;
        return true;
    }
    int began = 0;
};

class ScrollViewTest : public scrolltest::ScrollTest {
protected:
    // A 200 x 200 view with its lower-left corner at (100, 100).
    ProbeView* addView(ScrollViewDirection direction, const Size& content) {
        // The view keeps its default size of 200 x 200, which the bounds worked out in the tests
        // rely on. The recorder belongs to the fixture and is shared by all the views a test adds,
        // so a test that adds several clears it in between.
        ProbeView* view = engine::createNode<ProbeView>();
        view->setPosition(100, 100);
        view->setDirection(direction);
        view->setContentSize(content);
        view->setDelegate(&recorder);
        scene->addChild(view);
        return view;
    }
    OffsetRecorder recorder;
};

TEST_F(ScrollViewTest, StartsWithItsDefaultsAndKeepsChildrenInTheContainer) {
    RefPtr<ScrollView> view = ScrollView::create();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->getViewSize(), Size(200, 200));
    // Called through a Node pointer, getContentSize gives the size of the view itself. Called on
    // the ScrollView it gives the container's size, which is 960 x 640 further down.
    EXPECT_EQ(static_cast<Node*>(view.get())->getContentSize(), Size(200, 200));
    EXPECT_EQ(view->getDirection(), ScrollViewDirection::Both);
    EXPECT_TRUE(view->isBounceable());
    EXPECT_TRUE(view->isClippingToBounds());
    EXPECT_TRUE(view->isTouchEnabled());
    EXPECT_TRUE(view->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(view->getZoomScale(), 1.0f);

    Node* container = view->getContainer();
    ASSERT_NE(dynamic_cast<engine::Layer*>(container), nullptr);
    EXPECT_EQ(container->getParent(), view.get());
    EXPECT_EQ(container->getAnchorPoint(), Point(0, 0));
    EXPECT_FALSE(container->isIgnoreAnchorPointForPosition());
    // The empty layer has the window's size until the owner sets the content size.
    EXPECT_EQ(view->getContentSize(), Size(960, 640));

    Node* child = Node::create();
    view->addChild(child, 3, 7);
    EXPECT_EQ(child->getParent(), container);
    EXPECT_EQ(child->getZOrder(), 3);
    EXPECT_EQ(child->getTag(), 7);

    // The content size is the container's, and the inset bounds follow it.
    auto* probe = engine::createNode<ProbeView>();
    probe->setContentSize(Size(300, 500));
    EXPECT_EQ(probe->getContainer()->getContentSize(), Size(300, 500));
    // The smallest offset is the view size minus the content size: 200 - 300 = -100 across and 200
    // - 500 = -300 up. The inset bounds lie a fifth of the view further out, 40 points on each
    // side, which gives -140, -340 and 40.
    EXPECT_EQ(probe->minContainerOffset(), Point(-100, -300));
    EXPECT_EQ(probe->maxContainerOffset(), Point(0, 0));
    EXPECT_EQ(probe->minInset(), Point(-140, -340));
    EXPECT_EQ(probe->maxInset(), Point(40, 40));

    // A new container replaces every child of the view and is placed by its corner.
    Node* replacement = Node::create();
    replacement->setContentSize(Size(200, 1000));
    replacement->setAnchorPoint(Point(0.5f, 0.5f));
    view->setContainer(replacement);
    ASSERT_EQ(view->getChildrenCount(), 1u);
    EXPECT_EQ(view->getChildAt(0), replacement);
    EXPECT_EQ(view->getContainer(), replacement);
    EXPECT_EQ(replacement->getAnchorPoint(), Point(0, 0));
    EXPECT_EQ(child->getParent(), container); // went with the old container
    EXPECT_EQ(view->minContainerOffset(), Point(0, -800));

    // On stage it takes touches as a targeted handler that lets them through.
    scene->addChild(view.get());
    bool found = false;
    for (const testsupport::TouchHandlerInfo& info : testsupport::touchHandlers()) {
        // The cast to void yields the address of the complete object. The comparison then holds
        // whichever base class pointer the handler was registered with.
        if (info.delegate == dynamic_cast<const void*>(view.get())) {
            found = true;
            EXPECT_TRUE(info.targeted);
            EXPECT_FALSE(info.swallows);
            EXPECT_EQ(info.priority, 0);
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(ScrollViewTest, DraggingMovesTheContentAlongItsAxisAndStopsAtTheInsetBounds) {
    // Content 600 high in a view 200 high may rest between -400 and 0, and the inset bounds let a
    // finger pull it from -440 to 40.
    ProbeView* view = addView(ScrollViewDirection::Vertical, Size(200, 600));
    Underneath* below = engine::createNode<Underneath>();
    scene->addChild(below);

    testsupport::touchBegan(1, Point(150, 250));
    EXPECT_TRUE(view->isDragging());
    EXPECT_FALSE(view->isTouchMoved());
    EXPECT_EQ(below->began, 1) << "the view must not swallow the touch";

    testsupport::touchMoved(1, Point(170, 200));
    EXPECT_TRUE(view->isTouchMoved());
    EXPECT_EQ(view->getContentOffset(), Point(0, -50)) << "a vertical view keeps only the y of the movement";
    EXPECT_EQ(view->scrollDistance(), Point(0, -50));
    EXPECT_EQ(recorder.offsets.back(), Point(0, -50));

    testsupport::touchMoved(1, Point(170, 100));
    EXPECT_EQ(view->getContentOffset(), Point(0, -150));
    // Outside the view the finger moves nothing, but its position is taken.
    testsupport::touchMoved(1, Point(170, 50));
    EXPECT_EQ(view->getContentOffset(), Point(0, -150));
    // The step is counted from the last finger position, even though that one lay outside the
    // view: 120 - 50 = 70, and -150 + 70 = -80. Counted from the last position inside, 100, it
    // would be 20 and end at -130.
    testsupport::touchMoved(1, Point(170, 120));
    EXPECT_EQ(view->getContentOffset(), Point(0, -80));

    // Past the near end the content goes at most a fifth of the view further.
    testsupport::touchMoved(1, Point(170, 290));
    EXPECT_EQ(view->getContentOffset(), Point(0, 40));
    testsupport::touchEnded(1, Point(170, 290));
    EXPECT_FALSE(view->isDragging());
    EXPECT_EQ(view->touchCount(), 0u);

    // The glide meets the bound at once and the content settles back to its end.
    settle(view);
    EXPECT_EQ(view->getContentOffset(), Point(0, 0));
    EXPECT_FALSE(view->gliding());
}

TEST_F(ScrollViewTest, ReleasedWithSpeedItGlidesSlowerEachFrameAndStopsInsideItsBounds) {
    ProbeView* view = addView(ScrollViewDirection::Vertical, Size(200, 2000));
    view->setContentOffset(Point(0, -1000));
    // Five moves of 10 points each take the content from -1000 to -950. The last move also sets
    // the speed, so the first frame of the glide goes on by the same 10 points.
    testsupport::drag(Point(200, 150), Point(200, 200), 5, 1);
    ASSERT_EQ(view->getContentOffset(), Point(0, -950));
    ASSERT_TRUE(view->gliding());

    recorder.offsets.clear();
    const int ran = settle(view);
    ASSERT_GE(recorder.offsets.size(), 3u);
    // Each frame moves on by 95 % of the step before, until the step is at most a point.
    std::vector<float> steps;
    float previous = -950;
    for (const Point& p : recorder.offsets) {
        EXPECT_EQ(p.x, 0);
        steps.push_back(p.y - previous);
        previous = p.y;
    }
    EXPECT_FLOAT_EQ(steps.front(), 10.0f);
    for (std::size_t i = 1; i < steps.size(); ++i)
        EXPECT_NEAR(steps[i] / steps[i - 1], 0.95f, 1e-3f) << "step " << i;
    EXPECT_LE(steps.back() * 0.95f, 1.0f);
    EXPECT_GT(steps.back(), 1.0f);
    // The 45th step is 10 x 0.95^44, about 1.05 points. The next would be about 0.99, which is no
    // longer more than a point, so the glide stops before taking it.
    EXPECT_EQ(steps.size(), 45u);
    EXPECT_LT(ran, 60);

    // It rests where the glide ended: inside the bounds, nothing left to move it.
    const Point rest = view->getContentOffset();
    // The sum of 45 shrinking steps is 200 x (1 - 0.95^45), about 180.1 points, so the content
    // rests near -769.9.
    EXPECT_NEAR(rest.y, -950 + 10 * (1 - std::pow(0.95, 45)) / 0.05, 0.01);
    EXPECT_FALSE(view->gliding());
    frames.steps(10, kFrame);
    EXPECT_EQ(view->getContentOffset(), rest);
    // The glide ends in a relocation even when the content lies within its bounds. There it has
    // nothing to correct, so the offset stays the same over the ten frames above.
    EXPECT_EQ(view->calls, (std::vector<std::string>{"relocate(animated)"}));
}

TEST_F(ScrollViewTest, AFlingPastTheEndBouncesBackOrIsClampedWithBounceOff) {
    struct Case {
        bool bounce;
        float deepest; // the furthest the content may go during the fling
    };
    for (const Case& c : {Case{true, -1840}, Case{false, -1800}}) {
        SCOPED_TRACE(c.bounce ? "bounce on" : "bounce off");
        // The recorder still holds the offsets of the case before. Left in, the -1840 of the
        // bouncing view would count as the deepest point of the clamped one.
        recorder.offsets.clear();
        ProbeView* view = addView(ScrollViewDirection::Vertical, Size(200, 2000));
        view->setBounceable(c.bounce);
        view->setContentOffset(Point(0, -1650));
        // Five moves of -30 bring the content from -1650 to -1800, its far end, with speed left
        // over. With bounce on, the glide runs on to the inset bound at -1840 and then settles
        // back. With bounce off, it may not leave -1800 at all.
        testsupport::drag(Point(200, 250), Point(200, 100), 5, 1);
        settle(view);
        float deepest = 0;
        for (const Point& p : recorder.offsets)
            deepest = std::min(deepest, p.y);
        EXPECT_EQ(deepest, c.deepest);
        EXPECT_EQ(view->getContentOffset(), Point(0, -1800)) << "the far end, exactly";
        EXPECT_FALSE(view->gliding());
        view->removeFromParent();
    }

    // Set from code, the offset is clamped only while bounce is off.
    ProbeView* view = addView(ScrollViewDirection::Both, Size(400, 400));
    // Here the offsets may rest between -200 and 0. With bounce on, the given point is kept as it
    // is, even beyond the inset bounds. With bounce off, each axis is clamped by itself: 50
    // becomes 0 and -500 becomes -200.
    view->setContentOffset(Point(50, -500));
    EXPECT_EQ(view->getContentOffset(), Point(50, -500));
    view->setBounceable(false);
    view->setContentOffset(Point(50, -500));
    EXPECT_EQ(view->getContentOffset(), Point(0, -200));
}

TEST_F(ScrollViewTest, AnAnimatedOffsetEndsExactlyOnItsTargetAndIsHeardEveryFrame) {
    ProbeView* view = addView(ScrollViewDirection::Vertical, Size(200, 2000));
    // The target has a fraction and is compared exactly, so a move that merely added up its steps
    // and ended a little beside the target would fail.
    const Point target(0, -123.4f);
    view->setContentOffset(target, true);
    frames.steps(8, kFrame);
    EXPECT_NE(view->getContentOffset(), target);
    frames.step(kFrame);
    EXPECT_EQ(view->getContentOffset(), target) << "0.15 s are nine frames";
    ASSERT_FALSE(recorder.offsets.empty());
    EXPECT_EQ(recorder.offsets.back(), target);
    EXPECT_EQ(recorder.offsets.size(), 9u) << "eight frames of the move, then its end";
    frames.steps(3, kFrame);
    EXPECT_EQ(recorder.offsets.size(), 9u) << "nothing is heard once the move has ended";

    // Over a duration; a move started while another runs replaces it.
    view->setContentOffsetInDuration(Point(0, -1500.5f), 0.5f);
    frames.steps(10, kFrame);
    // The second move gets its full 30 frames from here: 29 are not enough and one more lands it.
    // The first would have ended 20 frames from now, so if it were still running it would pull the
    // content towards -1500.5 during these checks.
    view->setContentOffsetInDuration(Point(0, -700.25f), 0.5f);
    frames.steps(29, kFrame);
    EXPECT_NE(view->getContentOffset(), Point(0, -700.25f));
    frames.step(kFrame);
    EXPECT_EQ(view->getContentOffset(), Point(0, -700.25f));
    frames.steps(10, kFrame);
    EXPECT_EQ(view->getContentOffset(), Point(0, -700.25f));
    EXPECT_EQ(view->getContainer()->numberOfRunningActions(), 0u);
}

TEST_F(ScrollViewTest, RefusesTouchesOutsideWhileHiddenAndWhileAnotherHasMoved) {
    struct Case {
        const char* name;
        std::function<void(ProbeView*)> before;
        Point at;
        std::size_t held; // touches the view holds after the new one went down
    };
    // The view covers 100 to 300 on both axes. A point on its edge belongs to it, and x = 99 is
    // just outside. Once a held touch has moved, a new one is turned away and the count stays at
    // 1, for finger 7. Before any movement both are held, which is what a zoom needs.
    const std::vector<Case> cases = {
        {"inside", [](ProbeView*) {}, Point(200, 200), 1},
        {"on the edge", [](ProbeView*) {}, Point(100, 300), 1},
        {"outside", [](ProbeView*) {}, Point(99, 200), 0},
        {"hidden", [](ProbeView* v) { v->setVisible(false); }, Point(200, 200), 0},
        {"under a hidden parent", [](ProbeView* v) { v->getParent()->setVisible(false); }, Point(200, 200),
         0},
        {"second finger after the first moved",
         [](ProbeView*) {
             testsupport::touchBegan(7, Point(150, 150));
             testsupport::touchMoved(7, Point(150, 170));
         },
         Point(200, 200), 1},
        {"second finger before the first moved",
         [](ProbeView*) { testsupport::touchBegan(7, Point(150, 150)); }, Point(200, 200), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProbeView* view = addView(ScrollViewDirection::Both, Size(400, 400));
        c.before(view);
        testsupport::touchBegan(1, c.at);
        EXPECT_EQ(view->touchCount(), c.held);
        // Both fingers are lifted in every case, including those where finger 7 never went down,
        // so that no touch stays down for the next case.
        testsupport::touchesEnded({{1, c.at}, {7, Point(150, 170)}});
        // One case hides the scene itself, which all the cases share. It is shown again while the
        // view still has a parent to reach it through.
        view->getParent()->setVisible(true);
        view->removeFromParent();
    }
}

TEST_F(ScrollViewTest, AViewTakenOffStageOrHiddenMidDragTakesNewTouchesLater) {
    ProbeView* view = addView(ScrollViewDirection::Vertical, Size(200, 600));
    // The scene gives up its reference when the view is taken off, so this one keeps the view
    // alive until it is added again.
    RefPtr<ProbeView> keep(view);

    // Taken off stage with a finger down: that touch's end never reaches it.
    testsupport::touchBegan(1, Point(200, 200));
    testsupport::touchMoved(1, Point(200, 180));
    view->removeFromParent();
    testsupport::touchEnded(1, Point(200, 180));
    scene->addChild(view);
    EXPECT_EQ(view->touchCount(), 0u);
    EXPECT_FALSE(view->isTouchMoved());
    testsupport::touchBegan(2, Point(200, 200));
    testsupport::touchMoved(2, Point(200, 170));
    // The move of -20 made before the view left the stage is kept, and the new touch adds -30,
    // which gives -50. Had the lost touch still been held as moved, the new finger would have been
    // refused.
    EXPECT_EQ(view->getContentOffset(), Point(0, -50));
    testsupport::touchEnded(2, Point(200, 170));
    settle(view);

    // Hidden with a finger down: the release glides nowhere but lets go.
    const Point rest = view->getContentOffset();
    testsupport::touchBegan(3, Point(200, 200));
    testsupport::touchMoved(3, Point(200, 150));
    view->setVisible(false);
    // The move of -50 from rest at -400 was held at the inset bound, -440. Releasing a hidden view
    // has to drop the touch without starting a glide, or the view could take no drag once it is
    // shown again.
    testsupport::touchEnded(3, Point(200, 150));
    EXPECT_FALSE(view->gliding());
    EXPECT_EQ(view->touchCount(), 0u);
    view->setVisible(true);
    testsupport::touchBegan(4, Point(200, 200));
    EXPECT_TRUE(view->isDragging());
    EXPECT_EQ(view->touchCount(), 1u);
    testsupport::touchCancelled(4, Point(200, 200));
    EXPECT_FALSE(view->isDragging());
    EXPECT_EQ(rest, Point(0, -400));
    EXPECT_EQ(view->getContentOffset(), Point(0, -440)) << "a hidden view does not settle";
}

TEST_F(ScrollViewTest, OverriddenMovementStepsAreTheOnesTheBaseCalls) {
    ProbeView* view = addView(ScrollViewDirection::Vertical, Size(200, 600));
    // Two moves of 25 points would give 50, and the inset bound holds the content at 40. That
    // leaves it past its near end, so the relocation has something to bring back.
    testsupport::drag(Point(200, 150), Point(200, 200), 2, 1);
    EXPECT_EQ(view->offsetCalls, 2) << "each move places the content through the override";
    settle(view);
    EXPECT_EQ(view->calls, (std::vector<std::string>{"relocate(animated)"}))
        << "the glide ends in the override";
    EXPECT_EQ(view->getContentOffset(), Point(0, 0));
}

TEST_F(ScrollViewTest, ClipsItsContentToTheViewInWorldSpace) {
    auto renderer = std::make_shared<engine::RecordingRenderer>();
    engine::Director::getInstance()->setRenderer(renderer);

    ProbeView* outer = addView(ScrollViewDirection::Both, Size(400, 400));
    Node* inOuter = Node::create();
    outer->addChild(inOuter);
    // A view inside the outer one's content clips to what both show.
    ProbeView* inner = engine::createNode<ProbeView>();
    inner->setPosition(50, 50);
    outer->addChild(inner);
    Node* inInner = Node::create();
    inner->addChild(inInner);
    Node* beside = Node::create();
    scene->addChild(beside);

    ProbeView* open = addView(ScrollViewDirection::Both, Size(400, 400));
    open->setClippingToBounds(false);
    Node* inOpen = Node::create();
    open->addChild(inOpen);

    frames.step(kFrame);
    // The rectangle of -1 values stands for a node drawn without a scissor. No expected clip has a
    // negative size, so the two cannot be confused.
    auto scissorOf = [&](Node* node) {
        const engine::DrawRecord* r = renderer->findDraw(node);
        EXPECT_NE(r, nullptr);
        return r && r->scissorEnabled ? r->scissorRect : Rect(-1, -1, -1, -1);
    };
    EXPECT_EQ(scissorOf(inOuter), Rect(100, 100, 200, 200));
    // The inner view stands at 100 + 50 = 150 in the world and would reach 350, but the outer view
    // ends at 300. What both show is therefore 150 wide and 150 high.
    EXPECT_EQ(scissorOf(inInner), Rect(150, 150, 150, 150));
    EXPECT_EQ(scissorOf(beside), Rect(-1, -1, -1, -1));
    EXPECT_EQ(scissorOf(inOpen), Rect(-1, -1, -1, -1));
    // The clip has to be switched off again after the frame, otherwise it would cut whatever is
    // drawn next.
    EXPECT_FALSE(engine::GLView::sharedOpenGLView()->isScissorEnabled());

    // The clip follows the content offset of the outer view.
    outer->setContentOffset(Point(-30, 10));
    // Clearing the records makes sure that the lookup below finds the draws of the second frame
    // and not those of the first.
    renderer->clear();
    frames.step(kFrame);
    // The offset moves the inner view to (120, 160). Up to the outer edge at 300 that leaves 180
    // across and 140 up.
    EXPECT_EQ(scissorOf(inInner), Rect(120, 160, 180, 140));
}

TEST_F(ScrollViewTest, ZoomsFromCodeAboutItsCentreAndWithTwoFingersWithinItsLimits) {
    ProbeView* view = addView(ScrollViewDirection::Both, Size(400, 400));
    view->setZoomScaleInDuration(2, 0.5f);
    frames.steps(29, kFrame);
    EXPECT_LT(view->getZoomScale(), 2.0f);
    frames.step(kFrame);
    EXPECT_EQ(view->getZoomScale(), 2.0f);
    EXPECT_GE(recorder.zooms, 1);
    // The content point that was at the view's centre is there still.
    EXPECT_NEAR(view->getContentOffset().x, -100, 1e-3);
    EXPECT_NEAR(view->getContentOffset().y, -100, 1e-3);
    EXPECT_EQ(view->minContainerOffset(), Point(-600, -600)) << "the far ends of the zoomed content";
    EXPECT_EQ(view->minInset(), Point(-640, -640));

    view->setZoomScale(1);
    view->setContentOffset(Point(0, 0));
    view->setMaxScale(3);
    testsupport::touchesBegan({{1, Point(150, 200)}, {2, Point(250, 200)}});
    EXPECT_FALSE(view->isDragging()) << "two fingers zoom instead of dragging";
    testsupport::touchesMoved({{1, Point(100, 200)}, {2, Point(300, 200)}});
    EXPECT_FLOAT_EQ(view->getZoomScale(), 2.0f);
    // The scale follows the distance between the fingers. It grew from 100 to 200 points for a
    // scale of 2, and 400 points would ask for 4, so the maximum of 3 applies. Both fingers have
    // left the view by now, and their movement still counts.
    testsupport::touchesMoved({{1, Point(0, 200)}, {2, Point(400, 200)}});
    EXPECT_EQ(view->getZoomScale(), 3.0f) << "held at the maximum";
    testsupport::touchesEnded({{1, Point(0, 200)}, {2, Point(400, 200)}});
    EXPECT_EQ(view->touchCount(), 0u);
    EXPECT_FALSE(view->gliding()) << "a zoom does not glide";
}

TEST_F(ScrollViewTest, ContentSmallerThanTheViewRestsAtTheTopLeftAndVisibilityFollowsTheOffset) {
    ProbeView* view = addView(ScrollViewDirection::Both, Size(100, 100));
    EXPECT_EQ(view->minContainerOffset(), Point(100, 100));
    view->relocateContainer(false);
    // Content 100 high at offset 100 ends at 200, the top edge of the view. Across, it rests at 0
    // rather than at the computed 100, which puts it in the left corner.
    EXPECT_EQ(view->getContentOffset(), Point(0, 100));

    view->setContentSize(Size(600, 200));
    view->setContentOffset(Point(0, 0));
    Node* far = Node::create();
    far->setContentSize(Size(10, 10));
    far->setPosition(250, 20);
    view->addChild(far);
    // At offset 0 the view shows the content from 0 to 200 across, and the node begins at 250.
    // With the offset at -100 it shows 100 to 300, and the node comes into view.
    EXPECT_FALSE(view->isNodeVisible(far));
    view->setContentOffset(Point(-100, 0));
    EXPECT_TRUE(view->isNodeVisible(far));
    EXPECT_FALSE(view->isNodeVisible(nullptr));
}

} // namespace
