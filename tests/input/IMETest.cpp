/*
 * Checks how the input method moves between text fields and what each field hears about the
 * on-screen keyboard. Field is a delegate that keeps its own text and pushes a line into the
 * shared events() log for each attach, detach, return and keyboard notification. The tests drive
 * it through testsupport calls that stand in for the user, then compare the log with an exact
 * ordered list. Because the log accumulates, a test clears it just before the step whose events it
 * wants alone.
 */
#include <gtest/gtest.h>

#include "InputFixture.h"
#include "engine/base/Log.h"
#include "engine/input/IMEDispatcher.h"

using engine::IMEDispatcher;
using engine::Rect;
using inputtest::events;
using Lines = std::vector<std::string>;

namespace {

// Keeps its text the way a text field does; the return key ends the editing.
class Field : public engine::IMEDelegate {
public:
    explicit Field(std::string n) : name(std::move(n)) {}
    // Setting letGo to false makes the field refuse to give up the input method, both to another
    // field and to a cancel.
    bool canDetachWithIME() override { return letGo; }
    void didAttachWithIME() override { events().push_back(name + ":attached"); }
    void didDetachWithIME() override { events().push_back(name + ":detached"); }
    void insertText(const char* t, int length) override {
        std::string typed(t, static_cast<std::size_t>(length));
        // A commit arrives here as a lone newline; it is logged with the text so far and not
        // stored.
        if (typed == "\n") {
            events().push_back(name + ":return " + text);
            return;
        }
        text += typed;
    }
    void deleteBackward() override {
        if (!text.empty())
            text.pop_back();
    }
    void keyboardWillShow(engine::IMEKeyboardNotificationInfo& info) override { note("willShow", info.end); }
    void keyboardDidShow(engine::IMEKeyboardNotificationInfo& info) override { note("didShow", info.end); }
    // Hiding logs the begin rectangle, where the keyboard still stands, while showing logs the end
    // one, so both report the height it has on screen.
    void keyboardWillHide(engine::IMEKeyboardNotificationInfo& info) override {
        note("willHide", info.begin);
    }
    void keyboardDidHide(engine::IMEKeyboardNotificationInfo&) override {
        events().push_back(name + ":didHide");
    }

    std::string name, text;
    bool letGo = true;

private:
    void note(const char* what, const Rect& r) {
        events().push_back(name + ":" + what + " " + std::to_string(static_cast<int>(r.size.height)));
    }
};

using IMETest = inputtest::InputTest;

TEST_F(IMETest, OpeningTheKeyboardAttachesAndAnnouncesItsRectangle) {
    // The height of 300 is the number expected in the willShow, didShow and willHide lines below.
    testsupport::setKeyboardRect(Rect(0, 0, 960, 300));
    Field field("F"), box("Box");
    ASSERT_TRUE(field.attachWithIME());
    EXPECT_TRUE(field.isAttachedWithIME());
    EXPECT_TRUE(IMEDispatcher::sharedDispatcher()->isKeyboardShown());
    // Every delegate hears the keyboard; the text goes to the attached one only.
    EXPECT_EQ(events(), (Lines{"F:attached", "F:willShow 300", "Box:willShow 300", "F:didShow 300",
                               "Box:didShow 300"}));

    testsupport::typeText("h\xC3\xA9llo");
    // Each delete pops one byte: the two take "o" and "l", leaving the two-byte é whole before "p"
    // is added.
    testsupport::typeDeleteBackward();
    testsupport::typeDeleteBackward();
    testsupport::typeText("p");
    EXPECT_EQ(field.text, "h\xC3\xA9lp");
    EXPECT_EQ(box.text, "");

    events().clear();
    testsupport::commitText();
    EXPECT_EQ(events(), (Lines{"F:return h\xC3\xA9lp", "F:detached", "F:willHide 300", "Box:willHide 300",
                               "F:didHide", "Box:didHide"}));
    EXPECT_FALSE(IMEDispatcher::sharedDispatcher()->isKeyboardShown());
    EXPECT_EQ(IMEDispatcher::sharedDispatcher()->getAttachedDelegate(), nullptr);
    // Nothing attached: typing goes nowhere.
    testsupport::typeText("x");
    EXPECT_EQ(field.text, "h\xC3\xA9lp");
}

TEST_F(IMETest, CancelDetachesWithoutAReturnAndARefusalKeepsTheText) {
    Field a("A"), b("B");
    a.attachWithIME();
    testsupport::typeText("abc");
    a.letGo = false;
    EXPECT_FALSE(b.attachWithIME()); // A keeps the input method
    // Drops the attach events, so the empty log below proves that the refused cancel announced
    // nothing.
    events().clear();
    testsupport::cancelText();
    EXPECT_EQ(IMEDispatcher::sharedDispatcher()->getAttachedDelegate(), &a);
    EXPECT_TRUE(events().empty());

    a.letGo = true;
    ASSERT_TRUE(b.attachWithIME()); // keyboard already up: no second announcement
    EXPECT_EQ(events(), (Lines{"A:detached", "B:attached"}));
    events().clear();
    testsupport::cancelText();
    EXPECT_EQ(events(), (Lines{"B:detached", "A:willHide 0", "B:willHide 0", "A:didHide", "B:didHide"}));
    EXPECT_EQ(a.text, "abc");
}

TEST_F(IMETest, AnAttachedDelegateThatGoesAwayClosesTheKeyboard) {
    Field stays("S");
    {
        Field gone("G");
        gone.attachWithIME();
        events().clear();
    }
    // The destroyed field logs neither a detach nor a hide; only the survivor hears the keyboard
    // close.
    EXPECT_EQ(events(), (Lines{"S:willHide 0", "S:didHide"}));
    EXPECT_EQ(IMEDispatcher::sharedDispatcher()->getAttachedDelegate(), nullptr);
    testsupport::typeText("ignored");
    EXPECT_EQ(stays.text, "");
}

} // namespace
