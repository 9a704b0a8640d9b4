// Check buttons and tab rows: the look following the state, taps toggling the
// state before the listener, disabling and the static look, and a tab keeping
// exactly one item selected in its whole-number row.
#include <utility>
#include <vector>

#include "CustomUiFixture.h"
#include "common/custom/ui/BaseTab.h"
#include "common/custom/ui/BaseTabItem.h"
#include "common/custom/ui/CheckButton.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Action.h"
#include "support/TouchInjector.h"

namespace {

using engine::kControlStateDisabled;
using engine::kControlStateNormal;
using engine::kControlStateSelected;

constexpr engine::ControlEvent kUp = engine::kControlEventTouchUpInside;
constexpr engine::ControlEvent kUpOutside = engine::kControlEventTouchUpOutside;
constexpr engine::ControlEvent kDown = engine::kControlEventTouchDown;

// Records what it hears; on touch up inside it can answer as the settings
// window does, with setSelected of the inverse of the selected flag.
struct Listener : engine::Ref {
    // The state and the flag are copied when the event arrives, so what the listener or the test
    // does to the item afterwards cannot alter the record.
    struct Call {
        engine::Ref* sender;
        engine::ControlEvent event;
        engine::ControlState stateSeen;
        bool selectedSeen;
    };
    void onEvent(engine::Ref* sender, engine::ControlEvent event) {
        auto* item = dynamic_cast<BaseTabItem*>(sender);
        // A sender that is not a BaseTabItem gives a null cast and is recorded with state 0 and
        // not selected. The push comes before the inversion below, so the entry holds what the
        // control had done by itself.
        calls.push_back({sender, event, item ? item->getState() : 0u, item && item->isSelected()});
        // Only a release inside inverts the flag. After a release outside the listener has
        // recorded the event and changed nothing.
        if (invertOnUp && item && event == kUp)
            item->setSelected(!item->isSelected());
    }
    // One handler serves every event in the mask, and the event argument tells them apart. Events
    // left out of the mask never reach calls, so expected sequences depend on what was asked for
    // here.
    void listenTo(engine::Control* control, engine::ControlEvent events) {
        control->addTargetWithActionForControlEvents(this, engine::controlSelector(&Listener::onEvent),
                                                     events);
    }
    std::vector<engine::ControlEvent> events() const {
        std::vector<engine::ControlEvent> out;
        for (const Call& call : calls)
            out.push_back(call.event);
        return out;
    }
    std::vector<Call> calls;
    bool invertOnUp = false;
};

class TabsTest : public CustomUiTest {
protected:
    // The two pictures differ in size, 40 against 44, so the content size of a button reveals
    // which one it has taken its look from.
    void SetUp() override {
        CustomUiTest::SetUp();
        png("normal.png", 40, 40);
        png("selected.png", 44, 44);
    }
    // Keeps both sprites in the fixture as well as handing them to the button, because expectLook
    // compares by pointer. A second call would overwrite them, so a test works with one check
    // button.
    CheckButton* checkButton(engine::Point at) {
        normal = engine::Sprite::create("normal.png");
        selected = engine::Sprite::create("selected.png");
        CheckButton* button = CheckButton::create(normal, selected, engine::String::create("music"));
        button->setPosition(at);
        scene->addChild(button);
        return button;
    }
    // Which picture shows and what size the button has.
    void expectLook(CheckButton* button, engine::Sprite* shown, float side) {
        // The shown sprite has to be one of the two fixture sprites, since the hidden one is
        // worked out as the other.
        engine::Sprite* hidden = shown == normal ? selected : normal;
        EXPECT_EQ(button->getBackgroundSprite(), shown);
        EXPECT_TRUE(shown->isVisible());
        EXPECT_FALSE(hidden->isVisible());
        EXPECT_EQ(button->getContentSize(), engine::Size(side, side));
        // The picture sits in the middle of a button that has its size: for side 44 that is (22,
        // 22), for side 40 it is (20, 20).
        EXPECT_EQ(shown->getPosition(), engine::Point(side / 2, side / 2));
    }
    static BaseTabItem* item(float width) {
        BaseTabItem* item = BaseTabItem::create();
        item->setContentSize(engine::Size(width, 20));
        return item;
    }

