/*
 * Drives the input boxes and the bare text field with injected touches, typed text and a simulated
 * keyboard rectangle, then reads back the nodes, the IME dispatcher and the list of touch
 * handlers. Most tests start from a box at a fixed spot, because their touch points and keyboard
 * heights are worked out from its edges. The keyboard state lives in a shared dispatcher, not in
 * the box, so the fixture resets it after a test.
 */
#include "CustomUiFixture.h"
#include "common/custom/ui/CustomBlockInputBox.h"
#include "common/custom/ui/CustomInputBox.h"
#include "common/custom/ui/CustomTextField.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/input/IMEDispatcher.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/ui/TextFieldTTF.h"
#include "support/TouchInjector.h"

namespace {

class InputBoxTest : public CustomUiTest {
protected:
    void SetUp() override {
        CustomUiTest::SetUp();
        png("cursorbackground.png", 6, 6);
        png("cursor.png", 2, 2);
    }
    void TearDown() override {
        // The dispatcher is shared by the tests, so a field still attached here would carry over
        // into the next one. It is reset while the base fixture is still up.
        engine::IMEDispatcher::sharedDispatcher()->reset();
        CustomUiTest::TearDown();
    }
    static engine::IMEDispatcher* ime() { return engine::IMEDispatcher::sharedDispatcher(); }

