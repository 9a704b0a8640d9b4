// Clipping and masks on the recording renderer, the hidden-ancestor test,
// and the drag test of widgets inside scroll views.
#include <memory>
#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "common/custom/ui/CustomBaseClip.h"
#include "common/custom/ui/CustomCutLayer.h"
#include "common/custom/ui/CustomMaskLayer.h"
#include "common/custom/ui/CustomScrollControlButton.h"
#include "common/custom/ui/CustomScrollView.h"
#include "common/custom/ui/NodeStaticMethod.h"
#include "common/utils/Utils.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/RecordingRenderer.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/scene/Touch.h"

using engine::Point;
using engine::Rect;
using engine::Size;
using testsupport::touchBegan;
using testsupport::touchEnded;
using testsupport::touchMoved;

namespace {

using Strings = std::vector<std::string>;

// A touch at a design point.
void place(engine::Touch& touch, Point at) {
    // Tests state positions in design points, while the touch is filled with view coordinates, so
    // the point is converted first. Without this a test point would be right only where the two
    // spaces coincide.
    const Point view = engine::GLView::sharedOpenGLView()->convertDesignToView(at);
    touch.setTouchInfo(0, view.x, view.y);
}

class ClipTest : public WidgetTest {
protected:
    CustomCutLayer* cutLayer(engine::Node* parent, Point at, Size size) {
        CustomCutLayer* layer = CustomCutLayer::create();
        layer->setPosition(at);
        layer->setContentSize(size);
        parent->addChild(layer);
        return layer;
    }
    // Gives the clip rectangle recorded with the node's draw, or (-1, -1, -1, -1) when that draw
    // had the scissor off. A node that was not drawn gives the same rectangle, so the expectation
    // on the record tells the two cases apart. Call it after a frame has run.
    Rect scissorOf(engine::Node* node) {
        const engine::DrawRecord* r = renderer->findDraw(node);
        EXPECT_NE(r, nullptr);
        return r && r->scissorEnabled ? r->scissorRect : Rect(-1, -1, -1, -1);
    }
    // Created for each test but not installed: a test that reads draw records has to hand it to
    // the Director before it runs a frame.
    std::shared_ptr<engine::RecordingRenderer> renderer = std::make_shared<engine::RecordingRenderer>();
};

TEST_F(ClipTest, CutLayersClipAndNest) {
    // The logical screen: the screen-scale ratio is 1.
    engine::GLView::sharedOpenGLView()->setFrameSize(Utils::getGameLogicW(), Utils::getGameLogicH());
    engine::Director::getInstance()->setRenderer(renderer);
    CustomCutLayer* outer = cutLayer(scene, Point(100, 50), Size(200, 80));
    ASSERT_FLOAT_EQ(outer->getRatio(), 1.0f);
    engine::Node* inOuter = engine::Node::create();
    outer->addChild(inOuter);
    // The position is relative to the outer layer: (100, 50) + (50, 20) = (150, 70). This box
    // would reach to (350, 150), but the outer one ends at (300, 130), so the part they share is
    // 150 x 60.
    CustomCutLayer* inner = cutLayer(outer, Point(50, 20), Size(200, 80));
    engine::Node* inInner = engine::Node::create();
    inner->addChild(inInner);
    // Drawn after the inner layer is done, so it shows that the outer rectangle comes back rather
    // than the smaller one staying or the scissor going off. The node beside the layers checks the
    // same for leaving the outermost one.
    engine::Node* afterInner = engine::Node::create();
    outer->addChild(afterInner);
    engine::Node* beside = engine::Node::create();
    scene->addChild(beside);
    frame();
    EXPECT_EQ(scissorOf(inOuter), Rect(100, 50, 200, 80));
    EXPECT_EQ(scissorOf(inInner), Rect(150, 70, 150, 60));
    EXPECT_EQ(scissorOf(afterInner), Rect(100, 50, 200, 80));
    EXPECT_EQ(scissorOf(beside), Rect(-1, -1, -1, -1));
    EXPECT_FALSE(engine::GLView::sharedOpenGLView()->isScissorEnabled());

    // Dropping earlier output ties the message found below to the empty size. The size is reported
    // and stored all the same.
    capture.clear();
    outer->setContentSize(Size(0, 0));
    EXPECT_TRUE(capture.contains("setContentSize"));
    EXPECT_EQ(outer->getContentSize(), Size(0, 0));
}

TEST_F(ClipTest, HasVisibleParents) {
    engine::Node* grand = engine::Node::create();
    engine::Node* parent = engine::Node::create();
    engine::Node* node = engine::Node::create();
    grand->addChild(parent);
    parent->addChild(node);
    struct Case {
        const char* name;
        bool grandVisible, nodeVisible;
        bool expected;
    };
    // Each case sets both flags, so neither leans on the one before. The middle parent stays
    // visible, so the first case needs a search beyond the direct parent; the second shows that
    // the node's own flag does not count.
    for (const Case& c :
         {Case{"hidden grandparent", false, true, false}, Case{"hidden node", true, false, true}}) {
        SCOPED_TRACE(c.name);
        grand->setVisible(c.grandVisible);
        node->setVisible(c.nodeVisible);
        EXPECT_EQ(NodeStaticMethod::hasVisibleParents(node), c.expected);
    }
    // A node without a parent has no hidden ancestor, so the answer is true.
    EXPECT_TRUE(NodeStaticMethod::hasVisibleParents(engine::Node::create()));
}

TEST_F(ClipTest, VisibleMaskClaimsEveryTouchHiddenNone) {
    CustomMaskLayer* mask = CustomMaskLayer::create(engine::Colour4B(0, 0, 0, 128));
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->getContentSize(), Size(1920, 1280));
    scene->addChild(mask);
    frame();
    // The handler is called directly, so these checks show the mask's own answer, apart from any
    // dispatching order. Its registration is checked separately below.
    for (Point p : {Point(1, 1), Point(959, 639), Point(480, 320)}) {
        SCOPED_TRACE(std::to_string(p.x));
        engine::Touch touch;
        place(touch, p);
        EXPECT_TRUE(mask->ccTouchBegan(&touch, nullptr));
    }
    EXPECT_TRUE(testsupport::hasTouchHandler(mask));
    // Hiding and disabling are separate steps: a hidden mask refuses the touch by its own answer,
    // while setTouchEnabled(false) leaves it without a handler.
    mask->setVisible(false);
    engine::Touch touch;
    place(touch, Point(100, 100));
    EXPECT_FALSE(mask->ccTouchBegan(&touch, nullptr));
    mask->setTouchEnabled(false);
    EXPECT_FALSE(testsupport::hasTouchHandler(mask));
}

