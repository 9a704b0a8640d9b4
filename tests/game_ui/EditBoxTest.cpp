// Edit boxes read from layouts, the clipping of their text, and the numeric
// keypad a number box opens instead of the keyboard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "common/custom/ui/CustomCutLayer.h"
#include "common/custom/ui/CustomEditBox.h"
#include "engine/graphics/Scale9Sprite.h"
#include "manager/ui/uimain/mall/UICalculators.h"
#include "support/LayoutSource.h"

namespace {

// Builds a layout with one edit box in a plain layer and leaves only the horizontal label anchor
// open: "0.5" makes the last line end in "0.5 0.5". Some values are there to be overruled by the
// box: the font size 20.7 reads back as 20, the content size 5 by 5 gives way to the preferred 200
// by 40, and the box is visible in spite of its false check.
std::string editBoxLayout(const char* anchorX) {
    return std::string(R"(
node CCLayer
  size contentSize 600 400
  node CustomEditBox
    position position 300 200
    string title|1 "100"
    fontTTF titleTTF|1 "Arial"
    floatScale titleTTFSize|1 20.7
    colour3 titleColor|1 10 20 30
    size preferedSize 200 40
    size contentSize 5 5
    check visible false
    point labelAnchorPoint )") +
           anchorX + " 0.5\n";
}

// The keypad gets a root and its number label but no key nodes, which is why the tests call the
// key handlers directly with a null sender.
std::string keypadLayout() {
    std::string source = "node UICalculators\n  size contentSize 200 300\n"
                         "  node CCLabelTTF root UICalculatorsNumberTxt01\n";
    return source;
}

// Keeps the delegate calls as text in the order they come. A change to an empty text is stored as
// "changed " with the space at its end, so the expected lists must keep that space.
struct DelegateLog : engine::EditBoxDelegate {
    std::vector<std::string> calls;
    void editBoxEditingDidEnd(engine::EditBox*) override { calls.push_back("ended"); }
    void editBoxTextChanged(engine::EditBox*, const std::string& text) override {
        calls.push_back("changed " + text);
    }
    void editBoxReturn(engine::EditBox*) override { calls.push_back("return"); }
};

class EditBoxTest : public UiTest {
protected:
    // Writes the box's layout and the keypad's, since a later tap loads the second one. The loaded
    // root goes into the parent, which keeps the returned raw pointer alive. The result is null
    // when there is no root, when the root does not have exactly one child, or when that child is
    // not a CustomEditBox; in the last case the root has already been added.
    CustomEditBox* loadBox(engine::Node* parent, const char* anchorX = "0") {
        testsupport::writeLayoutSource(temp, "package/Box.ccbi", editBoxLayout(anchorX));
        testsupport::writeLayoutSource(temp, std::string("package/") + UICalculators::kLayoutFile,
                                       keypadLayout());
        engine::Node* root = CCBLoader::GetMe()->GetNode("Box.ccbi", nullptr);
        if (!root || root->getChildrenCount() != 1)
            return nullptr;
        parent->addChild(root);
        return dynamic_cast<CustomEditBox*>(root->getChildren()->objectAtIndex(0));
    }
    // Raises the control event itself, so neither the place of the box on the screen nor what lies
    // over it matters to these tests.
    static void tap(CustomEditBox* box) {
        box->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    }
};

TEST_F(EditBoxTest, ALoadedBoxIsANumberBoxShowingItsTitle) {
    runLoginScene();
    engine::Node* root = engine::Director::getInstance()->getRunningScene();
    CustomEditBox* box = loadBox(root);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getText(), "100");
    // The title serves twice, as the text and as the placeholder.
    EXPECT_EQ(box->getPlaceHolder(), "100");
    // The layout names no limit, so the 9 comes from the box.
    EXPECT_EQ(box->getMaxLength(), 9);
    EXPECT_EQ(box->getInputMode(), engine::kEditBoxInputModeNumeric);
    EXPECT_EQ(box->getCustomFontSize(), 20);
    EXPECT_EQ(box->getFontColor(), engine::Colour3B(10, 20, 30));
    EXPECT_EQ(box->getPosition(), engine::Point(300, 200));
    EXPECT_EQ(box->getAnchorPoint(), engine::Point(0, 0.5f));
    EXPECT_EQ(box->getContentSize(), engine::Size(200, 40));
    EXPECT_TRUE(box->isVisible());

