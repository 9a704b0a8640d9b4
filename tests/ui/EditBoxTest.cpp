/*
 * Drives one edit box through simulated taps and typing, then compares its text, its labels, its
 * delegate's log and the shared keyboard state. The fixture puts a fresh box on the scene for each
 * test. A tap opens the keyboard, typed text gathers in an editing buffer, and a commit moves that
 * buffer into the box's text, whereas a cancel drops it. Numeric modes take another route, through
 * a hook that is counted here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/input/IMEDispatcher.h"
#include "engine/ui/EditBox.h"
#include "ui/UiFixture.h"

using namespace engine;
using testsupport::commitText;
using testsupport::typeDeleteBackward;
using testsupport::typeText;

namespace {

using Strings = std::vector<std::string>;

// Writes each notification as a string in order of arrival, so a single comparison settles which
// ones came, how often, in what order and with what text.
class Listener : public EditBoxDelegate {
public:
    void editBoxEditingDidBegin(EditBox*) override { log.push_back("began"); }
    void editBoxEditingDidEnd(EditBox*) override { log.push_back("ended"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { log.push_back("changed:" + text); }
    void editBoxReturn(EditBox*) override { log.push_back("return"); }
    Strings log;
};

// Counts the calls of the hook that numeric boxes call instead of the keyboard.
class KeypadBox : public EditBox {
public:
    // As boxes read from layouts do: the real set-up comes later.
    bool init() override { return true; }
    void openCustomNumEditBox() override { ++keypadOpened; }
    int keypadOpened = 0;
};

IMEDispatcher* ime() {
    return IMEDispatcher::sharedDispatcher();
}

// A 200 x 40 box around (300, 200).
class EditBoxTest : public uitest::UiTest {
protected:
    // KeypadBox's own init does nothing, so the box has no size or background until
    // initWithSizeAndBackgroundSprite runs. ASSERT stops the set-up there if that fails.
    void SetUp() override {
        UiTest::SetUp();
        box = createNode<KeypadBox>();
        ASSERT_TRUE(box->initWithSizeAndBackgroundSprite(Size(200, 40), Scale9Sprite::create()));
        // Has to come after the initialisation, which puts the position back to (0, 0).
        box->setPosition(Point(300, 200));
        box->setDelegate(&listener);
        scene->addChild(box);
        frame();
    }
    void tapBox() { testsupport::tap(Point(300, 200)); }

    KeypadBox* box = nullptr;
    Listener listener;
};

// Until the commit the typed text shows up in getEditingText alone and getText stays empty.
TEST_F(EditBoxTest, TypedTextIsCommittedByReturnWithTheFourNotificationsInOrder) {
    tapBox();
    EXPECT_TRUE(ime()->isKeyboardShown());
    EXPECT_EQ(ime()->getAttachedDelegate(), box);
    EXPECT_EQ(listener.log, (Strings{"began"}));

    typeText("h\xC3\xA9llo");
    // A second call appends to the buffer instead of replacing it. Both strings hold a two-byte
    // UTF-8 letter that must come through whole.
    typeText(" w\xC3\xB6rld");
    EXPECT_EQ(box->getEditingText(), "h\xC3\xA9llo w\xC3\xB6rld");
    EXPECT_EQ(box->getText(), "");
    commitText();

    EXPECT_EQ(box->getText(), "h\xC3\xA9llo w\xC3\xB6rld");
    // The change is reported once with the full text, not per keystroke, and "return" comes after
    // "ended".
    EXPECT_EQ(listener.log, (Strings{"began", "changed:h\xC3\xA9llo w\xC3\xB6rld", "ended", "return"}));
    EXPECT_FALSE(ime()->isKeyboardShown());
    EXPECT_EQ(ime()->getAttachedDelegate(), nullptr);
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(box->getTextLabel()->getString(), box->getText());
    EXPECT_TRUE(box->getTextLabel()->isVisible());
    EXPECT_FALSE(box->getPlaceholderLabel()->isVisible());
}

TEST_F(EditBoxTest, TheMaximumLengthCountsCharactersNotBytes) {
    box->setMaxLength(4);
    tapBox();
    typeText("\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x83\x86\xE3\x82\xAD"); // five CJK characters
    // The limit of 4 keeps four characters of three bytes each, 12 bytes in all, and drops the
    // fifth character.
    EXPECT_EQ(box->getEditingText(), "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x83\x86");
    // One delete takes off a whole three-byte character, never a single byte of it.
    typeDeleteBackward();
    EXPECT_EQ(box->getEditingText(), "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E");
    // Three characters are left, so there is room for one more: "a" goes in and "b" is dropped.
    typeText("ab");
    commitText();
    // The literal is split because "a" is also a hex digit: written directly after \x9E it would
    // become part of that escape.
    EXPECT_EQ(box->getText(), "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"
                              "a");

    // Text set in code beyond the limit is cut when the player commits it.
    box->setText("abcdefgh");
    // Nothing is typed here, so the commit works on the eight characters already set and cuts them
    // to four.
    tapBox();
    commitText();
    EXPECT_EQ(box->getText(), "abcd");
}

// The newline acts as the commit itself: "cd" is discarded, and the log shows one ordinary commit
// with no second round of editing.
TEST_F(EditBoxTest, AReturnInsideTypedTextCommitsWhatCameBefore) {
    tapBox();
    typeText("ab\ncd");
    EXPECT_EQ(box->getText(), "ab");
    EXPECT_FALSE(ime()->isKeyboardShown());
    EXPECT_EQ(listener.log, (Strings{"began", "changed:ab", "ended", "return"}));
}

// A cancel sends "ended" but neither "changed" nor "return", and the typed "xx" never reaches the
// text.
TEST_F(EditBoxTest, ClosingTheKeyboardWithoutReturnKeepsTheText) {
    box->setText("keep");
    tapBox();
    typeText("xx");
    testsupport::cancelText();
    EXPECT_EQ(box->getText(), "keep");
    EXPECT_EQ(listener.log, (Strings{"began", "ended"}));
    EXPECT_FALSE(box->isEditing());
}

// In the hook modes the delegate hears nothing, not even "began", since no keyboard editing
// starts.
TEST_F(EditBoxTest, NumericAndPhoneModesCallTheHookInsteadOfTheKeyboard) {
    struct Case {
        EditBoxInputMode mode;
        bool hook;
    };
    for (Case c : {Case{kEditBoxInputModeNumeric, true}, Case{kEditBoxInputModePhoneNumber, true},
                   Case{kEditBoxInputModeAny, false}, Case{kEditBoxInputModeSingleLine, false}}) {
        SCOPED_TRACE(c.mode);
        // One box serves all four modes, so the count and the log must be emptied or the previous
        // case would leak into this one.
        box->keypadOpened = 0;
        listener.log.clear();
        box->setInputMode(c.mode);
        tapBox();
        EXPECT_EQ(box->keypadOpened, c.hook ? 1 : 0);
        EXPECT_EQ(ime()->isKeyboardShown(), !c.hook);
        EXPECT_EQ(listener.log, c.hook ? Strings{} : Strings{"began"});
        // Closes the keyboard that the last two modes open, so that each case starts with it
        // hidden.
        testsupport::cancelText();
    }
}

// Numeric mode is used first because the hook count would expose an unwanted opening; the keyboard
// mode is then tried on the still disabled box.
TEST_F(EditBoxTest, ADisabledBoxOrADragOffItOpensNothing) {
    box->setInputMode(kEditBoxInputModeNumeric);
    // Starts on the box's centre and lifts at (600, 500), well past its right edge at 400 and top
    // edge at 220, so it doesn't count as a tap.
    testsupport::drag(Point(300, 200), Point(600, 500));
    box->setEnabled(false);
    tapBox();
    EXPECT_EQ(box->keypadOpened, 0);
    box->setInputMode(kEditBoxInputModeAny);
    tapBox();
    EXPECT_FALSE(ime()->isKeyboardShown());
    EXPECT_TRUE(listener.log.empty());
}

TEST_F(EditBoxTest, InitialisingResetsThePositionAndSizesTheBox) {
    auto* fresh = createNode<KeypadBox>();
    // A position other than zero, set beforehand, is what makes the reset visible.
    fresh->setPosition(Point(50, 60));
    ASSERT_TRUE(fresh->initWithSizeAndBackgroundSprite(Size(120, 30), Scale9Sprite::create()));
    EXPECT_EQ(fresh->getPosition(), Point(0, 0));
    EXPECT_EQ(fresh->getContentSize(), Size(120, 30));
    EXPECT_FALSE(fresh->getZoomOnTouchDown());
    // Background, text label, placeholder label and the button's title label.
    EXPECT_EQ(fresh->getChildrenCount(), 4u);
    EXPECT_EQ(fresh->getTextLabel()->getParent(), fresh);
    EXPECT_EQ(fresh->getPlaceholderLabel()->getParent(), fresh);
}

// With no text the placeholder shows in place of the text label. The later steps reuse the same
// box, so each setting builds on the ones before.
TEST_F(EditBoxTest, PlaceholderPasswordAlignmentFontAndColours) {
    box->setPlaceHolder("name");
    EXPECT_TRUE(box->getPlaceholderLabel()->isVisible());
    EXPECT_FALSE(box->getTextLabel()->isVisible());
    EXPECT_EQ(box->getPlaceholderLabel()->getString(), "name");

    box->setText("p\xC3\xA4ss");
    box->setInputFlag(kEditBoxInputFlagPassword);
    // Four stars for five bytes: the mask counts characters, and "\xC3\xA4" is one. Just the label
    // is masked; getText still returns the real text.
    EXPECT_EQ(box->getTextLabel()->getString(), "****");
    EXPECT_EQ(box->getText(), "p\xC3\xA4ss");
    // Setting another flag replaces the password flag, so the label shows the text again.
    box->setInputFlag(kEditBoxInputFlagSensitive);
    EXPECT_EQ(box->getTextLabel()->getString(), "p\xC3\xA4ss");

    struct Case {
        TextHAlignment alignment;
        float anchorX, x;
    };
    // On the 200-wide box the labels keep 5 points from the edge: x is 5 on the left, 100 in the
    // centre and 200 - 5 = 195 on the right. The anchor moves to the same side, and y stays at
    // half the height, 20.
    for (Case c : {Case{kTextAlignmentLeft, 0, 5}, Case{kTextAlignmentCenter, 0.5f, 100},
                   Case{kTextAlignmentRight, 1, 195}}) {
        box->setTextAlignment(c.alignment);
        for (LabelTTF* label : {box->getTextLabel(), box->getPlaceholderLabel()}) {
            EXPECT_EQ(label->getAnchorPoint(), Point(c.anchorX, 0.5f));
            EXPECT_EQ(label->getPosition(), Point(c.x, 20));
        }
    }

    box->setFont("Thonburi", 18);
    box->setFontColor(Colour3B(152, 249, 217));
    box->setPlaceholderFontColor(Colour3B(9, 9, 9));
    // One setFont call reaches both labels, so the name is read from one and the size from the
    // other. The two colours are set separately.
    EXPECT_EQ(box->getTextLabel()->getFontName(), "Thonburi");
    EXPECT_EQ(box->getPlaceholderLabel()->getFontSize(), 18);
    EXPECT_EQ(box->getTextLabel()->getColor(), Colour3B(152, 249, 217));
    EXPECT_EQ(box->getPlaceholderLabel()->getColor(), Colour3B(9, 9, 9));
    box->setReturnType(kKeyboardReturnTypeGo);
    EXPECT_EQ(box->getReturnType(), kKeyboardReturnTypeGo);
}

TEST_F(EditBoxTest, LeavingTheStageEndsEditing) {
    tapBox();
    // Removal drops the scene's reference; this extra one keeps the box alive until the release at
    // the end.
    box->retain();
    box->removeFromParent();
    EXPECT_EQ(listener.log, (Strings{"began", "ended"}));
    EXPECT_FALSE(ime()->isKeyboardShown());
    box->release();
}

// The box is taken off the scene from inside its own last notification, so its commit code must
// cope with losing its parent, and perhaps its last reference, at that point.
TEST_F(EditBoxTest, ADelegateMayCloseTheWindowOnReturn) {
    struct Closer : EditBoxDelegate {
        void editBoxReturn(EditBox* editBox) override { editBox->removeFromParent(); }
    } closer;
    box->setDelegate(&closer);
    tapBox();
    typeText("x");
    commitText();
    // Looks at the scene and not at the box, because the box may already be destroyed.
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

} // namespace
