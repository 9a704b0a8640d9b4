// Item slots read from their layouts: count, icon, quality frames, marks and
// the click that calls back with the user object.
#include <gtest/gtest.h>

#include <string>

#include "WidgetFixture.h"
#include "engine/graphics/Texture2D.h"
#include "manager/ui/uimain/Action/UIItemAction.h"

namespace {

// The slot is 80 x 80, which puts its centre at (40, 40); the colour frame is expected there.
const char kSlotLayout[] = R"(
node UIItemAction1
  size contentSize 80 80
  node CCSprite root ItemActionBackImage
  node CCSprite root ItemActionIcon
  node CCLabelTTF root ItemActionNum
    text string "99"
)";

// The button is deliberately off the slot's centre and has an uneven anchor. Frames and marks
// expected at (30, 40) with anchor (0.25, 0.75) must therefore have taken their place from the
// button, not from the slot.
const char kClickLayout[] = R"(
node UIItemActionClick
  size contentSize 80 80
  node CCSprite root ItemActionBackImage
  node CCSprite root ItemActionIcon
  node CCLabelTTF root ItemActionNum
    text string "99"
  node CustomControlButton root UIClickBtn01
    position position 30 40
    point anchorPoint 0.25 0.75
    blockControl ccControl "onClickBtn01:" root 32
)";

// Serves both as the callback's target and as the user object handed to it. The counter shows
// whether a click called back at all, which the pointer alone could not show for a repeated or
// null object.
struct Receiver : engine::Ref {
    engine::Ref* got = nullptr;
    int calls = 0;
    void onItem(engine::Ref* object) { got = object, ++calls; }
};

class ItemSlotTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // Goods 1001 has icon 7 and colour grade 1; the tests expect these back as icon ID 7 and a
        // blue frame. Goods 42 is left out on purpose for the failing look-up.
        packageDb("INSERT INTO t_goodmodel (f_id, f_big_ico, f_born_color_grade) VALUES (1001, 7, 1);");
        ASSERT_NE(DBManager::getInstance(), nullptr);
        // The marks are made from registered frames, so this has to come before a slot sets its
        // mark. One test takes bangding.png out again to see the failure.
        addFrame("bangding.png", 10, 10);
        addFrame("ui_item_red.png", 10, 10);
    }
    template <class T> T* load(const char* path, const char* source) {
        // The cast gives null when the loader returns nothing or a node of another class. Null is
        // handed on without touching the scene, so callers assert on the result before using it.
        auto* slot = dynamic_cast<T*>(CCBLoader::GetMe()->GetNode(put(path, source), nullptr));
        if (slot)
            scene->addChild(slot);
        return slot;
    }
    UIItemActionClick* clickSlot() {
        return load<UIItemActionClick>("20130603/Files/Action/UIItemActionClick.ccbi", kClickLayout);
    }
};