    // The clipping layer is 5 points narrower and holds every child but the background.
    CustomCutLayer* cut = box->getCutLayer();
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->getContentSize(), engine::Size(195, 40));
    EXPECT_EQ(cut->getPosition(), engine::Point(0, 0));
    ASSERT_EQ(box->getChildrenCount(), 2u);
    EXPECT_NE(dynamic_cast<engine::Scale9Sprite*>(box->getChildren()->objectAtIndex(0)), nullptr);
    EXPECT_EQ(box->getTextLabel()->getParent(), cut);
    EXPECT_EQ(box->getPlaceholderLabel()->getParent(), cut);

    tap(box);
    EXPECT_FALSE(box->isAttachedWithIME());
    ASSERT_NE(box->getCalculators(), nullptr);
    EXPECT_EQ(box->getCalculators()->getParent(), box->getParent())
        << "no game scene: the box's parent holds it";

    // The same box turns from a number box into a text box: the limit goes from 9 to 64, the null
    // placeholder leaves "100" in place, and the next tap attaches the keyboard.
    box->initString(64, nullptr);
    EXPECT_EQ(box->getPlaceHolder(), "100");
    EXPECT_EQ(box->getMaxLength(), 64);
    tap(box);
    EXPECT_TRUE(box->isAttachedWithIME());
}

TEST_F(EditBoxTest, LabelAnchorSetsTheAlignment) {
    runLoginScene();
    const std::pair<const char*, engine::TextHAlignment> cases[] = {{"0", engine::kTextAlignmentLeft},
                                                                    {"0.5", engine::kTextAlignmentCenter},
                                                                    {"1", engine::kTextAlignmentRight}};
    // Each pass overwrites the layout file and loads a new box from it, and the earlier boxes stay
    // in the scene.
    for (const auto& c : cases) {
        CustomEditBox* box = loadBox(engine::Director::getInstance()->getRunningScene(), c.first);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getTextAlignment(), c.second) << c.first;
    }
}

