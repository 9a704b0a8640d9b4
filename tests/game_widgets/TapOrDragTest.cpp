// Which touches the game's buttons take and when a touch still counts as a
// tap: the buttons of scrolling content, the blocking button, the
// touch-down sprite button; and the layout-built vertical button and menu.
#include <functional>
#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "common/custom/ui/CustomBlockButton.h"
#include "common/custom/ui/CustomControlButton.h"
#include "common/custom/ui/CustomMenu.h"
#include "common/custom/ui/CustomSpriteButton.h"
#include "common/custom/ui/CustomVerticalTextControlButton.h"
#include "common/custom/ui/SpriteButton.h"
#include "engine/base/Value.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/scene/Layer.h"
#include "engine/ui/MenuItem.h"

using engine::Point;
using engine::Size;
using testsupport::touchBegan;
using testsupport::touchEnded;
using testsupport::touchMoved;

namespace {

using Strings = std::vector<std::string>;

// A layer that claims every touch at its priority and counts them.
class Catcher : public engine::Layer {
public:
    // Mode, priority and swallow flag are set before touches are enabled, so whenever the
    // registration runs it already reads the final values.
    static Catcher* create(int priority, bool swallows = true) {
        auto* layer = engine::createNode<Catcher>();
        layer->setTouchMode(engine::TouchMode::OneByOne);
        layer->setTouchPriority(priority);
        layer->m_swallow = swallows;
        layer->setTouchEnabled(true);
        return layer;
    }
    // Registers with the dispatcher directly so that the swallow flag chosen in create reaches it;
    // with false, a claimed touch still goes on to later handlers.
    void registerWithTouchDispatcher() override {
        engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(),
                                                                                   m_swallow);
    }
    // The comma expression counts the touch and then returns true. The position is never looked
    // at, so the layer claims touches anywhere on the screen.
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return ++began, true; }
    int began = 0;

private:
    bool m_swallow = true;
};

// Puts the buttons under test on the fixture's running scene. The scene owns them once they are
// added, so the pointers the helpers return hold only while the button stays in the tree.
class TapOrDragTest : public WidgetTest {
protected:
    // 36 x 24 around (100, 100): x 82 to 118, y 88 to 112.
    CustomControlButton* addControlButton() {
        // With the fixture's fixed metrics "OK" measures 20 x 20, so the 36 x 24 face leaves 8
        // points at each side of the title and 2 above and below. The touch points in the tests
        // depend on this size.
        CustomControlButton* button = CustomControlButton::create(engine::LabelTTF::create("OK", "Arial", 20),
                                                                  engine::Scale9Sprite::create());
        button->setPosition(Point(100, 100));
        scene->addChild(button);
        return button;
    }
    CustomSpriteButton* addSpriteButton() {
        CustomSpriteButton* button =
            CustomSpriteButton::create(engine::LabelTTF::create("OK", "Arial", 20), engine::Sprite::create());
        button->setPosition(Point(100, 100));
        scene->addChild(button);
        return button;
    }
    // Presses and lifts the same finger at one point with no move between, the plainest tap there
    // is.
    void tapAt(Point p) {
        touchBegan(1, p);
        touchEnded(1, p);
    }
};

