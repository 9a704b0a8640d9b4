/*
 * Drives a text field through the input method dispatcher and checks its string, its placeholder
 * and the order of the callbacks its delegate hears. Before each test the fixture puts a new field
 * on the running scene with the listener as its delegate. The tests attach the field first, then
 * type, delete or press return through the support helpers. The listener logs each callback, and
 * the values it returns decide whether an attach or an insert goes ahead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/IMEDispatcher.h"
#include "engine/ui/TextFieldTTF.h"
#include "ui/UiFixture.h"

using namespace engine;
using testsupport::typeDeleteBackward;
using testsupport::typeText;

namespace {

using Strings = std::vector<std::string>;

class FieldListener : public TextFieldDelegate {
public:
    bool onTextFieldAttachWithIME(TextFieldTTF*) override {
        log.push_back("attach");
        return refuseAttach;
    }
    bool onTextFieldDetachWithIME(TextFieldTTF*) override {
        log.push_back("detach");
        return false;
    }
    bool onTextFieldInsertText(TextFieldTTF*, const char* text, int length) override {
        const std::string typed(text, static_cast<std::size_t>(length));
        log.push_back("insert:" + (typed == "\n" ? std::string("\\n") : typed));
        // Returning true refuses the text. The log line is written before that, so a refused "no"
        // still shows up as "insert:no" while the string stays "ok".
        return typed == refuse;
    }
    bool onTextFieldDeleteBackward(TextFieldTTF*, const char* deleted, int length) override {
        log.push_back("delete:" + std::string(deleted, static_cast<std::size_t>(length)));
        return false;
    }
    Strings log;
    bool refuseAttach = false;
    std::string refuse;
};

class TextFieldTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        field =
            TextFieldTTF::textFieldWithPlaceHolder("Please Input", Size(200, 20), kTextAlignmentLeft, "", 20);
        ASSERT_NE(field, nullptr);
        field->setDelegate(&listener);
        scene->addChild(field);
    }
    TextFieldTTF* field = nullptr;
    FieldListener listener;
};

TEST_F(TextFieldTest, ShowsThePlaceholderUntilTextIsTyped) {
    EXPECT_EQ(field->getString(), "");
    EXPECT_TRUE(field->isShowingPlaceHolder());
    ASSERT_FALSE(field->getLines().empty());
    EXPECT_EQ(field->getLines()[0].text, "Please Input");
    EXPECT_EQ(field->getFontName(), "Helvetica");
    EXPECT_EQ(field->getContentSize(), Size(200, 20));

    ASSERT_TRUE(field->attachWithIME());
    EXPECT_TRUE(IMEDispatcher::sharedDispatcher()->isKeyboardShown());
    typeText("a\xC3\xA9");
    EXPECT_EQ(field->getString(), "a\xC3\xA9");
    // The bytes C3 A9 are one character in UTF-8, so three bytes count as two characters. The
    // first backspace below must take both bytes together, or half a character would be left in
    // the string.
    EXPECT_EQ(field->getCharCount(), 2u);
    EXPECT_EQ(field->getLines()[0].text, "a\xC3\xA9");

    typeDeleteBackward();
    typeDeleteBackward();
    typeDeleteBackward(); // nothing left: not even asked
    EXPECT_EQ(field->getString(), "");
    EXPECT_TRUE(field->isShowingPlaceHolder());
    EXPECT_EQ(listener.log, (Strings{"attach", "insert:a\xC3\xA9", "delete:\xC3\xA9", "delete:a"}));
}

TEST_F(TextFieldTest, ReturnDetachesAndTheDelegateMayRefuse) {
    field->attachWithIME();
    listener.refuse = "no";
    typeText("ok");
    typeText("no");
    EXPECT_EQ(field->getString(), "ok");
    // Return reaches the delegate as an insert of a newline. It does not match the refused text,
    // so the field goes on to detach and the keyboard is hidden.
    testsupport::commitText();
    EXPECT_FALSE(field->isAttachedWithIME());
    EXPECT_FALSE(IMEDispatcher::sharedDispatcher()->isKeyboardShown());
    EXPECT_EQ(listener.log, (Strings{"attach", "insert:ok", "insert:no", "insert:\\n", "detach"}));

    listener.log.clear();
    listener.refuseAttach = true;
    EXPECT_FALSE(field->attachWithIME());
    EXPECT_FALSE(IMEDispatcher::sharedDispatcher()->isKeyboardShown());
    EXPECT_EQ(listener.log, (Strings{"attach"}));
}

} // namespace