TEST_F(ItemSlotTest, CountAndIconFollowTheirSetters) {
    UIItemAction* slot = load<UIItemAction>("20130603/Files/Action/UIItemAction1.ccbi", kSlotLayout);
    ASSERT_NE(slot, nullptr);
    ASSERT_NE(slot->getNumLabel(), nullptr);
    EXPECT_EQ(slot->getNumLabel()->getString(), "");
    // Zero is written out like other counts, and so is a negative number.
    slot->setItemNum(0);
    EXPECT_EQ(slot->getNumLabel()->getString(), "0");
    slot->setItemNum(-12);
    EXPECT_EQ(slot->getNumLabel()->getString(), "-12");
    // This changes the label alone: the stored count stays at -12, so the text and the number can
    // differ afterwards.
    slot->setItemNumString("x9");
    EXPECT_EQ(slot->m_nItemNum, -12);

    // The same id again leaves the sprite alone; 0 keeps the last picture.
    engine::Sprite* icon = slot->getIcon();
    slot->setItemIconByItemID(1001);
    EXPECT_EQ(slot->getIconID(), 7);
    // A foreign texture serves as a witness: if setting icon 7 again loaded the picture anew, this
    // texture would be replaced.
    engine::Texture2D* other = engine::TextureCache::getInstance()->addImage("frames/bangding.png");
    icon->setTexture(other);
    slot->setItemIconID(7);
    EXPECT_EQ(icon->getTexture(), other);
    // The stored ID becomes 0 although the sprite goes on showing the last picture, so the ID and
    // the picture need not agree.
    slot->setItemIconID(0);
    EXPECT_EQ(slot->getIconID(), 0);
    EXPECT_EQ(icon->getTexture(), other);

    // A missing goods row: icon 0, no frame, and the look-up's report.
    capture.clear();
    slot->setItemIconByItemID(42);
    slot->setEffectEquipColorWithGoodID(42);
    EXPECT_TRUE(capture.contains("not found nID:42"));
    EXPECT_EQ(slot->getEquipColorFrame()->getEquipColor(), EQUIP_COLOR_WHITE);
    EXPECT_EQ(slot->getEquipColorFrame()->getPosition(), engine::Point(40, 40));

    // Cleared again so that the report about the null texture cannot be confused with the failed
    // look-up above.
    capture.clear();
    slot->setItemBackImage(nullptr);
    EXPECT_TRUE(capture.contains("pTexture"));
}

TEST_F(ItemSlotTest, InitViewStoresTheCallbackEvenWithoutAnItem) {
    UIItemActionClick* slot = clickSlot();
    ASSERT_NE(slot, nullptr);
    ASSERT_NE(slot->getButton(), nullptr);
    engine::RefPtr<Receiver> receiver(new Receiver());
    // A new object starts with one reference and RefPtr adds its own. Giving up the first leaves
    // the pointer as sole owner, so the object is freed with it.
    receiver->release();
    engine::RefPtr<engine::Ref> object(new Receiver());
    object->release();

    // The counts are compared with these starting values, so the test does not depend on who else
    // holds the objects.
    const unsigned int objectCount = object->retainCount();
    const unsigned int receiverCount = receiver->retainCount();
    // Item -1 stands for an empty slot here: icon and number are hidden and no frame is made, but
    // the slot counts as in use and a click still calls back. As the target is not retained, the
    // caller must keep it alive while clicks can arrive.
    slot->initView(-1, 3, receiver.get(), static_cast<UIItemActionClick::SelCallFuncO>(&Receiver::onItem),
                   object.get(), 0);
    // The user object is held while the slot shows it; the target is not.
    EXPECT_EQ(object->retainCount(), objectCount + 1);
    EXPECT_EQ(receiver->retainCount(), receiverCount);
    EXPECT_TRUE(slot->m_bIsUse);
    EXPECT_FALSE(slot->getIcon()->isVisible());
    EXPECT_FALSE(slot->getNumLabel()->isVisible());
    EXPECT_EQ(slot->getClickEquipColor(), nullptr);
    slot->getButton()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    EXPECT_EQ(receiver->calls, 1);
    EXPECT_EQ(receiver->got, object.get());

    // Kind 1 (a skill) sets no frame; kind 0 with colour grade 1 gives blue on the button.
    slot->initView(1001, 5, receiver.get(), static_cast<UIItemActionClick::SelCallFuncO>(&Receiver::onItem),
                   nullptr, 1);
    EXPECT_EQ(object->retainCount(), objectCount);
    EXPECT_EQ(slot->getClickEquipColor(), nullptr);
    EXPECT_EQ(slot->getNumLabel()->getString(), "5");
    EXPECT_TRUE(slot->getIcon()->isVisible());
    // The same item with kind 0 now gets its frame, made on this call since the skill call made
    // none. The null callback also replaces the earlier one, which is why the count of calls stays
    // at 1 below.
    slot->initView(1001, 5, receiver.get(), nullptr, nullptr, 0);
    ASSERT_NE(slot->getClickEquipColor(), nullptr);
    EXPECT_EQ(slot->getClickEquipColor()->getEquipColor(), EQUIP_COLOR_BLUE);
    EXPECT_EQ(slot->getClickEquipColor()->getPosition(), engine::Point(30, 40));
    EXPECT_EQ(slot->getClickEquipColor()->getAnchorPoint(), engine::Point(0.25f, 0.75f));
    EXPECT_EQ(slot->getIconID(), 7);
    // No callback: a click does nothing.
    slot->getButton()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    EXPECT_EQ(receiver->calls, 1);

    slot->setEquipNoUse(false);
    // Clearing resets the use flag, the user object, the number and the icon. It leaves the colour
    // frame and the no-use mark visible, so a slot that is filled again starts with both still
    // showing.
    slot->clear();
    EXPECT_FALSE(slot->m_bIsUse);
    EXPECT_EQ(slot->m_pUserObject, nullptr);
    EXPECT_EQ(slot->getNumLabel()->getString(), "0");
    EXPECT_FALSE(slot->getIcon()->isVisible());
    EXPECT_TRUE(slot->getClickEquipColor()->isVisible());
    EXPECT_TRUE(slot->getNoUseMark()->isVisible());
}

