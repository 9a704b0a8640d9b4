/*
 * Checks the push button through what a user or caller can observe: events sent, state, look, size
 * and touch registration. Tests put buttons on the fixture's scene, send touches through the
 * testsupport helpers or call the setters directly, and compare the shared log with the expected
 * "name:event" strings that the recorders write. Many expected sizes rest on the same figures: a
 * title character is 10 wide and 20 high at size 20, and the default margins of 8 and 2 are added
 * on both sides.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/graphics/LabelBMFont.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ControlButton.h"
#include "support/ImageFixtures.h"
#include "support/TempDir.h"
#include "ui/UiFixture.h"

using namespace engine;
using testsupport::touchBegan;
using testsupport::touchCancelled;
using testsupport::touchEnded;
using testsupport::touchMoved;

namespace {

using Strings = std::vector<std::string>;

class ControlButtonTest : public uitest::UiTest {
protected:
    // "OK" at size 20 is 20 x 20, so the button is 36 x 24 around (100, 100):
    // x 82 to 118, y 88 to 112.
    ControlButton* addButton(Node* parent = nullptr, Point at = Point(100, 100)) {
        // Left without a parent argument, the button goes straight onto the scene; the position is
        // in the parent's coordinates.
        ControlButton* button = ControlButton::create("OK", "Arial", 20);
        button->setPosition(at);
        (parent ? parent : scene)->addChild(button);
        return button;
    }
    // Gives null when the label now shown is not a LabelTTF, for example a bitmap font label, so
    // it suits tests with plain text titles.
    LabelTTF* labelOf(ControlButton* button) { return dynamic_cast<LabelTTF*>(button->getTitleLabel()); }
};

// One row of the touch table. setup may be empty; otherwise it changes the button or its parent
// before the first touch. events is the whole log expected, in order, so an extra event fails the
// case too.
struct TouchCase {
    const char* name;
    std::function<void(ControlButton*, Layer* holder)> setup;
    std::function<void()> touches;
    Strings events;
};

// Each row gets a button of its own inside a layer of its own, so that a row can hide the parent
// without touching the button.
TEST_F(ControlButtonTest, TouchRules) {
    // in and in2 lie within the button's x 82 to 118 and y 88 to 112. out and out2 lie outside,
    // two different points so that a move between them stays outside.
    const Point in(100, 100), in2(110, 105), out(300, 300), out2(320, 300);
    const std::vector<TouchCase> cases = {
        {"tap inside fires up inside once",
         nullptr,
         [&] {
             touchBegan(1, in);
             touchEnded(1, in);
         },
         {"b:down", "b:upInside"}},
        {"touch outside is refused",
         nullptr,
         [&] {
             touchBegan(1, out);
             touchEnded(1, out);
         },
         {}},
        {"move inside",
         nullptr,
         [&] {
             touchBegan(1, in);
             touchMoved(1, in2);
             touchEnded(1, in2);
         },
         {"b:down", "b:dragInside", "b:upInside"}},
        {"drag out and release outside",
         nullptr,
         [&] {
             // The first move crosses the edge and gives dragExit. The second starts and ends
             // outside and gives dragOutside, and the release there counts as upOutside.
             touchBegan(1, in);
             touchMoved(1, out);
             touchMoved(1, out2);
             touchEnded(1, out2);
         },
         {"b:down", "b:dragExit", "b:dragOutside", "b:upOutside"}},
        {"drag out and back in is a tap",
         nullptr,
         [&] {
             // Coming back gives dragEnter, not dragInside, and the release then counts as a
             // normal tap although the finger had left.
             touchBegan(1, in);
             touchMoved(1, out);
             touchMoved(1, in2);
             touchEnded(1, in2);
         },
         {"b:down", "b:dragExit", "b:dragEnter", "b:upInside"}},
        {"cancel fires no click",
         nullptr,
         [&] {
             touchBegan(1, in);
             touchCancelled(1, in);
         },
         {"b:down", "b:cancel"}},
        {"disabled",
         [](ControlButton* b, Layer*) { b->setEnabled(false); },
         [&] {
             touchBegan(1, in);
             touchEnded(1, in);
         },
         {}},
        {"invisible",
         [](ControlButton* b, Layer*) { b->setVisible(false); },
         [&] {
             touchBegan(1, in);
             touchEnded(1, in);
         },
         {}},
        {"hidden ancestor",
         [](ControlButton*, Layer* holder) { holder->setVisible(false); },
         [&] {
             // The button is itself still visible and enabled, so refusing the touch means its
             // ancestors are looked at as well.
             touchBegan(1, in);
             touchEnded(1, in);
         },
         {}},
    };
    for (const TouchCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is shared by all rows.
        log.clear();
        Layer* holder = Layer::create();
        // With its anchor and position at the origin the layer shifts nothing, so (100, 100) means
        // the same point in the layer and on the scene.
        holder->ignoreAnchorPointForPosition(false);
        holder->setAnchorPoint(Point(0, 0));
        holder->setPosition(Point(0, 0));
        scene->addChild(holder);
        ControlButton* button = addButton(holder);
        listen(button, recorder("b"));
        // Calling an empty std::function would throw, and most rows have no setup.
        if (c.setup)
            c.setup(button, holder);
        frame();
        c.touches();
        EXPECT_EQ(log, c.events);
        // However the touch ended, the button must be back at rest; the expected state depends
        // only on whether the row disabled it.
        EXPECT_EQ(button->getState(), button->isEnabled() ? kControlStateNormal : kControlStateDisabled);
        EXPECT_FALSE(button->isHighlighted());
        EXPECT_FALSE(button->isPushed());
        // Without this the button of one row would still sit under the touches of the next.
        holder->removeFromParent();
        frame();
    }
}

// The handler disables the button in the middle of its own touch. The moves and the release that
// follow must not bring back the highlighted or the normal look.
TEST_F(ControlButtonTest, DisabledDuringItsTouchItKeepsTheDisabledLook) {
    ControlButton* button = addButton();
    button->setTitleForState("Off", kControlStateDisabled);
    struct Off : Ref {
        void down(Ref* sender, ControlEvent) { static_cast<ControlButton*>(sender)->setEnabled(false); }
    };
    RefPtr<Off> off(new Off());
    // A new Ref starts with one reference and the RefPtr holds its own, so the creator's is given
    // up here.
    off->release();
    button->addTargetWithActionForControlEvents(off.get(), controlSelector(&Off::down),
                                                kControlEventTouchDown);
    frame();
    touchBegan(1, Point(100, 100));
    // A move inside would highlight an enabled button.
    touchMoved(1, Point(101, 100));
    EXPECT_FALSE(button->isHighlighted());
    touchEnded(1, Point(101, 100));
    EXPECT_EQ(button->getState(), kControlStateDisabled);
    EXPECT_EQ(labelOf(button)->getString(), "Off");
}

// The highlight is switched by the moves and not only by press and release: it goes off when the
// finger leaves and comes on again when it returns.
TEST_F(ControlButtonTest, HighlightFollowsTheFingerWhileItIsDown) {
    ControlButton* button = addButton();
    frame();
    touchBegan(1, Point(100, 100));
    EXPECT_TRUE(button->isHighlighted());
    EXPECT_EQ(button->getState(), kControlStateHighlighted);
    touchMoved(1, Point(300, 300));
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_EQ(button->getState(), kControlStateNormal);
    touchMoved(1, Point(101, 101));
    EXPECT_TRUE(button->isHighlighted());
    touchEnded(1, Point(101, 101));
    EXPECT_FALSE(button->isHighlighted());
}

TEST_F(ControlButtonTest, RegistersWhileOnStageAtItsPrioritySwallowing) {
    ControlButton* button = ControlButton::create("OK", "Arial", 20);
    // Creating the button registers nothing; joining the running scene does, and leaving it
    // removes the handler again.
    EXPECT_FALSE(testsupport::hasTouchHandler(button));
    scene->addChild(button);
    auto handlers = testsupport::touchHandlers();
    ASSERT_EQ(handlers.size(), 1u);
    // Casting to const void* gives the address of the whole object, so the comparison holds
    // whichever base class the handler was registered through.
    EXPECT_EQ(handlers[0].delegate, dynamic_cast<const void*>(button));
    EXPECT_EQ(handlers[0].priority, 1);
    EXPECT_TRUE(handlers[0].targeted);
    EXPECT_TRUE(handlers[0].swallows);

    // Changing the priority on stage moves the existing entry: the list still holds one handler.
    button->setTouchPriority(-7);
    handlers = testsupport::touchHandlers();
    ASSERT_EQ(handlers.size(), 1u);
    EXPECT_EQ(handlers[0].priority, -7);

    button->removeFromParent();
    EXPECT_FALSE(testsupport::hasTouchHandler(button));
}

TEST_F(ControlButtonTest, SwallowsWhatItClaimsAndLetsRefusedTouchesPass) {
    // Two buttons on the same spot: the front one (priority 1) is asked first.
    ControlButton* front = addButton();
    ControlButton* back = addButton();
    // The lower number is asked first. The button added later lies on top when drawn, so the
    // result here comes from the priority and not from the adding order.
    back->setTouchPriority(5);
    listen(front, recorder("front"));
    listen(back, recorder("back"));
    frame();

    testsupport::tap(Point(100, 100));
    EXPECT_EQ(log, (Strings{"front:down", "front:upInside"}));

    log.clear();
    // A disabled button refuses the touch and therefore does not swallow it, so it reaches the
    // next handler.
    front->setEnabled(false);
    testsupport::tap(Point(100, 100));
    EXPECT_EQ(log, (Strings{"back:down", "back:upInside"}));
}

// Claiming a touch depends on being enabled and hit, not on having someone to tell: the control
// without handlers still keeps the tap from the button behind it.
TEST_F(ControlButtonTest, PlainControlClaimsATouchInsideWithoutHandlers) {
    Control* control = Control::create();
    control->ignoreAnchorPointForPosition(false);
    control->setContentSize(Size(50, 50));
    control->setPosition(Point(100, 100));
    scene->addChild(control);
    ControlButton* behind = addButton();
    behind->setTouchPriority(5);
    listen(behind, recorder("behind"));
    frame();

    testsupport::tap(Point(100, 100));
    EXPECT_TRUE(log.empty());
    control->setEnabled(false);
    testsupport::tap(Point(100, 100));
    EXPECT_EQ(log, (Strings{"behind:down", "behind:upInside"}));
}

// A send with several event bits goes through the bits from low to high, and for each bit through
// its handlers in the order added. The order in which the caller joins the bits makes no
// difference.
TEST_F(ControlButtonTest, HandlersRunByEventBitThenInAddingOrder) {
    ControlButton* button = addButton();
    uitest::Recorder* a = recorder("a");
    uitest::Recorder* b = recorder("b");
    const SelControlHandler on = controlSelector(&uitest::Recorder::onControl);
    button->addTargetWithActionForControlEvents(a, on, kControlEventTouchUpInside);
    button->addTargetWithActionForControlEvents(b, on, kControlEventTouchUpInside | kControlEventTouchDown);
    // Recorder a is already registered for upInside, so only dragEnter is new here. That is why
    // upInside has two handlers below and a:upInside appears once in the log.
    button->addTargetWithActionForControlEvents(a, on,
                                                kControlEventTouchDragEnter | kControlEventTouchUpInside);

    button->sendActionsForControlEvents(kControlEventTouchUpInside | kControlEventTouchDown |
                                        kControlEventTouchDragEnter);
    EXPECT_EQ(log, (Strings{"b:down", "a:dragEnter", "a:upInside", "b:upInside"}));
    for (Ref* sender : a->senders)
        EXPECT_EQ(sender, button);
    ASSERT_EQ(button->getHandlersForControlEvent(kControlEventTouchUpInside).size(), 2u);
    EXPECT_EQ(button->getHandlersForControlEvent(kControlEventTouchUpInside)[0].target, a);

    log.clear();
    // Takes away the one event named; a stays registered for dragEnter.
    button->removeTargetWithActionForControlEvents(a, on, kControlEventTouchUpInside);
    button->sendActionsForControlEvents(kControlEventTouchUpInside | kControlEventTouchDragEnter);
    EXPECT_EQ(log, (Strings{"a:dragEnter", "b:upInside"}));
}

// Guards the send against a handler list that changes while it is being run. The remover is
// registered first, so it takes out the recorder before the recorder's turn comes.
TEST_F(ControlButtonTest, AHandlerRemovedDuringASendIsNotCalled) {
    ControlButton* button = addButton();
    struct Remover : Ref {
        ControlButton* button = nullptr;
        Ref* other = nullptr;
        void run(Ref*, ControlEvent) {
            button->removeTargetWithActionForControlEvents(
                other, controlSelector(&uitest::Recorder::onControl), kControlEventTouchUpInside);
        }
    };
    auto* remover = new Remover();
    uitest::Recorder* later = recorder("later");
    remover->button = button;
    remover->other = later;
    button->addTargetWithActionForControlEvents(remover, controlSelector(&Remover::run),
                                                kControlEventTouchUpInside);
    button->addTargetWithActionForControlEvents(later, controlSelector(&uitest::Recorder::onControl),
                                                kControlEventTouchUpInside);
    button->sendActionsForControlEvents(kControlEventTouchUpInside);
    EXPECT_TRUE(log.empty());
    // Gives up the reference from new, and only after the send, so the target is alive while it is
    // called.
    remover->release();
}

TEST_F(ControlButtonTest, EnablingAndDisablingSetTheState) {
    ControlButton* button = addButton();
    button->setEnabled(false);
    EXPECT_EQ(button->getState(), kControlStateDisabled);
    // Ending a highlight normally leads back to the normal state, but a disabled button has to
    // stay disabled.
    button->setHighlighted(false);
    EXPECT_EQ(button->getState(), kControlStateDisabled);
    button->setEnabled(true);
    EXPECT_EQ(button->getState(), kControlStateNormal);
    // Selection is a flag beside the state, so getState() does not change.
    button->setSelected(true);
    EXPECT_TRUE(button->isSelected());
    EXPECT_EQ(button->getState(), kControlStateNormal);
}

// Covers the two ways the size is found: from the title plus margins, or from a preferred size.
TEST_F(ControlButtonTest, BackgroundFitsTheTitleAndMarginsUntilAPreferredSizeIsSet) {
    ControlButton* button = addButton();
    Scale9Sprite* background = button->getBackgroundSprite();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(labelOf(button)->getContentSize(), Size(20, 20));
    EXPECT_TRUE(button->doesAdjustBackgroundImage());
    // 20 + 2 * 8 = 36 wide and 20 + 2 * 2 = 24 high. Label and background are both placed at the
    // middle, (18, 12).
    EXPECT_EQ(background->getContentSize(), Size(36, 24));
    EXPECT_EQ(button->getContentSize(), Size(36, 24));
    EXPECT_EQ(labelOf(button)->getPosition(), Point(18, 12));
    EXPECT_EQ(background->getPosition(), Point(18, 12));
    EXPECT_EQ(button->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_FALSE(button->isIgnoreAnchorPointForPosition());

    // A preferred size switches the fitting off, and the title no longer affects the size.
    button->setPreferredSize(Size(200, 50));
    EXPECT_FALSE(button->doesAdjustBackgroundImage());
    EXPECT_EQ(background->getContentSize(), Size(200, 50));
    EXPECT_EQ(button->getContentSize(), Size(200, 50));
    EXPECT_EQ(labelOf(button)->getPosition(), Point(100, 25));

    button->setMargins(4, 1);
    // An empty size switches the fitting on again, now with the new margins: 20 + 2 * 4 = 28 and
    // 20 + 2 * 1 = 22.
    button->setPreferredSize(Size());
    EXPECT_TRUE(button->doesAdjustBackgroundImage());
    EXPECT_EQ(button->getContentSize(), Size(28, 22));

    // A longer title grows the button.
    button->setTitleForState("Cancel", kControlStateNormal);
    // Six characters make 60, plus 2 * 4 gives 68; the height stays 22.
    EXPECT_EQ(button->getContentSize(), Size(68, 22));
}

TEST_F(ControlButtonTest, PerStateLooksFallBackToTheNormalState) {
    ControlButton* button = addButton();
    button->setTitleColorForState(Colour3B(10, 20, 30), kControlStateNormal);
    button->setTitleForState("Pressed", kControlStateHighlighted);
    button->setTitleColorForState(Colour3B(200, 0, 0), kControlStateHighlighted);
    // The disabled state was given neither colour nor title, so both come from the normal state.
    EXPECT_EQ(button->getTitleColorForState(kControlStateDisabled), Colour3B(10, 20, 30));
    EXPECT_EQ(button->getTitleForState(kControlStateDisabled)->getString(), "OK");
    frame();

    // The label is updated by the touch itself, with no frame in between.
    touchBegan(1, Point(100, 100));
    EXPECT_EQ(labelOf(button)->getString(), "Pressed");
    EXPECT_EQ(labelOf(button)->getColor(), Colour3B(200, 0, 0));
    EXPECT_EQ(button->getCurrentTitle()->getString(), "Pressed");
    touchEnded(1, Point(100, 100));
    EXPECT_EQ(labelOf(button)->getString(), "OK");
    EXPECT_EQ(button->getCurrentTitleColor(), Colour3B(10, 20, 30));

    // Without any colour the title is white.
    ControlButton* plain = addButton();
    // Empties the whole table, the normal entry included, so there is nothing left to fall back
    // to.
    plain->getTitleColorDispatchTable()->removeAllObjects();
    EXPECT_EQ(plain->getTitleColorForState(kControlStateHighlighted), Colour3B::WHITE);
}

// The disabled state has no title of its own, so changing the normal title must redraw the button
// at once, as a countdown on a disabled button needs. Six characters give 60 + 16 = 76.
TEST_F(ControlButtonTest, ANormalTitleChangeShowsInAStateThatFallsBackToIt) {
    ControlButton* button = addButton();
    button->setEnabled(false);
    button->setTitleForState("Wait 5", kControlStateNormal);
    EXPECT_EQ(labelOf(button)->getString(), "Wait 5");
    EXPECT_EQ(button->getContentSize(), Size(76, 24));
}

TEST_F(ControlButtonTest, PerStateLabelsAndBackgroundsAreChildrenAndOnlyTheCurrentPairShows) {
    ControlButton* button = addButton();
    Node* normalLabel = button->getTitleLabel();
    Scale9Sprite* normalBackground = button->getBackgroundSprite();
    LabelTTF* pressedLabel = LabelTTF::create("Hi", "Arial", 20);
    Scale9Sprite* pressedBackground = Scale9Sprite::create();
    // Label and background become children as soon as they are set, hidden because the button is
    // in the normal state. The label gets z-order 1 to be drawn over the background at 0.
    button->setTitleLabelForState(pressedLabel, kControlStateHighlighted);
    button->setBackgroundSpriteForState(pressedBackground, kControlStateHighlighted);
    EXPECT_EQ(pressedLabel->getParent(), button);
    EXPECT_EQ(pressedLabel->getZOrder(), 1);
    EXPECT_EQ(pressedBackground->getZOrder(), 0);
    EXPECT_FALSE(pressedLabel->isVisible());
    EXPECT_FALSE(pressedBackground->isVisible());

    button->setHighlighted(true);
    // The label has its own entry for this state but the title has none, so the normal title is
    // written into it and replaces "Hi".
    EXPECT_EQ(button->getTitleLabel(), pressedLabel);
    EXPECT_EQ(pressedLabel->getString(), "OK"); // the title falls back, the label does not
    EXPECT_TRUE(pressedLabel->isVisible());
    EXPECT_TRUE(pressedBackground->isVisible());
    EXPECT_FALSE(normalLabel->isVisible());
    EXPECT_FALSE(normalBackground->isVisible());

    // Replacing a state's background drops the old one from the children.
    button->setHighlighted(false);
    Scale9Sprite* replacement = Scale9Sprite::create();
    button->setBackgroundSpriteForState(replacement, kControlStateNormal);
    EXPECT_EQ(normalBackground->getParent(), nullptr);
    EXPECT_EQ(button->getBackgroundSprite(), replacement);
    EXPECT_TRUE(replacement->isVisible());
    // Null is ignored, so the replacement stays in place.
    button->setBackgroundSpriteForState(nullptr, kControlStateNormal);
    EXPECT_EQ(button->getBackgroundSpriteForState(kControlStateNormal), replacement);
}

TEST_F(ControlButtonTest, FontGettersAndSettersPerState) {
    ControlButton* button = addButton();
    EXPECT_EQ(button->getTitleTTFForState(kControlStateNormal), "Arial");
    // No label was set for the highlighted state, so this reads the normal label.
    EXPECT_EQ(button->getTitleTTFSizeForState(kControlStateHighlighted), 20);
    // Gives the state a label of its own, which starts at size 12 and does not take over the 20 of
    // the normal one. Font first, then size, is therefore the order to use.
    button->setTitleTTFForState("Thonburi", kControlStateHighlighted);
    EXPECT_EQ(button->getTitleTTFForState(kControlStateHighlighted), "Thonburi");
    EXPECT_EQ(button->getTitleTTFSizeForState(kControlStateHighlighted), 12);
    button->setTitleTTFSizeForState(30, kControlStateHighlighted);
    EXPECT_EQ(button->getTitleTTFSizeForState(kControlStateHighlighted), 30);
    // The highlighted label is a separate object, so the normal one keeps its size.
    EXPECT_EQ(button->getTitleTTFSizeForState(kControlStateNormal), 20);
    EXPECT_EQ(button->getTitleBMFontForState(kControlStateNormal), "");
}

TEST_F(ControlButtonTest, BitmapFontTitles) {
    testsupport::TempDir tmp;
    tmp.write("digits.png", testsupport::asText(testsupport::makePng(32, 32)));
    // Describes just the characters 48 and 49, the digits 0 and 1, which is why the button's title
    // is "10". The scale values match the 32 x 32 picture.
    tmp.write("digits.fnt",
              "info face=\"D\" size=20\ncommon lineHeight=24 base=20 scaleW=32 scaleH=32 pages=1\n"
              "page id=0 file=\"digits.png\"\nchars count=2\n"
              "char id=48 x=0 y=0 width=10 height=16 xoffset=0 yoffset=4 xadvance=12 page=0\n"
              "char id=49 x=10 y=0 width=8 height=16 xoffset=0 yoffset=4 xadvance=9 page=0\n");
    // Lets the bare name digits.fnt be found in the temporary folder.
    FileUtils::getInstance().setPackageFolder(tmp.path());

    ControlButton* button = ControlButton::create("10", "Arial", 20);
    button->setTitleBMFontForState("digits.fnt", kControlStateHighlighted);
    auto* label = dynamic_cast<LabelBMFont*>(button->getTitleLabelForState(kControlStateHighlighted));
    ASSERT_NE(label, nullptr);
    // The new label takes the state's title, here the fallback from normal. It has no TTF font, so
    // the TTF getters answer with an empty name and size 0.
    EXPECT_EQ(label->getString(), "10");
    EXPECT_EQ(button->getTitleBMFontForState(kControlStateHighlighted), "digits.fnt");
    EXPECT_EQ(button->getTitleTTFForState(kControlStateHighlighted), "");
    EXPECT_EQ(button->getTitleTTFSizeForState(kControlStateHighlighted), 0);

    button->setHighlighted(true);
    EXPECT_EQ(button->getTitleLabel(), label);
    // The margins apply to a bitmap label too: its width + 2 * 8, and the line height 24 + 2 * 2 =
    // 28.
    EXPECT_EQ(button->getContentSize(), Size(label->getContentSize().width + 16, 28));
}

// The zoom is an action found by its tag: it is there right after the press and gone once the
// scale is reached.
TEST_F(ControlButtonTest, ZoomsWhilePressedUnlessDisabledOrSelected) {
    ControlButton* button = addButton();
    frame();
    touchBegan(1, Point(100, 100));
    ASSERT_NE(button->getActionByTag(kControlButtonZoomActionTag), nullptr);
    // Three steps of 1/60 s, 0.05 s in all, are enough for the zoom to finish in either direction.
    frames.steps(3, 1.0f / 60);
    EXPECT_FLOAT_EQ(button->getScale(), 1.1f);
    EXPECT_EQ(button->getActionByTag(kControlButtonZoomActionTag), nullptr);
    touchEnded(1, Point(100, 100));
    frames.steps(3, 1.0f / 60);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);

    // A selected button takes the highlight but keeps its scale.
    button->setSelected(true);
    button->setHighlighted(true);
    frames.steps(3, 1.0f / 60);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);

    button->setSelected(false);
    button->setZoomOnTouchDown(false);
    button->setHighlighted(true);
    EXPECT_EQ(button->getActionByTag(kControlButtonZoomActionTag), nullptr);
}

TEST_F(ControlButtonTest, InitFormsAndTheirChecks) {
    ControlButton* plain = ControlButton::create();
    ASSERT_NE(plain, nullptr);
    auto* label = dynamic_cast<LabelTTF*>(plain->getTitleLabel());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getFontName(), "Helvetica");
    EXPECT_EQ(label->getFontSize(), 12);
    EXPECT_EQ(plain->getTouchPriority(), 1);
    EXPECT_TRUE(plain->isTouchEnabled());
    EXPECT_TRUE(plain->getZoomOnTouchDown());
    EXPECT_EQ(plain->getLabelAnchorPoint(), Point(0.5f, 0.5f));
    // The default margins, vertical 2 and horizontal 8, on which the sizes in the tests above are
    // built.
    EXPECT_EQ(plain->getVerticalMargin(), 2);
    EXPECT_EQ(plain->getHorizontalOrigin(), 8);

    Scale9Sprite* background = Scale9Sprite::create();
    // Given only a background, the button still gets a title label, with empty text.
    ControlButton* withBackground = ControlButton::create(background);
    EXPECT_EQ(withBackground->getBackgroundSprite(), background);
    EXPECT_EQ(dynamic_cast<LabelTTF*>(withBackground->getTitleLabel())->getString(), "");

    LogCapture capture;
    // Both arguments are null and both messages are expected, so the first failed check does not
    // keep the second from running. The capture has to exist before the call to see them.
    ControlButton::create(nullptr, nullptr);
    EXPECT_TRUE(capture.contains("Label must not be nil."));
    EXPECT_TRUE(capture.contains("Background sprite must not be nil."));
}

} // namespace
