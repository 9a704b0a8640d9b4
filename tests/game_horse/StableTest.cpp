// The mount stable over its stand-in layouts: the two lists' rows, the row
// presses and popups, taking out, putting in, looking up, the slot unlock
// and a look-up answer.
#include <string>
#include <vector>

#include "HorseFixture.h"
#include "common/Event/EventInterface.h"
#include "common/custom/ui/CustomControlButton.h"
#include "data/horse/NetHorseData.h"
#include "engine/base/Value.h"
#include "manager/effect/EffectEquipColor.h"
#include "manager/fight/FightManager.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/uimain/storehousehorse/UIStoreHouseHorse.h"
#include "manager/ui/uimain/storehousehorse/UIStoreHouseHorseLogic.h"

using namespace horse_test;

namespace {

// Passed to handlers that are called directly, so a press works here whatever the touch state of
// its button.
constexpr engine::ControlEvent kUp = engine::kControlEventTouchUpInside;
// Height of one list row. The list tests multiply it by the expected number of rows, so five rows
// make a content height of 400.
constexpr float kRowHeight = 80;

// Loads the stable window straight from its layout, without opening it through the HUD, and drives
// its logic. Tests put mounts into the shared horse data with stableMounts(), refresh the list
// concerned, and then inspect the nodes the refresh created or press the handlers and compare the
// packets sent. In both lists the layout's own row is the first row, and the rows after it are
// created nodes tagged by their position. That is why counts of created buttons are one short of
// the rows they cover.
class StableTest : public HorseServerTest {
protected:
    // Layouts and texts must be in place before the window is loaded. After that initLogic()
    // creates the logic, the three sub-windows are checked, and initUI() runs last, when the
    // pieces it may touch exist.
    void SetUp() override {
        HorseServerTest::SetUp();
        for (const char* name :
             {"StoreHouse/UIStoreHouseHorse", "StoreHouse/UIScrollSHHLeft01", "StoreHouse/UISHHCarry",
              "StoreHouse/UIScrollSHHCarry", "StoreHouse/UISHHAttribute", "StoreHouse/UISHHActive"})
            testsupport::writeLayoutSource(temp, std::string("package/20130603/Files/") + name + ".ccbi",
                                           readSource(name));
        // Supplies the texts the tests look for. $1 is a placeholder that the window fills in, so
        // 'Need $1' becomes "Need 5" in the unlock test.
        changeWorkingCopy("INSERT INTO t_language_flash (id, keyid, f_text) VALUES (2947, 'a', 'Empty'), "
                          "(2861, 'a', 'Unlock'), (7012, 'a', 'Need $1'), (7013, 'a', 'Open slot $1?');");
        ASSERT_NE(runGameScene(), nullptr);
        // The loader returns a general node; the cast gives null if the layout's root is of
        // another class, and the assertion stops the test there.
        stable = dynamic_cast<UIStoreHouseHorse*>(
            CCBLoader::GetMe()->GetNode(UIStoreHouseHorse::kLayoutPath, nullptr));
        ASSERT_NE(stable, nullptr);
        stable->initLogic();
        ASSERT_NE(stable->getLogic(), nullptr);
        ASSERT_NE(logic().getCarry(), nullptr);
        ASSERT_NE(logic().getAttribute(), nullptr);
        ASSERT_NE(logic().getActive(), nullptr);
        stable->initUI();
    }
    // The window is dropped first, while the scene and managers it was built on still exist; the
    // base class cleans up last.
    void TearDown() override {
        stable.reset();
        testsupport::resetGameNetwork();
        FightManager::purgeSharedFightManager();
        HorseServerTest::TearDown();
    }
    UIStoreHouseHorseLogic& logic() const { return *stable->getLogic(); }