TEST_F(ItemSlotTest, HidingAndMarksOnTheButton) {
    UIItemActionClick* slot = clickSlot();
    ASSERT_NE(slot, nullptr);
    // On a fresh slot this makes no frame and no marks; they come into being through their own
    // setters.
    slot->setIsHide(true);
    EXPECT_EQ(slot->getClickEquipColor(), nullptr);
    EXPECT_EQ(slot->getClickBangding(), nullptr);
    EXPECT_EQ(slot->getNoUseMark(), nullptr);

    // The argument reads as the shown state: false disables the button and true enables it.
    slot->setIsHide(false);
    EXPECT_FALSE(slot->getButton()->isEnabled());
    // The mark appears even while the slot is switched off, and switching the slot on again leaves
    // it visible.
    slot->setEquipBinds(true);
    ASSERT_NE(slot->getClickBangding(), nullptr);
    EXPECT_TRUE(slot->getClickBangding()->isVisible());
    EXPECT_EQ(slot->getClickBangding()->getPosition(), engine::Point(30, 40));
    slot->setIsHide(true);
    EXPECT_TRUE(slot->getClickBangding()->isVisible());
    EXPECT_TRUE(slot->getButton()->isEnabled());

    // False means the item cannot be used, so it shows the mark. The mark then follows setIsHide,
    // going away with false and returning with true, until setEquipNoUse(true) takes it down.
    slot->setEquipNoUse(false);
    EXPECT_TRUE(slot->getNoUseMark()->isVisible());
    slot->setIsHide(false);
    EXPECT_FALSE(slot->getNoUseMark()->isVisible());
    slot->setIsHide(true);
    EXPECT_TRUE(slot->getNoUseMark()->isVisible());
    slot->setEquipNoUse(true);
    EXPECT_FALSE(slot->getNoUseMark()->isVisible());

    // The item slot's own mark is apart from the button's.
    EXPECT_EQ(slot->getBangding(), nullptr);
}

TEST_F(ItemSlotTest, AMissingMarkPictureMakesNoMarkUntilItLoads) {
    engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName("bangding.png");
    UIItemActionClick* slot = clickSlot();
    ASSERT_NE(slot, nullptr);
    // The count of children shows that a failed attempt leaves no empty sprite behind in the slot.
    const std::size_t children = slot->getChildrenCount();
    slot->setEquipBinds(true);
    slot->setBangdingVisible(true);
    EXPECT_EQ(slot->getClickBangding(), nullptr);
    EXPECT_EQ(slot->getBangding(), nullptr);
    EXPECT_EQ(slot->getChildrenCount(), children);
    addFrame("bangding.png", 10, 10);
    // The failure is not remembered: once the frame is registered, the same call makes the mark.
    slot->setEquipBinds(true);
    ASSERT_NE(slot->getClickBangding(), nullptr);
    EXPECT_TRUE(slot->getClickBangding()->isVisible());
}

} // namespace