    // Plain pointers set by checkButton, null until then. The tests that build tabs do not use
    // them.
    engine::Sprite* normal = nullptr;
    engine::Sprite* selected = nullptr;
};

TEST_F(TabsTest, CheckButtonTapTogglesBeforeTheListenerAndTheLookFollowsThePicture) {
    CheckButton* button = checkButton({100, 100});
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getName()->getString(), "music");
    EXPECT_EQ(button->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    EXPECT_EQ(button->getState(), kControlStateNormal);
    expectLook(button, normal, 40);

    Listener listener;
    // On the first tap the state is already selected while the flag is still false, so the inverse
    // sets it to true. On the second tap the flag is true and goes back to false, which keeps flag
    // and state in step.
    listener.invertOnUp = true;
    listener.listenTo(button, kDown | kUp | kUpOutside);
    testsupport::tap({100, 100});
    // Stops the test if an event is missing, because calls[1] is indexed next.
    ASSERT_EQ(listener.events(), (std::vector<engine::ControlEvent>{kDown, kUp}));
    EXPECT_EQ(listener.calls[1].stateSeen, kControlStateSelected) << "toggled before the listener runs";
    EXPECT_FALSE(listener.calls[1].selectedSeen) << "the flag is the listener's to set";
    EXPECT_EQ(button->getState(), kControlStateSelected);
    EXPECT_TRUE(button->isSelected());
    expectLook(button, selected, 44);

    testsupport::tap({100, 100});
    // The calls were not cleared between the taps, so the last entry is the release of the second
    // one.
    EXPECT_EQ(listener.calls.back().stateSeen, kControlStateNormal);
    EXPECT_FALSE(button->isSelected());
    EXPECT_EQ(button->getState(), kControlStateNormal);
    expectLook(button, normal, 40);

    // Ending outside reports so and changes nothing.
    listener.calls.clear();
    // The finger goes down on the button, which spans 80 to 120 on both axes, and lifts far away
    // at (300, 300).
    testsupport::touchBegan(0, {100, 100});
    testsupport::touchEnded(0, {300, 300});
    EXPECT_EQ(listener.events(), (std::vector<engine::ControlEvent>{kDown, kUpOutside}));
    EXPECT_EQ(button->getState(), kControlStateNormal);
    EXPECT_FALSE(button->isSelected());
    EXPECT_FALSE(button->isPushed());
    expectLook(button, normal, 40);
}

TEST_F(TabsTest, DisablingDeselectsAndTheStaticLookLeavesTheFlag) {
    CheckButton* button = checkButton({100, 100});
    button->setSelected(true);
    expectLook(button, selected, 44);

    // Disabling a selected button drops the flag too and brings back the normal picture, as the
    // button was given no third one.
    button->setEnabled(false);
    EXPECT_EQ(button->getState(), kControlStateDisabled);
    EXPECT_FALSE(button->isSelected());
    expectLook(button, normal, 40);
    Listener listener;
    listener.listenTo(button, kDown | kUp);
    testsupport::tap({100, 100});
    EXPECT_TRUE(listener.calls.empty()) << "a disabled button takes no touch";

    // Enabling again gives a plain normal button. The selection held before disabling does not
    // return.
    button->setEnabled(true);
    EXPECT_EQ(button->getState(), kControlStateNormal);
    expectLook(button, normal, 40);

    // As the settings window restores a page: the selected look, the flag untouched.
    button->setStatic1(true);
    // Here the flag and the state part ways: isSelected() stays false while getState() and the
    // picture say selected. Code that needs to know the look must ask for the state.
    EXPECT_FALSE(button->isSelected());
    EXPECT_EQ(button->getState(), kControlStateSelected);
    expectLook(button, selected, 44);
    button->setStatic1(false);
    expectLook(button, normal, 40);
}

TEST_F(TabsTest, HighlightZoomsAndOpacityReachesThePictures) {
    CheckButton* button = checkButton({100, 100});
    EXPECT_EQ(button->getOpacity(), 255) << "before any setOpacity";
    button->setOpacity(100);
    EXPECT_EQ(button->getOpacity(), 100);
    EXPECT_EQ(normal->getOpacity(), 100);
    EXPECT_EQ(selected->getOpacity(), 100);

    // The zoom is a tagged action, so it can be found at once, but the scale only moves when the
    // stepper runs it.
    button->setHighlighted(true);
    EXPECT_NE(button->getActionByTag(BaseTabItem::kZoomActionTag), nullptr);
    // Runs a tenth of a second in steps of a sixtieth, by which time the zoom has reached its full
    // 1.1.
    stepper.advance(0.1, 1.0f / 60);
    EXPECT_FLOAT_EQ(button->getScale(), 1.1f);
    EXPECT_EQ(button->getState(), kControlStateNormal) << "the highlight leaves the state";
    button->setSelected(true);
    // The button was left at 1.1, so this checks that the scale returns to 1.0 and not merely that
    // no new zoom starts.
    button->setHighlighted(true);
    stepper.advance(0.1, 1.0f / 60);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f) << "a selected button does not zoom";
}