TEST_F(ClipTest, BaseClipIsARegularPolygon) {
    engine::Node* content = engine::Node::create();
    CustomBaseClip* clip = CustomBaseClip::createCustomBaseClip(content, Point(0, 0), 4, 10);
    ASSERT_NE(clip, nullptr);
    // Corner i of n lies at the angle 2 * pi * i / n. With n = 4 and radius 10, corner 1 is at 90
    // degrees, which is (0, 10), so the corners run anticlockwise from the positive x axis.
    const std::vector<Point> expected = {Point(10, 0), Point(0, 10), Point(-10, 0), Point(0, -10)};
    // This stops the test on a wrong count, because the loop below indexes the vertices up to the
    // expected size.
    ASSERT_EQ(clip->getVertices().size(), 4u);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // A tolerance is needed because the cosine of a rounded pi / 2 is not exactly zero.
        EXPECT_NEAR(clip->getVertices()[i].x, expected[i].x, 1e-5) << i;
        EXPECT_NEAR(clip->getVertices()[i].y, expected[i].y, 1e-5) << i;
    }
    ASSERT_NE(content->getParent(), nullptr);
    // One node sits between the content and the clip, so climbing from the content to the clip
    // takes two steps.
    EXPECT_EQ(content->getParent()->getParent(), clip);
    // Two corners enclose no area, and creation gives null.
    EXPECT_EQ(CustomBaseClip::createCustomBaseClip(engine::Node::create(), Point(0, 0), 2, 10), nullptr);
}

class DragTest : public ClipTest {
protected:
    void SetUp() override {
        ClipTest::SetUp();
        // The drag limit depends on the density: 320 * 7 / 160 = 14 points. Setting it here keeps
        // the derived tests independent of the density an earlier test left.
        engine::GLView::sharedOpenGLView()->setDPI(320);
    }
    // A 36 x 24 button at (100, 100).
    CustomScrollControlButton* addButton(engine::Node* parent) {
        CustomScrollControlButton* button = CustomScrollControlButton::create();
        button->setTitleLabelForState(engine::LabelTTF::create("OK", "Arial", 20),
                                      engine::kControlStateNormal);
        button->setPosition(Point(100, 100));
        parent->addChild(button);
        return button;
    }
};