    // Replaces one list with count mounts and sets its capacity. Kind 3 is the stabled list and
    // kind 2 the carried one. The ids run from 100 and the names from mount0, so a row's index
    // gives its mount: row 2 holds id 102. Clearing first keeps repeated calls within a test from
    // adding up. It changes data only; the caller must refresh to see it.
    static void stableMounts(int count, int capacity, int kind = 3) {
        horses().removeHorseData(kind);
        for (int i = 0; i < count; ++i) {
            HorseDataItem* item = HorseDataItem::create();
            item->m_nHorseID = 100 + i;
            item->m_nModelID = 11;
            item->m_strName = "mount" + std::to_string(i);
            item->m_nLevel = 3;
            horses().addHorseDataItem(item, kind);
        }
        // The two lists keep separate capacities, so the setter has to match the kind.
        if (kind == 3)
            horses().setStorageMaxNumber(capacity);
        else
            horses().setPackageMaxNumber(capacity);
    }
    // The created nodes of the stabled rows of one class.
    template <class T> std::vector<T*> created(engine::Array* nodes) const {
        // The array mixes labels, buttons and other nodes, so the cast serves as the filter and
        // nodes of another class are passed over.
        std::vector<T*> out;
        for (engine::Ref* ref : nodes->data())
            if (auto* node = dynamic_cast<T*>(ref))
                out.push_back(node);
        return out;
    }
    // Keeps the order of creation, and the tests compare whole lists, so a button that is missing,
    // extra or out of order shows up.
    std::vector<int> createdTags(engine::Array* nodes) const {
        std::vector<int> tags;
        for (CustomControlButton* button : created<CustomControlButton>(nodes))
            tags.push_back(button->getTag());
        return tags;
    }
    int createdTexts(engine::Array* nodes, const std::string& text) const {
        int n = 0;
        // The comparison counts as 1 or 0, so the sum is the number of labels with exactly this
        // text.
        for (engine::LabelTTF* label : created<engine::LabelTTF>(nodes))
            n += label->getString() == text;
        return n;
    }
    // Finds a stabled row's button by its tag, which is the row index times 10. Row 0 belongs to
    // the layout and is not among the created nodes; a tag that was not created gives null.
    CustomControlButton* createdButton(int tag) const {
        for (CustomControlButton* button : created<CustomControlButton>(logic().getLeftRowNodes()))
            if (button->getTag() == tag)
                return button;
        return nullptr;
    }

    // Holds the window for the length of the test. No parent owns it, so dropping this reference
    // lets it go.
    engine::RefPtr<UIStoreHouseHorse> stable;
};

TEST_F(StableTest, StabledListDrawsMountsEmptySlotsAndTheUnlockRow) {
    // With 3 mounts and capacity 5, the layout's row is row 0, rows 1 to 4 give tags 10 to 40, and
    // the unlock row is row 5 with tags 50 and 500; two slots are empty and six rows are drawn. At
    // capacity 10 the unlock row is gone, and at capacity 0 the layout's own row takes its place.
    const struct {
        int mounts, capacity;
        std::vector<int> tags; // created row buttons (rows × 10) and the unlock button (row × 100)
        int emptyTexts, rows;
        bool templateHasMount, templateIsUnlock;
    } cases[] = {
        {0, 0, {}, 0, 5, false, true},
        {10, 10, {10, 20, 30, 40, 50, 60, 70, 80, 90}, 0, 10, true, false},
        {3, 5, {10, 20, 30, 40, 50, 500}, 2, 6, true, false},
        {1, 3, {10, 20, 30, 300}, 2, 5, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mounts) + " mounts, capacity " + std::to_string(c.capacity));
        stableMounts(c.mounts, c.capacity);
        logic().refresh(3);
        UIScrollSHHLeft01* content = logic().getLeftContent();
        EXPECT_EQ(createdTags(logic().getLeftRowNodes()), c.tags);
        EXPECT_EQ(createdTexts(logic().getLeftRowNodes(), "Empty"), c.emptyTexts);
        // The list has a minimum of five rows: one mount with capacity 3 needs three slots and the
        // unlock row, yet the height is 5 × 80 = 400.
        EXPECT_FLOAT_EQ(content->getContentSize().height, c.rows * kRowHeight);
        EXPECT_EQ(content->m_pSHHHorseName->isVisible(), c.templateHasMount);
        EXPECT_EQ(content->m_pSHHHorseBarActiveBtn->isVisible(), c.templateIsUnlock);
        if (c.templateHasMount) {
            // The first mount is drawn in the layout's row, so its name is found here and not
            // among the created labels.
            EXPECT_EQ(content->m_pSHHHorseName->getString(), "mount0");
        }
        // Rows with mounts take touches, empty ones do not.
        for (int row = 1; row < c.capacity; ++row)
            if (CustomControlButton* button = createdButton(row * 10)) {
                // For 3 mounts and capacity 5, rows 1 and 2 are enabled and rows 3 and 4 are not.
                // The loop ends below the capacity, which leaves the unlock row's button out of
                // this check.
                EXPECT_EQ(button->isTouchEnabled(), row < c.mounts) << "row " << row;
            }
    }
    // Each created mount row shows its five labels even without an avatar picture.
    stableMounts(2, 2);
    logic().refresh(3);
    EXPECT_EQ(createdTexts(logic().getLeftRowNodes(), "mount1"), 1);
    // Of the two mounts, mount0 uses the layout's row, so all five labels belong to mount1. A
    // total of exactly five also shows that the unlock row adds no label of this class.
    EXPECT_EQ(created<engine::LabelTTF>(logic().getLeftRowNodes()).size(), 5u);
}