    // 200 x 30 with its lower-left corner at (100, 100).
    CustomInputBox* placedBox() {
        // The box covers x 100 to 300 and y 100 to 130. Moving it changes the meaning of the taps
        // and keyboard heights used below.
        CustomInputBox* box = CustomInputBox::createInputBox("name", engine::Size(200, 30), "Arial", 20);
        box->setPosition(100, 100);
        scene->addChild(box);
        frame();
        return box;
    }
    // Heights come in child order, so two snapshots compare index by index as long as no child is
    // added or removed between them.
    static std::vector<float> childYs(engine::Node* node) {
        std::vector<float> ys;
        for (std::size_t i = 0; i < node->getChildrenCount(); ++i)
            ys.push_back(node->getChildAt(i)->getPositionY());
        return ys;
    }
};

TEST_F(InputBoxTest, BoxDrawsItsBackgroundFieldAndHiddenBlinkingCaret) {
    CustomInputBox* box = placedBox();
    ASSERT_NE(box->getTextField(), nullptr);
    EXPECT_EQ(box->getTrackNode(), box->getTextField());
    EXPECT_EQ(box->getContentSize(), engine::Size(200, 30));
    EXPECT_EQ(box->getTextField()->getPlaceHolder(), "name");
    EXPECT_EQ(box->getTextField()->getColor(), engine::Colour3B(0, 0, 0));
    EXPECT_EQ(box->getTextField()->getPosition(), engine::Point(0, 0));
    ASSERT_NE(box->getBackground(), nullptr);
    EXPECT_EQ(box->getBackground()->getPreferredSize(), engine::Size(200, 30));
    EXPECT_EQ(box->getBackground()->getPositionY(), 4);
    ASSERT_NE(box->getCursor(), nullptr);
    // 2 is the width of the cursor picture written in SetUp(), and 20 equals the font size given
    // in placedBox().
    EXPECT_EQ(box->getCursor()->getContentSize(), engine::Size(2, 20));
    EXPECT_FALSE(box->getCursor()->isVisible());
    // The action is already running while the caret is hidden.
    EXPECT_EQ(box->getCursor()->numberOfRunningActions(), 1u);
    EXPECT_EQ(box->getInputBoxValue(), "");

    const auto handlers = testsupport::touchHandlers();
    // Casting to const void* yields the address of the whole object. A pointer to one of its base
    // classes may differ from that under multiple inheritance, so both sides have to be in this
    // form to compare equal.
    const void* key = dynamic_cast<const void*>(box);
    auto it = std::find_if(handlers.begin(), handlers.end(), [&](auto& h) { return h.delegate == key; });
    ASSERT_NE(it, handlers.end());
    EXPECT_TRUE(it->targeted);
    EXPECT_EQ(it->priority, -1);
    EXPECT_FALSE(it->swallows);
}

TEST_F(InputBoxTest, TapsInsideOpenAndOutsideCloseTheKeyboardWhileDragsDoNothing) {
    CustomInputBox* box = placedBox();
    struct Case {
        const char* name;
        engine::Point from, to;
        bool openBefore, openAfter;
    };
    // The first three rows place the limit at 6 points: moves of 5 and 5.9 still count as a tap, a
    // move of exactly 6 does not. The last two start outside the box, where a tap closes the
    // keyboard and a move of 10 points each way leaves it open.
    const Case cases[] = {
        {"5 points right is a tap", {150, 110}, {155, 110}, false, true},
        {"6 points right is a drag", {150, 110}, {156, 110}, false, false},
        {"5.9 points up is still a tap", {150, 110}, {150, 115.9f}, false, true},
        {"a tap outside closes", {400, 250}, {400, 250}, true, false},
        {"a drag outside changes nothing", {400, 250}, {390, 240}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row sets its own starting state and the next line confirms it, so the rows do not
        // depend on their order.
        box->onClickTrackNode(c.openBefore);
        ASSERT_EQ(ime()->isKeyboardShown(), c.openBefore);
        testsupport::touchBegan(0, c.from);
        testsupport::touchEnded(0, c.to);
        EXPECT_EQ(ime()->isKeyboardShown(), c.openAfter);
        EXPECT_EQ(box->getTextField()->isAttachedWithIME(), c.openAfter);
        // True for the two drag rows, after which the remembered start point must be back at (-1,
        // -1).
        if (c.openBefore == c.openAfter) {
            EXPECT_EQ(box->getTouchStart(), engine::Point(-1, -1));
        }
    }
}

TEST_F(InputBoxTest, KeyboardThatWouldCoverTheFieldMovesTheBoxContentUp) {
    CustomInputBox* box = placedBox();
    const std::vector<float> before = childYs(box);

    // The keyboard's top at 90 is below the field's bottom at 100, so nothing is covered and
    // nothing may move. It is closed again before the taller one is tried, so that the second
    // opening starts from the unmoved layout.
    testsupport::setKeyboardRect(engine::Rect(0, 0, 480, 90));
    box->onClickTrackNode(true);
    EXPECT_EQ(childYs(box), before);
    box->onClickTrackNode(false);

    testsupport::setKeyboardRect(engine::Rect(0, 0, 480, 120));
    box->onClickTrackNode(true);
    // Every child is expected to rise by the same 20 points, which keeps them lined up with one
    // another.
    std::vector<float> moved = before;
    for (float& y : moved)
        y += 120 - 100; // the keyboard's top less the field's bottom
    EXPECT_EQ(childYs(box), moved);
}

TEST_F(InputBoxTest, TypedTextReachesTheFieldButNeverTheLog) {
    CustomInputBox* box = placedBox();
    testsupport::tap(engine::Point(150, 110));
    ASSERT_TRUE(box->getTextField()->isAttachedWithIME());
    testsupport::typeText("hunter2");
    testsupport::commitText();
    // Checking the value first proves the typing arrived; otherwise the log search below could
    // pass simply because the text was lost.
    EXPECT_EQ(box->getInputBoxValue(), "hunter2");
    for (const auto& line : log->lines())
        EXPECT_EQ(line.text.find("hunter2"), std::string::npos) << line.text;
}

TEST_F(InputBoxTest, BlockBoxIsAButtonAheadOfMenusThatTakesItsValue) {
    CustomBlockInputBox* box = CustomBlockInputBox::create();
    ASSERT_NE(box, nullptr);
    box->setPosition(240, 160);
    scene->addChild(box);
    frame();
    EXPECT_EQ(box->getContentSize(), engine::Size(80, 20));
    EXPECT_EQ(box->getTextField()->getFontName(), "Arial");
    EXPECT_EQ(box->getTextField()->getFontSize(), 18);
    box->setInputBoxValue("abc");
    EXPECT_EQ(box->getInputBoxValue(), "abc");

    const auto handlers = testsupport::touchHandlers();
    const void* key = dynamic_cast<const void*>(box);
    auto it = std::find_if(handlers.begin(), handlers.end(), [&](auto& h) { return h.delegate == key; });
    ASSERT_NE(it, handlers.end());
    // The plain box registers at -1. The far lower number here is what puts this one ahead of
    // menus, yet like the plain box it does not swallow the touch.
    EXPECT_EQ(it->priority, -129);
    EXPECT_FALSE(it->swallows);

    // The box's centre is its position.
    testsupport::tap(engine::Point(230, 155));
    // The box covers x 200 to 280 and y 150 to 170, so (230, 155) is inside. Were its position the
    // lower-left corner, that tap would have missed.
    EXPECT_TRUE(box->getTextField()->isAttachedWithIME());
    // The right edge is at 240 + 40 = 280, so this tap lands 10 points outside.
    testsupport::tap(engine::Point(290, 155));
    EXPECT_FALSE(ime()->isKeyboardShown());
}

TEST_F(InputBoxTest, TextFieldRegistersForTouchesAndKeysOnlyWhileOnStage) {
    CustomTextField* field = CustomTextField::createTextField(engine::Size(100, 20));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getPlaceHolder(), "Please Input");
    EXPECT_EQ(field->getFontSize(), 18);
    // Asks the dispatcher afresh on each call, so the same lambda serves before and after removal.
    // The cast picks the delegate base that the list holds.
    auto keyed = [&] {
        const auto delegates = engine::Director::getInstance()->getKeypadDispatcher()->getDelegates();
        return std::find(delegates.begin(), delegates.end(), static_cast<engine::KeypadDelegate*>(field)) !=
               delegates.end();
    };
    EXPECT_FALSE(testsupport::hasTouchHandler(field));
    scene->addChild(field);
    const auto handlers = testsupport::touchHandlers();
    // Exactly one handler means the entry read below belongs to the field, and the assertion
    // guards the index. Unlike the two boxes, the bare field swallows its touches.
    ASSERT_EQ(handlers.size(), 1u);
    EXPECT_EQ(handlers[0].priority, -1);
    EXPECT_TRUE(handlers[0].swallows);
    EXPECT_TRUE(keyed());

    field->removeFromParent();
    EXPECT_FALSE(testsupport::hasTouchHandler(field));
    EXPECT_FALSE(keyed());
}

} // namespace