TEST_F(DragTest, SevenOneHundredSixtiethsOfAnInchIsADrag) {
    struct Case {
        const char* name;
        int dpi;
        int direction;
        Point by;
        bool drag;
    };
    // The first two cases place the limit: 14 points already count, 13 do not. Direction -1
    // accepts travel along either axis, as the first and last cases show, while direction 0
    // ignores even 200 vertical points.
    for (const Case& c :
         {Case{"14 points", 320, -1, Point(14, 0), true}, Case{"13 points", 320, -1, Point(13, 0), false},
          Case{"vertical with direction 0", 320, 0, Point(0, 200), false},
          Case{"no density counts as 320", 0, -1, Point(0, 14), true}}) {
        SCOPED_TRACE(c.name);
        engine::GLView::sharedOpenGLView()->setDPI(c.dpi);
        CustomScrollControlButton* button = addButton(scene);
        button->setDirection(c.direction);
        frame();
        touchBegan(1, Point(100, 100));
        touchMoved(1, Point(100, 100) + c.by);
        EXPECT_EQ(button->isMovedEx(), c.drag);
        touchEnded(1, Point(100, 100) + c.by);
        // The drag flag lasts no longer than the touch, so the release clears it.
        EXPECT_FALSE(button->isMovedEx());
        // The next case puts its button at the same place, so this one leaves before it could take
        // that touch.
        button->removeFromParent();
    }
}

TEST_F(DragTest, ADraggedButtonSendsNoTouchUp) {
    CustomScrollControlButton* button = addButton(scene);
    listen(button, recorder("b"));
    frame();
    touchBegan(1, Point(100, 100));
    // Twenty points pass the limit of 14, and coming back to the start does not undo the drag. The
    // release therefore falls on the button and still ends in a cancel.
    touchMoved(1, Point(100, 120));
    touchMoved(1, Point(100, 100));
    touchEnded(1, Point(100, 100));
    EXPECT_EQ(log.front(), "b:down");
    EXPECT_EQ(log.back(), "b:cancel");
    for (const std::string& event : log)
        EXPECT_TRUE(event != "b:upInside" && event != "b:upOutside") << event;
}

TEST_F(DragTest, ButtonsAreJudgedByTheNearestVisibleScrollView) {
    // The outer view shows (100, 100) to (200, 200); its content holds a hidden view holding the button.
    CustomScrollView* outer = CustomScrollView::create();
    outer->setViewSize(Size(100, 100));
    outer->setPosition(Point(100, 100));
    scene->addChild(outer);
    CustomScrollView* inner = CustomScrollView::create();
    inner->setViewSize(Size(20, 20));
    // The inner view sits at the origin of the outer content, so in the world it covers (100, 100)
    // to (120, 120).
    outer->addChild(inner);
    engine::Node* holder = engine::Node::create();
    inner->addChild(holder);
    engine::Touch touch;
    place(touch, Point(150, 150)); // outside the inner view, inside the outer one
    EXPECT_FALSE(ScrollViewNode::isTouchScrollViewInside(&touch, holder)) << "the visible inner view judges";
    // Once hidden, the inner view is passed over and the outer one decides, so the same touch is
    // now accepted.
    inner->setVisible(false);
    EXPECT_TRUE(ScrollViewNode::isTouchScrollViewInside(&touch, holder));
    // The x of 250 lies beyond the outer view's right edge at 200.
    place(touch, Point(250, 150));
    EXPECT_FALSE(ScrollViewNode::isTouchScrollViewInside(&touch, holder));

    // A button of the outer content whose box reaches past the view refuses touches there.
    CustomScrollControlButton* button = addButton(outer);
    button->setPosition(Point(95, 50)); // world x 177 to 213
    listen(button, recorder("b"));
    frame();
    // The x of 205 is inside the button's box but past the view's edge at 200, so not even a down
    // event is sent. The second touch, at 190, is inside both.
    touchBegan(1, Point(205, 150));
    touchEnded(1, Point(205, 150));
    EXPECT_TRUE(log.empty());
    touchBegan(1, Point(190, 150));
    touchEnded(1, Point(190, 150));
    EXPECT_EQ(log, (Strings{"b:down", "b:upInside"}));
}

} // namespace