TEST_F(StableTest, CarriedListClampsItsRowsAndHasNoUnlockRow) {
    // The row count is the capacity held between 5 and 10: 2 is raised to 5, 7 stays as it is and
    // 12 is cut to 10.
    for (const auto& [capacity, rows] : std::vector<std::pair<int, int>>{{2, 5}, {7, 7}, {12, 10}}) {
        stableMounts(1, capacity, 2);
        logic().refreshSHHCarry();
        EXPECT_FLOAT_EQ(logic().getCarryContent()->getContentSize().height, rows * kRowHeight) << capacity;
        std::vector<int> tags = createdTags(logic().getCarryRowNodes());
        // The rows that only pad the list up to five get no button. Less the layout's own first
        // row, capacities 2, 7 and 12 give 1, 6 and 9 created buttons.
        EXPECT_EQ(static_cast<int>(tags.size()), std::min(capacity, 10) - 1) << capacity;
        // Row tags end at 90 for the tenth row, while an unlock button would have its row index
        // times 100, so 100 separates the two.
        for (int tag : tags)
            EXPECT_LT(tag, 100) << "no unlock button";
    }
}

TEST_F(StableTest, RowPressesTakeOutPutInAndLookUp) {
    const std::size_t from = connect();
    stableMounts(3, 5);
    logic().refresh(3);
    // Tag 20 is row 2, the third row, which holds mount 102. That id is what the packets at the
    // end must carry.
    CustomControlButton* third = createdButton(20);
    ASSERT_NE(third, nullptr);

    logic().onClickButtonCallBack_SHHHorseBtn01(third, kUp);
    EXPECT_EQ(logic().getSelectedLeftRow(), 2);
    EXPECT_TRUE(stable->m_pSHHLeftPopup1->isVisible()) << "carried window closed: look up";
    EXPECT_FALSE(stable->m_pSHHLeftPopup2->isVisible());
    logic().onClickButtonCallBack_SHHLeftPopup1LookupBtn(nullptr, kUp);
    EXPECT_FALSE(stable->m_pSHHLeftPopup1->isVisible());
    EXPECT_TRUE(logic().getAttribute()->isVisible()) << "shown before the answer";

    // Fills the carried list (kind 2) with one mount, id 100, and leaves the stabled list as it
    // was. The carried window draws from this data when it opens.
    stableMounts(1, 2, 2);
    logic().onClickButtonCallBack_SHHCarryBtn(nullptr, kUp);
    EXPECT_TRUE(logic().getCarry()->isVisible());
    EXPECT_TRUE(logic().getCarryShown());
    // The same row is pressed again; what differs is that the carried window is now open, and that
    // alone decides which popup appears.
    logic().onClickButtonCallBack_SHHHorseBtn01(third, kUp);
    EXPECT_TRUE(stable->m_pSHHLeftPopup2->isVisible()) << "carried window open: take out";
    logic().onClickButtonCallBack_SHHLeftPopup2TakeBtn(nullptr, kUp);
    EXPECT_FALSE(stable->m_pSHHLeftPopup2->isVisible());

    // The carried list's first row is the layout's own, so its button comes from the content and
    // not from the created nodes.
    logic().onClickButtonCallBack_SHHCarryBtn01(logic().getCarryContent()->m_pSHHCarryBtn01.get(), kUp);
    EXPECT_TRUE(logic().getCarry()->m_pSHHCarryPopup->isVisible());
    logic().onClickButtonCallBack_SHHCarryPopupLoggingBtn(nullptr, kUp);

    // A row without a mount sends nothing.
    logic().onClickButtonCallBack_SHHHorseBtn01(createdButton(40), kUp);
    // Tag 40 is row 4, past the three stabled mounts, so there is no id to send. The check at the
    // end expects two packets and would catch a third.
    logic().onClickButtonCallBack_SHHLeftPopup2TakeBtn(nullptr, kUp);
    logic().onClickButtonCallBack_SHHCarryCloseBtn(nullptr, kUp);
    EXPECT_FALSE(logic().getCarry()->isVisible());
    EXPECT_FALSE(logic().getCarryShown());

    EXPECT_EQ(sent(50061, from), (std::vector<std::string>{int32(kOwn) + int32(102)}));
    // The last byte is the list the mount moves to, in the same numbers as the kinds above: 102
    // goes to the carried list (2), and 100 goes to the stable (3).
    EXPECT_EQ(sent(11197, from), (std::vector<std::string>{int32(102) + int8(2), int32(100) + int8(3)}));
}

