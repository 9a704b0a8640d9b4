/*
 * Sends simulated touches to a menu of two items and checks which item is selected, which is
 * activated, what state the menu is in and whether touches pass on to handlers behind it. Both
 * items report to one recorder, which writes to the log and keeps the senders, so tests tell the
 * items apart by sender. A touch moves the menu from waiting to tracking, and its end or cancel
 * moves it back. The last tests call sprite, label and toggle items directly, without touches.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "ui/UiFixture.h"

using namespace engine;
using testsupport::touchBegan;
using testsupport::touchCancelled;
using testsupport::touchEnded;
using testsupport::touchMoved;

namespace {

using Strings = std::vector<std::string>;

// The menu's origin is the window's centre (480, 320). Item a is 100 x 40
// around it; item b sits 100 points higher.
class MenuTest : public uitest::UiTest {
protected:
    // The recorder has to exist before the items, since item() passes it on as their target.
    void SetUp() override {
        UiTest::SetUp();
        r = recorder("r");
        a = item();
        b = item();
        // Relative to the menu's origin, so b lies around (480, 420) in the window, which is onB.
        b->setPosition(Point(0, 100));
        menu = Menu::create({a, b});
        scene->addChild(menu);
        frame();
    }
    MenuItem* item() {
        MenuItem* made = MenuItem::create(r, menuSelector(&uitest::Recorder::onMenu));
        // A plain item has no look to take a size from, so it is given an area that touches can
        // hit.
        made->setContentSize(Size(100, 40));
        return made;
    }

    // Item a spans y 300 to 340 and b 400 to 440, so a touch at y 600 is clear of both.
    const Point onA{480, 320}, onB{480, 420}, nowhere{480, 600};
    uitest::Recorder* r = nullptr;
    MenuItem* a = nullptr;
    MenuItem* b = nullptr;
    Menu* menu = nullptr;
};

// Position is the window's centre and the anchor is ignored, so the menu's origin lies at that
// centre although its size is the whole window. Items get their z-order from their place in the
// list.
TEST_F(MenuTest, DefaultsAndRegistration) {
    EXPECT_EQ(menu->getPosition(), Point(480, 320));
    EXPECT_EQ(menu->getContentSize(), Size(960, 640));
    EXPECT_TRUE(menu->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(menu->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_EQ(a->getZOrder(), 0);
    EXPECT_EQ(b->getZOrder(), 1);
    auto handlers = testsupport::touchHandlers();
    ASSERT_EQ(handlers.size(), 1u);
    // Casting to const void* gives the address of the complete object, so the comparison holds
    // whichever base class the handler list points to.
    EXPECT_EQ(handlers[0].delegate, dynamic_cast<const void*>(menu));
    EXPECT_EQ(handlers[0].priority, kMenuHandlerPriority);
    EXPECT_TRUE(handlers[0].targeted);
    EXPECT_TRUE(handlers[0].swallows);
}

// Touching down selects and nothing more; the callback waits for the lift, which also clears the
// selection.
TEST_F(MenuTest, ATapActivatesTheItemOnceWithItselfAsSender) {
    touchBegan(1, onA);
    EXPECT_EQ(menu->getState(), kMenuStateTracking);
    EXPECT_TRUE(a->isSelected());
    EXPECT_TRUE(log.empty());
    touchEnded(1, onA);
    EXPECT_EQ(log, (Strings{"r:activate"}));
    ASSERT_EQ(r->senders.size(), 1u);
    EXPECT_EQ(r->senders[0], a);
    EXPECT_FALSE(a->isSelected());
    EXPECT_EQ(menu->getState(), kMenuStateWaiting);
}

// The item under the finger at the lift is the one activated: b fires here although the touch
// began on a.
TEST_F(MenuTest, TheSelectionFollowsTheFinger) {
    touchBegan(1, onA);
    touchMoved(1, onB);
    EXPECT_FALSE(a->isSelected());
    EXPECT_TRUE(b->isSelected());
    touchEnded(1, onB);
    ASSERT_EQ(r->senders.size(), 1u);
    EXPECT_EQ(r->senders[0], b);

    // Lifted away from every item: nothing activates.
    touchBegan(2, onA);
    touchMoved(2, nowhere);
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
    EXPECT_FALSE(a->isSelected());
    touchEnded(2, nowhere);
    // Still the one activation from the first touch; the second added none.
    EXPECT_EQ(r->senders.size(), 1u);
    EXPECT_EQ(menu->getState(), kMenuStateWaiting);
}

TEST_F(MenuTest, ACancelUnselectsWithoutActivating) {
    touchBegan(1, onA);
    touchCancelled(1, onA);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(a->isSelected());
    EXPECT_EQ(menu->getState(), kMenuStateWaiting);
}

TEST_F(MenuTest, RefusedTouchesGoOnToTheHandlersBehind) {
    // A button under item a, asked after the menu.
    ControlButton* behind = ControlButton::create("OK", "Arial", 20);
    // Covers the whole window, so each of the tested points, "nowhere" included, lands on the
    // button once the menu refuses the touch.
    behind->setPreferredSize(Size(960, 640));
    behind->setPosition(Point(480, 320));
    scene->addChild(behind, -1);
    listen(behind, recorder("behind"));
    frame();

    // Each change gives the menu a reason to refuse, and undo takes it back before the next case,
    // so that one reason is tested at a time.
    struct Case {
        const char* name;
        std::function<void()> change, undo;
        Point at;
    };
    Layer* holder = Layer::create();
    const std::vector<Case> cases = {
        {"on no item", [] {}, [] {}, nowhere},
        {"menu hidden", [&] { menu->setVisible(false); }, [&] { menu->setVisible(true); }, onA},
        {"item disabled", [&] { a->setEnabled(false); }, [&] { a->setEnabled(true); }, onA},
        {"item hidden", [&] { a->setVisible(false); }, [&] { a->setVisible(true); }, onA},
        {"ancestor hidden",
         [&] {
             // Leaving the scene drops the scene's reference. The retain keeps the menu alive
             // until the holder has taken it, and the release then balances it. This case has no
             // undo, so it has to stay last.
             menu->retain();
             menu->removeFromParentAndCleanup(false);
             holder->addChild(menu);
             menu->release();
             scene->addChild(holder);
             holder->setVisible(false);
         },
         [] {}, onA},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        c.change();
        testsupport::tap(c.at);
        // Both the press and the lift reach the button, and the menu adds no entry of its own.
        EXPECT_EQ(log, (Strings{"behind:down", "behind:upInside"}));
        EXPECT_EQ(menu->getState(), kMenuStateWaiting);
        c.undo();
    }

    // And a claimed touch is swallowed.
    holder->setVisible(true);
    log.clear();
    testsupport::tap(onA);
    EXPECT_EQ(log, (Strings{"r:activate"}));
}

// Drives the menu's public handlers the way a scroll view holding it does:
// hands it the start of every touch and cancels it once the finger moves.
class MenuDriver : public Layer {
public:
    static MenuDriver* create(Menu* menu) {
        auto* driver = createNode<MenuDriver>();
        driver->m_menu = menu;
        driver->setTouchMode(TouchMode::OneByOne);
        // One less than the menu's priority puts the driver ahead of it. As the driver doesn't
        // swallow, the same touch then goes on to the menu's own registration too.
        driver->setTouchPriority(kMenuHandlerPriority - 1);
        driver->setSwallowsTouches(false);
        driver->setTouchEnabled(true);
        return driver;
    }
    // Claims the touch whatever the menu answers, so moves and the end arrive even for touches the
    // menu refused. The other two handlers therefore check the state before passing anything on.
    bool ccTouchBegan(Touch* touch, Event* event) override {
        m_menu->ccTouchBegan(touch, event);
        return true;
    }
    void ccTouchMoved(Touch* touch, Event* event) override {
        // The first move cancels and puts the menu back to waiting, so later moves, and the end,
        // are no longer forwarded.
        if (m_menu->getState() == kMenuStateTracking)
            m_menu->ccTouchCancelled(touch, event);
    }
    void ccTouchEnded(Touch* touch, Event* event) override {
        if (m_menu->getState() == kMenuStateTracking)
            m_menu->ccTouchEnded(touch, event);
    }

private:
    // A plain pointer that holds no reference; the scene keeps the menu alive.
    Menu* m_menu = nullptr;
};

TEST_F(MenuTest, AnotherHandlerCanDriveTheMenu) {
    scene->addChild(MenuDriver::create(menu));
    frame();
    // The menu's own registration refuses the touch it already tracks, so the tap activates once.
    testsupport::tap(onA);
    EXPECT_EQ(log, (Strings{"r:activate"}));

    log.clear();
    // Ends at (480, 350), 10 points above the item's top edge, but the cancel already comes with
    // the first move.
    testsupport::drag(onA, onA + Point(0, 30), 3);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(a->isSelected());
    EXPECT_EQ(menu->getState(), kMenuStateWaiting);
}

// The menu has to drop its selected item as the item leaves. Otherwise the lift would activate an
// item that may no longer exist.
TEST_F(MenuTest, AnItemRemovedWhileTrackedIsForgotten) {
    touchBegan(1, onA);
    a->removeFromParent();
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
    touchEnded(1, onA);
    EXPECT_TRUE(log.empty());
}

// The menu leaves the scene during its own touch handling, so that handling must still be able to
// finish after the callback returns.
TEST_F(MenuTest, AHandlerMayRemoveTheMenu) {
    struct Closer : Ref {
        Menu* menu = nullptr;
        void close(Ref*) { menu->removeFromParent(); }
    };
    RefPtr<Closer> closer(new Closer());
    // The RefPtr holds its own reference, so the one from new is given up here. Released before
    // the RefPtr took hold, the object would be destroyed.
    closer->release();
    closer->menu = menu;
    a->setTarget(closer.get(), menuSelector(&Closer::close));
    testsupport::tap(onA);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

// The item takes its size from the normal look and anchors that look at (0, 0), so the two cover
// the same area.
TEST_F(MenuTest, SpriteItemsShowTheirLooks) {
    NodeRGBA* normal = NodeRGBA::create();
    normal->setContentSize(Size(60, 30));
    NodeRGBA* selected = NodeRGBA::create();
    NodeRGBA* disabled = NodeRGBA::create();
    MenuItemSprite* item = MenuItemSprite::create(normal, selected, disabled);
    EXPECT_EQ(item->getContentSize(), Size(60, 30));
    EXPECT_EQ(normal->getParent(), item);
    EXPECT_EQ(normal->getAnchorPoint(), Point(0, 0));

    // Spells the visible looks as letters, so "s" proves both that the selected look shows and
    // that the other two are hidden.
    auto shown = [&] {
        return std::string(normal->isVisible() ? "n" : "") + (selected->isVisible() ? "s" : "") +
               (disabled->isVisible() ? "d" : "");
    };
    EXPECT_EQ(shown(), "n");
    item->selected();
    EXPECT_EQ(shown(), "s");
    item->unselected();
    EXPECT_EQ(shown(), "n");
    item->setEnabled(false);
    EXPECT_EQ(shown(), "d");
    // Done while the item is still disabled, which forces it to fall back to another look at once.
    item->setDisabledImage(nullptr);
    EXPECT_EQ(disabled->getParent(), nullptr);
    EXPECT_TRUE(normal->isVisible()); // without a disabled look the normal one stays

    // Image items take their looks from sprite frames, as layouts give them.
    MenuItemImage* image = MenuItemImage::create();
    image->setNormalSpriteFrame(frameOfSize(40, 20));
    image->setSelectedSpriteFrame(frameOfSize(44, 22));
    image->setDisabledSpriteFrame(nullptr);
    // The size follows the normal frame, 40 x 20, and not the larger selected one.
    EXPECT_EQ(image->getContentSize(), Size(40, 20));
    ASSERT_NE(image->getSelectedImage(), nullptr);
    EXPECT_EQ(image->getDisabledImage(), nullptr);
    image->selected();
    EXPECT_TRUE(image->getSelectedImage()->isVisible());
    EXPECT_FALSE(image->getNormalImage()->isVisible());
}

TEST_F(MenuTest, LabelItemsTakeTheLabelsSizeAndGreyOutWhenDisabled) {
    LabelTTF* label = LabelTTF::create("Play", "Arial", 20);
    label->setColor(Colour3B(1, 2, 3));
    MenuItemLabel* item = MenuItemLabel::create(label, r, menuSelector(&uitest::Recorder::onMenu));
    // Four characters give a width of 40 and the six of "Player" give 60, so the item measures its
    // label again when the string changes.
    EXPECT_EQ(item->getContentSize(), Size(40, 20));
    item->setString("Player");
    EXPECT_EQ(item->getContentSize(), Size(60, 20));
    item->setEnabled(false);
    // The grey replaces the label's own colour, which the item must remember to bring back (1, 2,
    // 3) on enabling.
    EXPECT_EQ(label->getColor(), Colour3B(126, 126, 126));
    // A disabled item ignores even a direct activate, which is why the log later holds a single
    // entry.
    item->activate();
    EXPECT_TRUE(log.empty());
    item->setEnabled(true);
    EXPECT_EQ(label->getColor(), Colour3B(1, 2, 3));
    item->activate();
    EXPECT_EQ(log, (Strings{"r:activate"}));

    MenuItemFont* font = MenuItemFont::create("Go");
    EXPECT_EQ(dynamic_cast<LabelTTF*>(font->getLabel())->getFontName(), MenuItemFont::fontName());
    EXPECT_NE(dynamic_cast<MenuItemLabel*>(MenuItemAtlasFont::create(LabelTTF::create("1", "Arial", 20))),
              nullptr);
}

// Just the chosen item is a child of the toggle. Activating swaps it for the next one, and the
// toggle takes over that item's size.
TEST_F(MenuTest, ATogglesStepsThroughItsItemsBeforeItsHandler) {
    MenuItem* off = item();
    MenuItem* on = item();
    on->setContentSize(Size(50, 20));
    MenuItemToggle* toggle = MenuItemToggle::create(r, menuSelector(&uitest::Recorder::onMenu), {off, on});
    EXPECT_EQ(toggle->getSelectedIndex(), 0u);
    EXPECT_EQ(off->getParent(), toggle);
    EXPECT_EQ(toggle->getContentSize(), Size(100, 40));

    toggle->activate();
    EXPECT_EQ(toggle->getSelectedIndex(), 1u);
    EXPECT_EQ(toggle->selectedItem(), on);
    EXPECT_EQ(off->getParent(), nullptr);
    // Centred in the resized toggle: half of 50 x 20.
    EXPECT_EQ(on->getPosition(), Point(25, 10));
    EXPECT_EQ(toggle->getContentSize(), Size(50, 20));
    ASSERT_EQ(r->senders.size(), 1u);
    EXPECT_EQ(r->senders[0], toggle);

    // Stepping on from the last index, 1, wraps round to 0.
    toggle->activate();
    EXPECT_EQ(toggle->getSelectedIndex(), 0u);
    toggle->setEnabled(false);
    // Disabling reaches both items, including the one that isn't a child at the moment.
    EXPECT_FALSE(off->isEnabled());
    EXPECT_FALSE(on->isEnabled());
    toggle->activate();
    EXPECT_EQ(toggle->getSelectedIndex(), 0u);
    // Two callbacks from the two enabled activations; the disabled one neither steps nor calls.
    EXPECT_EQ(r->senders.size(), 2u);
}

} // namespace
