// Taps between stacked windows that no gray cover separates: a window stacked
// again goes to the top of the stack's list, and a touch that a list button of
// the upper window claims without swallowing it reaches no control of the
// window beneath, while the list the button lies in still shares it.
#include "UiFixture.h"
#include "common/custom/ui/CustomControlButton.h"
#include "common/custom/ui/CustomScrollView.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/ui/ControlButton.h"
#include "support/TouchInjector.h"

namespace {

struct Presses : engine::Ref {
    int count = 0;
    void pressed(engine::Ref*, engine::ControlEvent) { ++count; }
};

class WindowTouchTest : public UiTest {
protected:
    engine::RefPtr<TestWindow> window(engine::Node* parent) {
        engine::RefPtr<TestWindow> w = makeWindow<TestWindow>();
        parent->addChild(w.get());
        return w;
    }
    // A button of the window around (100, 100) that counts its presses.
    static void addButton(engine::Node* window, engine::Control* button, Presses& presses) {
        button->setPosition(engine::Point(100, 100));
        button->addTargetWithActionForControlEvents(&presses, engine::controlSelector(&Presses::pressed),
                                                    engine::kControlEventTouchUpInside);
        window->addChild(button);
    }
    static engine::Control* listButton(const char* title) {
        return CustomControlButton::create(engine::LabelTTF::create(title, "Arial", 20),
                                           engine::Scale9Sprite::create());
    }
    void tapAt(const engine::Point& point) {
        testsupport::touchBegan(1, point);
        testsupport::touchEnded(1, point);
        frames.step(1.0f / 60);
    }
};

TEST_F(WindowTouchTest, AWindowStackedAgainGoesToTheTopOfTheList) {
    UIMain_0316* hud = runGameScene();
    engine::RefPtr<TestWindow> a = window(hud);
    engine::RefPtr<TestWindow> b = window(hud);
    stack().addUI(hud, a.get());
    stack().addUI(hud, b.get());
    tick();
    stack().addUI(hud, a.get());
    tick();
    ASSERT_EQ(stack().getUIArray()->count(), 2u);
    EXPECT_EQ(stack().getUIArray()->lastObject(), a.get());
    EXPECT_TRUE(stack().isStackedAfter(a.get(), b.get()));
    EXPECT_FALSE(stack().isStackedAfter(b.get(), a.get()));
}

// The lower window's button swallows, the upper one's list buttons do not: the tap on a list button reaches
// no control of the window beneath, and is still shared within its own window.
TEST_F(WindowTouchTest, AListButtonsTapStaysWithItsWindow) {
    UIMain_0316* hud = runGameScene();
    engine::RefPtr<TestWindow> lower = window(hud);
    engine::RefPtr<TestWindow> upper = window(hud);
    Presses below, list, beside;
    addButton(lower.get(), engine::ControlButton::create("Lower", "Arial", 20), below);
    // Asked in turn: the newest of equal priorities first.
    addButton(upper.get(), listButton("Same"), beside);
    addButton(upper.get(), listButton("Row"), list);
    stack().addUI(hud, lower.get());
    stack().addUI(hud, upper.get());
    tick();
    frames.step(1.0f / 60);
    tapAt(hud->convertToWorldSpace(engine::Point(100, 100)));
    EXPECT_EQ(list.count, 1);
    EXPECT_EQ(beside.count, 1) << "a control of the same window shares the list button's touch";
    EXPECT_EQ(below.count, 0) << "the window beneath heard the tap";
}

// A list whose content is stacked on its own inside the list (as the windows stack the rows they fill): a
// drag that begins on a row moves the list, a tap on the row presses it once, and neither reaches the window
// beneath.
TEST_F(WindowTouchTest, ARowInStackedContentSharesItsTouchWithItsList) {
    UIMain_0316* hud = runGameScene();
    engine::RefPtr<TestWindow> lower = window(hud);
    engine::RefPtr<TestWindow> upper = window(hud);
    Presses below, row;
    addButton(lower.get(), engine::ControlButton::create("Lower", "Arial", 20), below);
    CustomScrollView* list = CustomScrollView::create();
    list->setDirection(engine::ScrollViewDirection::Vertical);
    list->setViewSize(engine::Size(200, 150));
    list->setPosition(engine::Point(0, 25));
    list->getContainer()->setContentSize(engine::Size(200, 600));
    list->topContent();
    upper->addChild(list);
    // The row shows at (100, 100) of the window: 75 points up the view, near the content's top.
    engine::Control* button = listButton("Row");
    addButton(list->getContainer(), button, row);
    button->setPosition(engine::Point(100, 525));
    stack().addUI(hud, lower.get());
    stack().addUI(hud, upper.get());
    tick();
    stack().addUI(list, list->getContainer());
    tick();
    frames.step(1.0f / 60);

    const engine::Point at = hud->convertToWorldSpace(engine::Point(100, 100));
    const float before = list->getContentOffset().y;
    testsupport::drag(at, at + engine::Point(0, 60), 6, 1);
    frames.step(1.0f / 60);
    EXPECT_GT(list->getContentOffset().y - before, 30) << "the drag on the row did not move the list";
    EXPECT_EQ(row.count, 0) << "the drag pressed the row";

    // Once the list rests again, with the row back under the finger.
    for (int i = 0; i < 120; ++i)
        frames.step(1.0f / 60);
    list->topContent();
    tapAt(at);
    EXPECT_EQ(row.count, 1);
    EXPECT_EQ(list->getContentOffset().y, before) << "the tap moved the list";
    EXPECT_EQ(below.count, 0) << "the window beneath heard the row's touches";
}

} // namespace