TEST_F(StableTest, RowPopupGoesAboveALowRow) {
    // The popup normally sits 80 below the button's y, so 400 gives 320. For a low row it goes 40
    // above instead, so 5 gives 45. The pair 89 and 90 pins the switch: 90 still goes down to 10,
    // while 89 goes up to 129.
    const struct { float buttonY, popupY; } cases[] = {{400, 320}, {5, 45}, {89, 129}, {90, 10}};
    for (const auto& c : cases) {
        CustomControlButton* button = CustomControlButton::create();
        button->setContentSize(engine::Size(400, 80));
        // With the anchor at the lower left corner, the button's position is its corner, which
        // keeps the expected numbers simple.
        button->setAnchorPoint(engine::Point(0, 0));
        button->setPosition(engine::Point(100, c.buttonY));
        button->setTag(0);
        // The button must be in the window's tree so that its position and the popup's can be
        // compared in one space.
        stable->addChild(button);
        logic().onClickButtonCallBack_SHHHorseBtn01(button, kUp);
        EXPECT_FLOAT_EQ(stable->m_pSHHLeftPopup1->getPositionY(), c.popupY) << c.buttonY;
        // The popup is centred on the button: 100 plus half of 400.
        EXPECT_FLOAT_EQ(stable->m_pSHHLeftPopup1->getPositionX(), 300);
        button->removeFromParent();
    }
}

TEST_F(StableTest, UnlockNeedsOneMoreItemThanTheSlotsAndCountsOnlyUnexpiredOnes) {
    const std::size_t from = connect();
    // Four slots now make the price of the next one five items, the 5 in "Need 5" below.
    horses().setStorageMaxNumber(4);
    const struct {
        int fresh, expired;
        bool enabled;
    } cases[] = {{2, 0, false}, {5, 0, true}, {2, 9, false}, {4, 0, false}};
    // The goods are cleared each time so that the cases do not add up. The third case holds 11
    // items, but 9 have expired, so just 2 count and the button stays disabled. The fourth is one
    // item short.
    for (const auto& c : cases) {
        goods().clearGoods(GOODS_TYPE_PACKAGE);
        put(GOODS_TYPE_PACKAGE, 100, 1013, c.fresh);
        if (c.expired)
            put(GOODS_TYPE_PACKAGE, 101, 1013, c.expired)->setExpire(1);
        // The press reopens the popup and makes it count the goods again, so each case sees its
        // own numbers.
        stable->getLogic()->onClickButtonCallBack_SHHHorseBarActiveBtn(nullptr, kUp);
        EXPECT_TRUE(logic().getActive()->isVisible());
        EXPECT_EQ(logic().getActive()->m_pSHHActiveConfirmBtn->isEnabled(), c.enabled) << c.fresh;
        EXPECT_EQ(logic().getActive()->m_pSHHActiveGoodsNum->getString(), std::to_string(c.fresh));
        EXPECT_EQ(logic().getActive()->m_pSHHActiveItemNum->getString(), "Need 5");
    }
    logic().onClickButtonCallBack_SHHActiveConfirmBtn(nullptr, kUp);
    EXPECT_FALSE(logic().getActive()->isVisible());
    // Buying asks for item 1013, the same item the popup counts.
    logic().onClickButtonCallBack_SHHActiveBuyBtn(nullptr, kUp);
    EXPECT_EQ(sent(50049, from), (std::vector<std::string>{int8(2)}));
    EXPECT_EQ(sent(12107, from), (std::vector<std::string>{int32(1013) + int8(0)}));
}