TEST_F(TabsTest, TabKeepsOneItemSelectedAndReportsTheItemInItsWholeNumberRow) {
    // The widths 50.5, 60 and 30 give left edges 0, 50 and 110, the fraction being dropped as the
    // row advances. Each item stands at its edge plus half its own width: 25.25, 50 + 30 = 80 and
    // 110 + 15 = 125.
    BaseTabItem* first = item(50.5f);
    BaseTabItem* second = item(60);
    BaseTabItem* third = item(30);
    engine::Array* items = engine::Array::create();
    for (BaseTabItem* each : {first, second, third})
        items->addObject(each);
    BaseTab* tab = BaseTab::create(items);
    ASSERT_NE(tab, nullptr);
    tab->setPosition({100, 100});
    scene->addChild(tab);
    EXPECT_EQ(first->getPosition(), engine::Point(25.25f, 0));
    EXPECT_EQ(second->getPosition(), engine::Point(80, 0)) << "the second left edge is 50, not 50.5";
    EXPECT_EQ(third->getPosition(), engine::Point(125, 0));
    EXPECT_EQ(first->getAnchorPoint(), engine::Point(0.5f, 0));
    EXPECT_EQ(first->getBaseTab(), tab);

    Listener listener;
    listener.listenTo(tab, kUp);
    // World points. With the tab at (100, 100) the first item covers x from 100 to 150.5 and the
    // second from 150 to 210, both between y 100 and 120.
    const engine::Point onSecond{180, 110}, onFirst{125, 110};
    testsupport::tap(onSecond);
    // A second tap on the selected item must not toggle it off as a lone check button would.
    testsupport::tap(onSecond);
    ASSERT_EQ(listener.calls.size(), 2u) << "the selected item is reported again";
    for (const Listener::Call& call : listener.calls) {
        // The listener is registered on the tab, yet the sender it receives is the tapped item,
        // with its flag already set.
        EXPECT_EQ(call.sender, second);
        EXPECT_TRUE(call.selectedSeen);
    }
    EXPECT_TRUE(second->isSelected());
    EXPECT_EQ(second->getState(), kControlStateSelected);

    testsupport::tap(onFirst);
    EXPECT_EQ(listener.calls.back().sender, first);
    EXPECT_TRUE(first->isSelected());
    EXPECT_FALSE(second->isSelected());
    EXPECT_EQ(second->getState(), kControlStateNormal);

    // The row closes up from the left: the second item now starts at 0 and stands at 60 / 2 = 30,
    // the third at 60 + 15 = 75.
    tab->removeItem(first);
    EXPECT_EQ(tab->getItemArray()->count(), 2u);
    EXPECT_EQ(second->getPosition(), engine::Point(30, 0));
    EXPECT_EQ(third->getPosition(), engine::Point(75, 0));
    // Removal takes the item out of the array and the layout only. It stays a child of the tab at
    // its old place, so a caller that wants it gone from the scene must detach it too.
    EXPECT_EQ(first->getParent(), tab);
    EXPECT_EQ(first->getPosition(), engine::Point(25.25f, 0));
}

TEST_F(TabsTest, TabLeavesTapsBesideItsItemsToTheControlsBelow) {
    // Registered first at the same priority, so asked after the tab's items and the tab.
    BaseTabItem* below = item(400);
    // item() makes everything 20 high, so the height is raised here for the tap at y 200 to land
    // on it.
    below->setContentSize({400, 300});
    below->setPosition({0, 0});
    scene->addChild(below);
    engine::Array* items = engine::Array::create();
    items->addObject(item(50));
    BaseTab* tab = BaseTab::create(items);
    tab->setPosition({100, 100});
    scene->addChild(tab);

    Listener listener;
    listener.listenTo(below, kDown);
    // The only item of the tab covers x 100 to 150 and y 100 to 120, so this point is beside it
    // and must fall through.
    testsupport::tap({300, 200});
    EXPECT_EQ(listener.calls.size(), 1u);
}

TEST_F(TabsTest, TabAndItsItemsGoTogether) {
    // Objects still waiting in the pool would be counted in the baseline and vanish later, hiding
    // a leak, so the pool is emptied before counting.
    engine::AutoreleasePool::instance().drain();
    const std::size_t live = engine::Ref::liveCount();
    {
        engine::Array* items = engine::Array::create();
        items->addObject(item(50));
        items->addObject(item(50));
        // The RefPtr keeps the tab valid past removeFromParent and lets go of it at the end of the
        // block.
        engine::RefPtr<BaseTab> tab = BaseTab::create(items);
        scene->addChild(tab.get());
        tab->removeFromParent();
    }
    // The pool may hold the last references to the array and the items, so the count means
    // something only after this drain. Items that retained their tab would form a cycle and leave
    // it above the baseline.
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(engine::Ref::liveCount(), live) << "an item does not keep its tab alive";
}

} // namespace
