// Taps between stacked windows that no gray cover separates: a window stacked
// again goes to the top of the stack's list, and a touch that a list button of
// the upper window claims without swallowing it reaches no control of the
// window beneath.
#include "UiFixture.h"
#include "common/custom/ui/CustomControlButton.h"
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

} // namespace