TEST_F(StableTest, LookUpAnswerShowsTheModelNameFilledSlotsAndLooksAtEquipment) {
    engine::RefPtr<NetHorseData> answer(NetHorseData::create());
    // These three are the owner, the model and the mount id. The look event further down must hand
    // the owner and the mount id back.
    answer->m_nValue1 = kOwn;
    answer->m_nValue2 = 11;
    answer->m_nValue3 = 102;
    answer->m_nLevel = 7;
    // Gives each value its own number, so a label that takes the wrong one is noticed. The window
    // shows the first seven.
    for (int i = 0; i < 18; ++i)
        answer->m_nBlockB[i] = 201 + i;
    // The equipment arrays run in parallel: entry i of each describes the same piece, so all four
    // must grow together.
    for (const auto& [id, value, quality] :
         std::vector<std::tuple<int, int, int>>{{7001, 33, 4}, {7002, 44, 3}}) {
        answer->m_arrEquipID->addObject(engine::Integer::create(id));
        answer->m_arrEquipValue->addObject(engine::Integer::create(value));
        answer->m_arrEquipQuality->addObject(engine::Integer::create(quality));
        answer->m_arrEquipLast->addObject(engine::Integer::create(0));
    }
    answer->m_arrSkillID->addObject(engine::Integer::create(501));
    logic().refreshSHHHorse(answer.get());

    UISHHAttribute& window = *logic().getAttribute();
    EXPECT_TRUE(window.isVisible());
    // The answer carries no name, so the text has to come from the data of model 11.
    EXPECT_EQ(window.m_pUIStorehouseHorseRight2Name->getString(), "Colt");
    // Values 201..207 go to labels 4, 5, 8, 6, 9, 7, 10.
    std::vector<std::string> labels;
    for (const auto& label : window.m_pUIStorehouseHorseRight2Label)
        labels.push_back(label->getString());
    // The array starts at label 4, so element 4 is label 8 and shows 203, the third value.
    EXPECT_EQ(labels, (std::vector<std::string>{"201", "202", "204", "206", "203", "205", "207"}));
    for (int slot = 0; slot < 4; ++slot) {
        engine::ControlButton* button = window.m_pUIStorehouseHorseEquip[slot].get();
        EXPECT_EQ(button->isTouchEnabled(), slot < 2) << slot;
        // The frames are keyed from 1 and the slots count from 0, hence the added one.
        auto* frame = logic().getEquipColors()->objectForKeyAs<EffectEquipColor>(slot + 1);
        ASSERT_NE(frame, nullptr);
        // Filled slots take the quality of their piece, 4 and 3; an empty slot falls back to 1.
        EXPECT_EQ(frame->getEquipColor(), slot == 0 ? 4 : slot == 1 ? 3 : 1) << slot;
    }
    for (int slot = 0; slot < 8; ++slot)
        EXPECT_EQ(window.m_pUIStorehouseHorseskill[slot]->isTouchEnabled(), slot < 1) << slot;

    // Keeps the integers and also the window pointer that the event carries. The integers are
    // appended, so a second event would make the list longer.
    struct Listener : engine::Ref {
        std::vector<int> ints;
        void* window = nullptr;
        int onEvent(Events::EventInfo& info) {
            for (int i = 0; i < 4; ++i)
                ints.push_back(info.executeParam->nParam1[i]);
            window = info.executeParam->pParam[4];
            return 1;
        }
    };
    engine::RefPtr<Listener> listener(new Listener);
    listener->release();
    Events::EventInterface::PushCallbackEvent(256, listener.get(),
                                              static_cast<Events::EVENT_EXE>(&Listener::onEvent));
    // The slot press only selects and opens the popup; the event is raised by the popup's look-up
    // button. The second slot has index 1.
    window.onClickButtonCallBack_UIStorehouseHorseEquip2(window.m_pUIStorehouseHorseEquip[1].get(), kUp);
    EXPECT_TRUE(window.m_pSHHRightPopup->isVisible());
    EXPECT_TRUE(logic().getSlotPopupIsEquip());
    EXPECT_EQ(logic().getSlotPopupIndex(), 1);
    window.onClickButtonCallBack_SHHRightPopupLookupBtn(nullptr, kUp);
    EXPECT_FALSE(window.m_pSHHRightPopup->isVisible());
    // Owner, item id, the piece's value and the mount id. The 44 shows that the value was read
    // from the same entry as 7002.
    EXPECT_EQ(listener->ints, (std::vector<int>{kOwn, 7002, 44, 102}));
    EXPECT_EQ(listener->window, stable.get());
    // A slot past the record's equipment raises nothing.
    window.onClickButtonCallBack_UIStorehouseHorseEquip4(window.m_pUIStorehouseHorseEquip[3].get(), kUp);
    window.onClickButtonCallBack_SHHRightPopupLookupBtn(nullptr, kUp);
    // Still four integers, the ones from the first look-up; another event would have made it
    // eight.
    EXPECT_EQ(listener->ints.size(), 4u);
    Events::EventInterface::DelCallbackEventByObject(listener.get());

    // A skill slot shows the skill panel.
    window.onClickButtonCallBack_UIStorehouseHorseskill1(window.m_pUIStorehouseHorseskill[0].get(), kUp);
    // The same look-up button serves both kinds of slot; the slot pressed last decides whether it
    // raises the event or opens the skill panel.
    window.onClickButtonCallBack_SHHRightPopupLookupBtn(nullptr, kUp);
    EXPECT_TRUE(logic().getInfoSkill()->isVisible());
    logic().getInfoSkill()->onClickButtonCallBack_SkillInfoCloseBtn(nullptr, kUp);
    EXPECT_FALSE(logic().getInfoSkill()->isVisible());
}

} // namespace