TEST_F(EditBoxTest, TheKeypadWritesBackIntoTheBox) {
    UIMain_0316* hud = runGameScene();
    // The box gets a host of its own so that it can be removed at the end while the keypad, a
    // child of the HUD, lives on.
    engine::Node* host = engine::Layer::create();
    engine::Director::getInstance()->getRunningScene()->addChild(host);
    CustomEditBox* box = loadBox(host);
    ASSERT_NE(box, nullptr);
    // The box is given this object's address, so it has to outlive the box's last call to it.
    DelegateLog delegate;
    box->setDelegate(&delegate);
    // The limit drops to 3 while the text stays "100", which is what the keypad opens with.
    box->initNumber(3, "0", false);

    tap(box);
    UICalculators* keypad = box->getCalculators();
    ASSERT_NE(keypad, nullptr);
    EXPECT_EQ(keypad->getParent(), hud);
    EXPECT_TRUE(keypad->isVisible());
    ASSERT_NE(keypad->getNumberLabel(), nullptr);
    EXPECT_EQ(keypad->getNumberLabel()->getString(), "100");

    // Digits stop at the maximum length; delete takes the last one.
    keypad->onClickButtonCallBack_UICalculatorsNumBtn11(nullptr, engine::kControlEventTouchUpInside);
    // Delete has left "10", the 7 makes "107", and the 8 is refused because three characters are
    // the limit.
    keypad->onClickButtonCallBack_UICalculatorsNumBtn07(nullptr, engine::kControlEventTouchUpInside);
    keypad->onClickButtonCallBack_UICalculatorsNumBtn08(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(keypad->getNumberLabel()->getString(), "107");

    // Close changes nothing.
    keypad->onClickButtonCallBack_UICalculatorsCloseBtn(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_FALSE(keypad->isVisible());
    EXPECT_EQ(box->getText(), "100");
    EXPECT_TRUE(delegate.calls.empty());

    // A second tap reuses the keypad with the box's current text.
    box->setText("5");
    tap(box);
    EXPECT_EQ(box->getCalculators(), keypad);
    EXPECT_TRUE(keypad->isVisible());
    EXPECT_EQ(keypad->getNumberLabel()->getString(), "5");
    keypad->onClickButtonCallBack_UICalculatorsNumBtn11(nullptr, engine::kControlEventTouchUpInside);
    // Delete has emptied the "5", and a 0 is not taken as the first digit, so the entry stays
    // empty.
    keypad->onClickButtonCallBack_UICalculatorsNumBtn10(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(keypad->getNumberLabel()->getString(), "") << "no leading 0";

    // Confirm on an empty entry still sets the text and tells the delegate in order.
    keypad->onClickButtonCallBack_UICalculatorsNumBtn12(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_FALSE(keypad->isVisible());
    EXPECT_EQ(box->getText(), "");
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"changed ", "ended", "return"}));

    // A box that goes before its keypad is not written into.
    host->removeFromParent();
    // The drain lets go of auto-released references, so that the box is gone before Confirm is
    // pressed. The count of three below is the one reached before.
    engine::AutoreleasePool::instance().drain();
    keypad->onClickButtonCallBack_UICalculatorsNumBtn12(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(delegate.calls.size(), 3u);
}

TEST_F(EditBoxTest, AKeypadLetGoByItsParentIsBuiltAgain) {
    runLoginScene();
    CustomEditBox* box = loadBox(engine::Director::getInstance()->getRunningScene());
    ASSERT_NE(box, nullptr);
    tap(box);
    ASSERT_NE(box->getCalculators(), nullptr);
    // Kept for its address alone: it is compared with the second keypad and never read through.
    const UICalculators* first = box->getCalculators();
    box->getCalculators()->removeFromParent();
    engine::AutoreleasePool::instance().drain();
    // The covering list may still hold the let-go keypad; it is not shown again.
    tap(box);
    ASSERT_NE(box->getCalculators(), nullptr);
    EXPECT_NE(box->getCalculators(), first);
    EXPECT_NE(box->getCalculators()->getParent(), nullptr);
    EXPECT_EQ(box->getCalculators()->getNumberLabel()->getString(), "100");
}

TEST_F(EditBoxTest, KeypadKeysFollowTheLimitAndDeleteWholeCharacters) {
    runGameScene();
    engine::Node* host = engine::Layer::create();
    engine::Director::getInstance()->getRunningScene()->addChild(host);
    CustomEditBox* box = loadBox(host);
    ASSERT_NE(box, nullptr);
    // Keys: a digit, or 'x' for delete.
    struct Case {
        // The start text is put into the box before the keypad opens and is expected there again
        // after Close; the shown text is what the keypad's label must read after the keys.
        const char* start;
        int maxLength;
        const char* keys;
        const char* shown;
    };
    // A limit of 0 takes no digit at all, and delete on an empty entry does nothing. A 0 is
    // refused only as the first digit, so "10" goes through. The escaped bytes are one UTF-8
    // character of two bytes and one of three; a single delete must take all of its bytes and
    // leave "1".
    const Case cases[] = {
        {"1234", 4, "5", "1234"},   {"", 0, "12", ""},
        {"", 9, "0", ""},           {"", 9, "10", "10"},
        {"", 9, "x", ""},           {"25", 9, "3", "253"},
        {"1\xC3\xA9", 9, "x", "1"}, {"1\xE4\xB8\xAD", 9, "x", "1"},
    };
    for (const Case& c : cases) {
        // One box serves all the cases, so its limit and text are set before the tap; the keypad
        // starts from the box's current text.
        box->setMaxLength(c.maxLength);
        box->setText(c.start);
        tap(box);
        UICalculators* keypad = box->getCalculators();
        ASSERT_NE(keypad, nullptr);
        for (const char* key = c.keys; *key; ++key) {
            if (*key == 'x')
                keypad->onClickButtonCallBack_UICalculatorsNumBtn11(nullptr,
                                                                    engine::kControlEventTouchUpInside);
            else if (*key == '0')
                keypad->onClickButtonCallBack_UICalculatorsNumBtn10(nullptr,
                                                                    engine::kControlEventTouchUpInside);
            else
                keypad->getLogic()->addString(std::string(1, *key));
        }
        EXPECT_EQ(keypad->getNumberLabel()->getString(), c.shown) << c.start << " + " << c.keys;
        // Closing without Confirm also leaves the keypad hidden for the next case's tap.
        keypad->onClickButtonCallBack_UICalculatorsCloseBtn(nullptr, engine::kControlEventTouchUpInside);
        EXPECT_EQ(box->getText(), c.start) << "close leaves the box as it was";
    }
}

TEST_F(EditBoxTest, ABoxWithoutAParentOpensNothing) {
    runLoginScene();
    CustomEditBox* box = CustomEditBox::create();
    box->initNumber(9, "0", false);
    // Called directly instead of through a tap. With no game scene and no parent there is nothing
    // to hold a keypad, so none is kept.
    box->openCustomNumEditBox();
    EXPECT_EQ(box->getCalculators(), nullptr);
}

} // namespace