TEST_F(TapOrDragTest, MovesBeyondFivePointsAreDrags) {
    struct Case {
        const char* name;
        std::vector<Point> moves;
        const char* release;
    };
    // All these points lie inside the button (x up to 118, y up to 112), so an upOutside here
    // comes from the distance moved and not from leaving the button. The third case goes 6 points
    // away and returns to the start: the drag is remembered from the move, not measured again at
    // the release.
    const std::vector<Case> cases = {
        {"5.0 points is a tap", {Point(105, 100)}, "b:upInside"},
        {"5.1 points is a drag", {Point(105.1f, 100)}, "b:upOutside"},
        {"a drag stays one back on the button", {Point(100, 106), Point(100, 100)}, "b:upOutside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // Each case gets a fresh button, removed again at the end of the loop, so that no earlier
        // button answers the next case's touch.
        CustomControlButton* button = addControlButton();
        listen(button, recorder("b"));
        frame();
        touchBegan(1, Point(100, 100));
        for (const Point& p : c.moves)
            touchMoved(1, p);
        touchEnded(1, c.moves.back());
        // The recorder listens to all nine event bits in 0x1FF, so moves can log entries as well;
        // the release is the last one.
        EXPECT_EQ(log.back(), c.release);
        EXPECT_EQ(button->getState(), engine::kControlStateNormal);
        EXPECT_FALSE(button->isPushed());
        button->removeFromParent();
    }
}

TEST_F(TapOrDragTest, ScrollContentButtonsShareTheirTouches) {
    CustomControlButton* button = addControlButton();
    // The layer stands at priority 5 and counts what reaches it after the button. It must see the
    // tap although the button has acted on it, which shows that the button does not swallow its
    // touches.
    Catcher* behind = Catcher::create(5);
    scene->addChild(behind);
    listen(button, recorder("b"));
    frame();
    tapAt(Point(100, 100));
    EXPECT_EQ(log, (Strings{"b:down", "b:upInside"}));
    EXPECT_EQ(behind->began, 1);
    EXPECT_TRUE(capture.contains("-------------------------------<1"));

    log.clear();
    // A button flagged as out of view ignores the tap completely, without even a down event, while
    // the layer behind still receives it and reaches 2.
    button->setIsInsideShow(false);
    tapAt(Point(100, 100));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(behind->began, 2);
}

TEST_F(TapOrDragTest, SpriteButtonNeedsBothInViewFlags) {
    CustomSpriteButton* button = addSpriteButton();
    listen(button, recorder("b"));
    frame();
    struct Case {
        bool own;
        bool scroll;
        bool taps;
    };
    // The flags are own, then scroll. Turning off either one is enough to stop the tap, so only
    // the first case logs events and plays a sound.
    for (const Case& c : {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
        SCOPED_TRACE(std::to_string(c.own) + std::to_string(c.scroll));
        log.clear();
        sound().clearCalls();
        button->setIsInsideShow(c.own);
        // The cast selects the setIsInsideShow of CCSpriteButton. Called through
        // CustomSpriteButton the same name sets a different flag, so this does not repeat the line
        // before it.
        static_cast<CCSpriteButton*>(button)->setIsInsideShow(c.scroll);
        tapAt(Point(100, 100));
        EXPECT_EQ(!log.empty(), c.taps);
        EXPECT_EQ(effectsPlayed().size(), c.taps ? 1u : 0u);
    }
    // A drag: no tap, no sound.
    button->setIsInsideShow(true);
    // The last case left this flag false. Unless it is set again the button would refuse the
    // press, the log would stay empty and log.back() below would have nothing to read.
    static_cast<CCSpriteButton*>(button)->setIsInsideShow(true);
    log.clear();
    sound().clearCalls();
    touchBegan(1, Point(100, 100));
    touchMoved(1, Point(100, 106));
    touchEnded(1, Point(100, 106));
    // The 6 point move turns the press into a drag, and the sound belongs to the completed tap, so
    // no effect is played.
    EXPECT_EQ(log.back(), "b:upOutside");
    EXPECT_TRUE(effectsPlayed().empty());
}

TEST_F(TapOrDragTest, BlockButtonComesFirstAndAnyMoveCancelsTheTap) {
    const std::string path = put("block.ccbi", R"(
node CCLayer
  node CustomBlockButton
    position position 100 100
    string title|1 "OK"
    fontTTF titleTTF|1 "Arial"
    floatScale titleTTFSize|1 20
)");
    engine::RefPtr<engine::Node> root = CCBLoader::GetMe()->GetNode(path, nullptr);
    ASSERT_NE(root.get(), nullptr);
    auto* button = dynamic_cast<CustomBlockButton*>(root->getChildren()->objectAtIndex(0));
    ASSERT_NE(button, nullptr);
    // A swallowing layer that covers the whole screen at -99998. Its count staying at 0 after the
    // tap shows that the button is asked before it and keeps the touch to itself.
    Catcher* cover = Catcher::create(-99998);
    scene->addChild(cover);
    scene->addChild(root.get());
    listen(button, recorder("b"));
    frame();

    tapAt(Point(100, 100));
    EXPECT_EQ(log, (Strings{"b:down", "b:upInside"}));
    EXPECT_EQ(cover->began, 0);

    log.clear();
    touchBegan(1, Point(100, 100));
    // Half a point is enough to lose the tap here, where the control button above allows 5.
    touchMoved(1, Point(100.5f, 100));
    touchEnded(1, Point(100.5f, 100));
    EXPECT_EQ(log.back(), "b:upOutside");

    // A touch off the button is not blocked: it falls through to the covering layer, which counts
    // its first one.
    tapAt(Point(400, 400));
    EXPECT_EQ(cover->began, 1);
}

TEST_F(TapOrDragTest, SpriteButtonFiresOnTouchDownStrictlyInside) {
    // The new texture starts with one reference held by this test. It is released once the button
    // has been created from it, leaving the button to keep it alive.
    auto* texture = new engine::Texture2D();
    texture->initWithData(nullptr, engine::PixelFormat::RGBA8888, 40, 20, Size(40, 20));
    SpriteButton* button = SpriteButton::createWithTexture(texture);
    texture->release();
    ASSERT_NE(button, nullptr);
    // With the anchor in the corner the 40 x 20 button covers x 200 to 240 and y 200 to 220, the
    // edges that the cases below probe.
    button->setAnchorPoint(Point(0, 0));
    button->setPosition(Point(200, 200));
    scene->addChild(button);
    struct Target : engine::Ref {
        std::vector<engine::Node*> clicked;
        void onClick(engine::Node* node) { clicked.push_back(node); }
    };
    engine::RefPtr<Target> target(new Target());
    // The RefPtr has taken its own reference, so giving back the one from new leaves a count of 1.
    // The count of 2 checked at the end relies on this.
    target->release();
    frame();

    touchBegan(1, Point(210, 210));
    EXPECT_TRUE(target->clicked.empty()); // no callback yet: refused
    touchEnded(1, Point(210, 210));

    button->setOnClickItemCallback(target.get(), SpriteButton::clickSelector(&Target::onClick));
    struct Case {
        Point at;
        bool fires;
    };
    // Points exactly on the left, bottom and right edges (x 200, y 200, x 240) do not fire, while
    // (239, 219), one point inside the far corner, does.
    for (const Case& c :
         {Case{Point(210, 210), true}, Case{Point(200, 210), false}, Case{Point(210, 200), false},
          Case{Point(240, 210), false}, Case{Point(239, 219), true}}) {
        SCOPED_TRACE(std::to_string(c.at.x) + "," + std::to_string(c.at.y));
        target->clicked.clear();
        touchBegan(1, c.at);
        EXPECT_EQ(target->clicked.size(), c.fires ? 1u : 0u);
        touchEnded(1, c.at);
        // The count is the same after the release, so the callback runs on the touch down and not
        // a second time on the touch up.
        EXPECT_EQ(target->clicked.size(), c.fires ? 1u : 0u);
    }
    // One reference is the test's RefPtr and the other belongs to the button, which retains its
    // callback target.
    EXPECT_EQ(target->retainCount(), 2u);
    // Keeps the button alive past its removal, so that the pointer handed to the handler lookup is
    // still valid.
    engine::RefPtr<SpriteButton> keep(button);
    button->removeFromParent();
    EXPECT_FALSE(testsupport::hasTouchHandler(static_cast<engine::TargetedTouchDelegate*>(button)));
}

TEST_F(TapOrDragTest, VerticalTitleAndMenusFromALayout) {
    const std::string path = put("vertical.ccbi", R"(
node CCLayer
  node CustomVerticalTextControlButton
    string title|1 "a<br>b"
    fontTTF titleTTF|1 "Arial"
    floatScale titleTTFSize|1 20
    size preferedSize 40 90
  node CCMenu
    node CCMenu
)");
    engine::RefPtr<engine::Node> root = CCBLoader::GetMe()->GetNode(path, nullptr);
    ASSERT_NE(root.get(), nullptr);
    auto* button = dynamic_cast<CustomVerticalTextControlButton*>(root->getChildren()->objectAtIndex(0));
    ASSERT_NE(button, nullptr);
    // The layout sets a title for one state only, yet all three report it, and the "<br>" is
    // stripped so that "a<br>b" becomes "ab".
    for (engine::ControlState state :
         {engine::kControlStateNormal, engine::kControlStateHighlighted, engine::kControlStateDisabled})
        EXPECT_EQ(button->getTitleForState(state)->getString(), "ab");
    auto* label = dynamic_cast<engine::LabelTTF*>(button->getTitleLabelForState(engine::kControlStateNormal));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "ab");
    // The label is as high as the preferred size, 90, but narrower than its width of 40.
    EXPECT_EQ(label->getDimensions(), Size(25, 90));

    auto* menu = dynamic_cast<CustomMenu*>(root->getChildren()->objectAtIndex(1));
    ASSERT_NE(menu, nullptr);
    // A CCMenu in a layout is built as a CustomMenu, and this holds for a menu nested in another
    // one too.
    EXPECT_NE(dynamic_cast<CustomMenu*>(menu->getChildren()->objectAtIndex(0)), nullptr);
}

} // namespace
