// The item information popup over a fixture bag in the game scene: opened by
// pressing bag cells and by the popup events, which layer and buttons show,
// the tracked cell, the skill page, the menu actions and the buttons'
// hand-overs.
#include <string>
#include <vector>

#include "ItemTipLayouts.h"
#include "common/Event/EventInterface.h"
#include "data/equip/EquipDynamicInfo.h"
#include "game_items/BagFixture.h"
#include "game_map/WorldFixture.h"
#include "manager/ui/uimain/horse/UIScrollInfoSkill2.h"
#include "manager/ui/uimain/itemInfo/UIItemInfoNEW.h"
#include "manager/ui/uimain/itemInfo/UIScrollItemInfo01.h"
#include "manager/ui/uimain/itemInfo/UIScrollItemInfo02.h"
#include "support/GameNetFixture.h"
#include "support/ScreenMessages.h"
#include "tools/standin/StandInWorld.h"

using namespace items_test;
using namespace iteminfo;

namespace {

// Bag cells filled in SetUp, one per kind of popup: a plain item, a sword that is also worn, a
// piece of point 15 and an item of kind 86.
constexpr int kPotionCell = 100;
constexpr int kSwordCell = 101;
constexpr int kRingCell = 102;
constexpr int kScrollCell = 103;
constexpr int kRing = 6003;   // equipment point 15
constexpr int kSummon = 5003; // kind 86
constexpr int kSkill = 9001;
constexpr int kItemSlot = 44;

// Drives the popup from outside, by bag presses and raised events, and reads it at two places: the
// window for what shows, the logic in the HUD's slot for what is tracked. The two are looked up on
// each use, and popupOpen allows for a window that does not exist yet.
class PopupTest : public BagTest {
protected:
    void SetUp() override {
        BagTest::SetUp();
        itemtip_test::writePopupLayouts(temp);
        // The game's own start: the lazy loader's events, then the logics in their slots.
        hud->initInterfaceState();
        // Details are attached to the records beforehand. A press on a piece without them asks the
        // server first and opens the popup on its answer, as the test with a running world shows;
        // with them it opens at once.
        ownInfo = withInfo(put(GOODS_TYPE_PACKAGE, kPotionCell, kPotion, 2), 0, kPotionCell);
        swordInfo = withInfo(put(GOODS_TYPE_PACKAGE, kSwordCell, kSword), kSword, kSwordCell);
        wornInfo = withInfo(put(GOODS_TYPE_BODY, 1, kSword), kSword, 1);
        withInfo(put(GOODS_TYPE_PACKAGE, kRingCell, kRing), kRing, kRingCell);
        withInfo(put(GOODS_TYPE_PACKAGE, kScrollCell, kSummon), 0, kScrollCell);
        BagTest::open();
    }
    std::string moreRows() const override {
        return itemtip_test::textRows() +
               "INSERT INTO t_goodmodel (f_id, f_name_i18n, f_kind, f_position, f_binding, "
               "f_born_color_grade) "
               "VALUES (5003, 'Summon', 86, 0, 0, 0), (6003, 'Ring', 2, 15, 0, 3), (3001, 'Iron Sword', 2, "
               "1, 0, 1);"
               "UPDATE t_goodmodel SET f_name_i18n = f_name, f_binding = 1, f_born_color_grade = 1 WHERE "
               "f_id = 5001;"
               "INSERT INTO t_skill (f_id, f_name, f_desc, f_icon_id) VALUES (9001, 'Slash', 'cuts', 5);";
    }

    static EquipDynamicInfo* withInfo(BaseGoods* record, int goodsId, int position) {
        EquipDynamicInfo* info = EquipDynamicInfo::create();
        info->itemId = goodsId;
        info->position = static_cast<int16_t>(position);
        record->setEquipDynamicInfo(info);
        return info;
    }

    void press(int cell) {
        PackageItem* button = bag->getCellButton(cell);
        ASSERT_NE(button, nullptr) << cell;
        bag->onClickItemCallback(button, engine::kControlEventTouchUpInside);
    }
    UIItemInfoNEW* popup() const {
        return dynamic_cast<UIItemInfoNEW*>(hud->getHostedWindow("UIItemInfoNEW"));
    }
    UIItemInfoNEWLogic* logic() const {
        return dynamic_cast<UIItemInfoNEWLogic*>(hud->getUILogic(kItemSlot));
    }
    bool popupOpen() const { return popup() && popup()->isVisible(); }
    static std::string text(engine::LabelTTF* label) { return label ? label->getString() : "(none)"; }
    bool shown(Button button) const { return popup()->getButton(button)->isVisible(); }
    engine::Point placeOf(Button button) const { return popup()->getButton(button)->getPosition(); }
    // Both conditions are needed: a layer that is visible but scaled away from 1 does not count as
    // shown.
    bool shown(Layer layer) const {
        engine::Layer* node = popup()->getLayer(layer);
        return node->isVisible() && node->getScale() == 1.0f;
    }
    template <class Content> Content* content(Scroll scroll) const {
        return dynamic_cast<Content*>(popup()->getScroll(scroll)->getContainer());
    }
    // Counts the logic's own handler alone, so other listeners of this event do not disturb the
    // count.
    int countListeners() const {
        return Events::EventInterface::GetCallbackEventCountByMemberFunc(
            Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID, logic(),
            static_cast<Events::EVENT_EXE>(&UIItemInfoNEWLogic::onTrackedCountChanged));
    }
    // The values fill nParam1 and pParam from index 0, so their order is the event's own:
    // raise(200, {1, kSkill, 1250}) gives layer 1, the skill and its rate.
    static void raise(int id, std::initializer_list<int> ints, std::initializer_list<void*> pointers = {}) {
        Events::EVENTPARAM param;
        int i = 0;
        for (int value : ints)
            param.nParam1[i++] = value;
        i = 0;
        for (void* pointer : pointers)
            param.pParam[i++] = pointer;
        Events::EventInterface::ExecuteCallbackEvent(id, &param);
    }
    static void countChanged(int goodsId, int count, int cell) {
        raise(Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID, {goodsId, count, cell});
    }

    EquipDynamicInfo* ownInfo = nullptr;
    EquipDynamicInfo* swordInfo = nullptr;
    EquipDynamicInfo* wornInfo = nullptr;
};

} // namespace

TEST_F(PopupTest, APotionStaysDescribedWhileUsedUntilItsTrackedCellEmpties) {
    WalkServer server;
    press(kPotionCell);
    ASSERT_TRUE(popupOpen());
    EXPECT_TRUE(shown(UIInfoLayer04));
    EXPECT_TRUE(shown(UIInfoLayer04N1));
    EXPECT_FALSE(shown(UIInfoLayer04N2));
    EXPECT_FALSE(shown(UIInfoLayer01));
    EXPECT_EQ(content<UIScrollItemInfo01>(UIInfoLayer04N1UIScroll01)->getName()->getString(), "Potion");
    EXPECT_EQ(logic()->getTrackedGoodsId(), kPotion);
    EXPECT_EQ(logic()->getTrackedCell(), kPotionCell);
    press(kPotionCell);
    // A second press on the same cell must not register the handler again, or one change could be
    // handled twice and a listener could stay behind after closing.
    EXPECT_EQ(countListeners(), 1) << "the cell is followed once";

    popup()->onClickButtonCallBack_UIInfoLayer04N1Btn01(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(server.bodies(11201).size(), 1u) << "used";
    EXPECT_TRUE(popupOpen()) << "an item stays described";
    countChanged(kPotion, 1, kPotionCell);
    // Hiding needs a count of 0 in the tracked cell. One potion left in cell 100, or none in cell
    // 101, is not enough.
    countChanged(kPotion, 0, kSwordCell);
    EXPECT_TRUE(popupOpen()) << "one left, or another cell";
    countChanged(kPotion, 0, kPotionCell);
    EXPECT_FALSE(popupOpen());
    EXPECT_EQ(logic()->getTrackedGoodsId(), 0);
    EXPECT_EQ(countListeners(), 0);
}

TEST_F(PopupTest, TheItemCloseEventAndClosingTheBagHideThePopupAndEndTheTracking) {
    press(kPotionCell);
    ASSERT_TRUE(popupOpen());
    raise(Events::CE_UI_ITEMINFO_CLOSE, {});
    EXPECT_FALSE(popupOpen());
    EXPECT_EQ(countListeners(), 0);
    EXPECT_EQ(logic()->getTrackedCell(), 0);

    press(kPotionCell);
    ASSERT_TRUE(popupOpen());
    bag->onClickButtonCallBack_packageclose(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_FALSE(popupOpen()) << "the bag raises 194 as it closes";
}

TEST_F(PopupTest, EquipmentOfPointsFifteenAndSixteenShowsOnlyShowAndDestroyReplaced) {
    press(kRingCell);
    ASSERT_TRUE(popupOpen());
    EXPECT_TRUE(shown(UIInfoLayer04N2));
    EXPECT_FALSE(shown(UIInfoLayer04N1));
    for (Button hidden : {UIInfoLayer04N2Btn01, UIInfoLayer04N2Btn02, UIInfoLayer04N2Btn05,
                          UIInfoLayer04N2Btn06, UIInfoLayer04N1Btn01, UIInfoLayer04N1Btn02})
        EXPECT_FALSE(shown(hidden)) << hidden;
    EXPECT_TRUE(shown(UIInfoLayer04N2Btn03));
    EXPECT_TRUE(shown(UIInfoLayer04N2Btn04));
    // The fixture's buttons are 100 x 48, 120 apart on y 60: show at 420, destroy at 540.
    EXPECT_EQ(placeOf(UIInfoLayer04N2Btn03), engine::Point(420 - 70, 60 + 24));
    // Both are placed around show's old x of 420, at 350 and 490, and raised by 24, half a
    // button's height, to y 84.
    EXPECT_EQ(placeOf(UIInfoLayer04N2Btn04), engine::Point(420 + 70, 60 + 24));
    EXPECT_FALSE(popup()->getButton(UIInfoLayer02Btn04)->isEnabled());

    // The same buttons serve the next item, so places, visibility and the enabled state must be
    // set back; here the potion follows the ring.
    press(kPotionCell);
    EXPECT_EQ(placeOf(UIInfoLayer04N2Btn03), engine::Point(420, 60)) << "back for the next item";
    EXPECT_EQ(placeOf(UIInfoLayer04N2Btn04), engine::Point(540, 60));
    EXPECT_TRUE(shown(UIInfoLayer04N2Btn05));
    EXPECT_TRUE(popup()->getButton(UIInfoLayer02Btn04)->isEnabled());
}

TEST_F(PopupTest, APieceBesideTheWornOneShowsTheBadgeOnTheWornSideInEachQualityColour) {
    // The grade is one more than the number of entries between semicolons: five entries give 6,
    // two give 3. Colours exist for five grades, so 3 gets its own, 0, 221, 36, and 6 falls back
    // to 255, 255, 254.
    swordInfo->appendText = "1,1,1,0;2,1,1,0;3,1,1,0;4,1,1,0;5,1,1,0"; // grade 6
    wornInfo->appendText = "1,1,1,0;2,1,1,0";                          // grade 3
    press(kSwordCell);
    ASSERT_TRUE(popupOpen());
    EXPECT_TRUE(shown(UIInfoLayer05));
    auto* pressed = content<UIScrollItemInfo02>(UIInfoLayer05UIScroll01);
    auto* worn = content<UIScrollItemInfo02>(UIInfoLayer05UIScroll02);
    ASSERT_NE(pressed, nullptr);
    ASSERT_NE(worn, nullptr);
    EXPECT_FALSE(pressed->getZhuangbei()->isVisible());
    EXPECT_TRUE(worn->getZhuangbei()->isVisible());
    EXPECT_EQ(worn->getZhuangbei()->getZOrder(), worn->getIcon()->getZOrder() + 1);
    EXPECT_EQ(worn->getName()->getColor(), engine::Colour3B(0, 221, 36));
    EXPECT_EQ(pressed->getName()->getColor(), engine::Colour3B(255, 255, 254)) << "past the five grades";
    // The logic keeps the pressed piece, not the worn one beside it; the goods id is the same for
    // both, so the cell tells them apart.
    EXPECT_EQ(logic()->getShownEquipGoodsId(), kSword);
    EXPECT_EQ(logic()->getShownEquipPosition(), kSwordCell);
}

TEST_F(PopupTest, TheSkillPageShowsTheRateInPercentOrHidesIt) {
    // The rate comes in hundredths of a percent: 1250 / 100 = 12.5. A rate of -1 means there is
    // none, and both the number and its caption go.
    raise(200, {1, kSkill, 1250});
    ASSERT_TRUE(popupOpen());
    EXPECT_TRUE(shown(UIInfoLayer01));
    EXPECT_FALSE(popup()->getScroll(UIInfoLayer01UIScroll01)->isVisible());
    EXPECT_TRUE(popup()->getScroll(UIInfoLayer01UIScroll03)->isVisible());
    UIScrollInfoSkill2* skill = logic()->getSkillContent();
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->getName()->getString(), "Slash");
    EXPECT_EQ(skill->getDescription()->getString(), "cuts");
    EXPECT_EQ(skill->getRate()->getString(), "12.5%");
    EXPECT_TRUE(skill->getRate()->isVisible());
    EXPECT_TRUE(skill->getRateCaption()->isVisible());
    EXPECT_EQ(countListeners(), 0) << "a skill is not followed";

    raise(200, {1, kSkill, -1});
    EXPECT_FALSE(skill->getRate()->isVisible());
    EXPECT_FALSE(skill->getRateCaption()->isVisible());
}

TEST_F(PopupTest, KindEightySixHasItsOwnUseButtonAndABindingOverrideOfMinusOneHidesTheLine) {
    press(kScrollCell);
    ASSERT_TRUE(popupOpen());
    // Kind 86 shows Btn05 in place of Btn01; the potion pressed next must get the common button
    // back.
    EXPECT_TRUE(shown(UIInfoLayer04N1Btn05));
    EXPECT_FALSE(shown(UIInfoLayer04N1Btn01));
    press(kPotionCell);
    EXPECT_FALSE(shown(UIInfoLayer04N1Btn05));
    EXPECT_TRUE(shown(UIInfoLayer04N1Btn01));

    // The potion's row binds (1); the override decides.
    raise(198, {1, kPotion, 0, 0, 0, -1});
    // The sixth int overrides the binding of the goods row: -1 hides the line, 0 shows '[bind on
    // use]', in both cases against the row's 1.
    auto* item = content<UIScrollItemInfo01>(UIInfoLayer01UIScroll01);
    EXPECT_TRUE(shown(UIInfoLayer01));
    EXPECT_FALSE(item->getBinding()->isVisible());
    raise(198, {1, kPotion, 0, 0, 0, 0});
    EXPECT_TRUE(item->getBinding()->isVisible());
    EXPECT_EQ(item->getBinding()->getString(), "[bind on use]");
}

TEST_F(PopupTest, EachMenuActionActsOnThePressedCell) {
    // raised lists an event id and its first three ints. Destroy and split hand over goods, count
    // and cell, so {38, kPotion, 2, kPotionCell} reads as event 38 for two potions in cell 100. Of
    // these actions, only using a plain item leaves the popup open.
    struct Case {
        const char* name;
        int cell;
        int action;
        std::vector<Raise> raised;
        bool stays;
        std::string resolve; // the CGItemResolve body, empty for none
    };
    const std::vector<Case> cases = {
        {"use equipment", kSwordCell, 1, {}, false, ""},
        {"use an item", kPotionCell, 1, {}, true, ""},
        {"destroy", kPotionCell, 3, {{38, kPotion, 2, kPotionCell}}, false, ""},
        {"split", kPotionCell, 4, {{40, kPotion, 2, kPotionCell}}, false, ""},
        {"decompose", kSwordCell, 5, {}, false, int16(kSwordCell) + int32(kSword) + int8(0)},
        {"show in chat", kPotionCell, 6, {{5, 0, 0, 0}}, false, ""},
        {"inlay", kSwordCell, 8, {{5, 0, 0, 0}, {42, kSword, kSwordCell, 0}}, false, ""},
        {"no action 0", kPotionCell, 0, {}, false, ""},
        {"no action 2", kPotionCell, 2, {}, false, ""},
        {"close only", kPotionCell, 7, {}, false, ""},
    };
    WalkServer server;
    // The server keeps the bodies of all cases, so the count so far tells whether this case sent
    // one.
    std::size_t resolves = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        press(test.cell);
        ASSERT_TRUE(popupOpen());
        // Listening starts after the press, and the captured log is cleared, so what is found
        // comes from the menu action and not from opening the popup.
        Heard heard({5, 38, 40, 42});
        capture.clear();
        logic()->onClickItemMenuEvent(test.action);
        EXPECT_EQ(heard.raises, test.raised);
        EXPECT_EQ(popupOpen(), test.stays);
        // 0 and 2 stand for no action: they close the popup and leave a log line with the method's
        // name.
        if (test.action == 0 || test.action == 2) {
            EXPECT_TRUE(capture.contains("onClickItemMenuEvent"));
        }
        const std::vector<std::string> sent = server.bodies(50143);
        ASSERT_EQ(sent.size(), resolves + (test.resolve.empty() ? 0 : 1));
        if (!test.resolve.empty()) {
            EXPECT_EQ(sent.back(), test.resolve);
        }
        resolves = sent.size();
    }
}

TEST_F(PopupTest, ACellWhoseGoodsChangedSinceThePressShowsTheNoticeAndActsOnNothing) {
    WalkServer server;
    // Two ways for a cell to change behind an open popup: the same record with another goods id,
    // or a new record in its place. Comparing record pointers alone would miss the first, so the
    // goods id has to be compared as it is now.
    for (bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "the record replaced" : "the record changed");
        press(kPotionCell);
        ASSERT_TRUE(popupOpen());
        if (replaced)
            put(GOODS_TYPE_PACKAGE, kPotionCell, kSword);
        else
            at(GOODS_TYPE_PACKAGE, kPotionCell)->setId(kSword);
        Heard heard({5, 38, 40, 42});
        const std::size_t notices = testsupport::screenMessages().size();
        // Action 3 normally raises 38 for the cell; after the change that would offer to destroy a
        // sword the player did not press.
        logic()->onClickItemMenuEvent(3);
        EXPECT_TRUE(heard.raises.empty());
        EXPECT_FALSE(popupOpen());
        EXPECT_EQ(testsupport::screenMessages().size(), notices + 1) << "message 786";
        // The next press sees the cell as it is now.
        at(GOODS_TYPE_PACKAGE, kPotionCell)->setId(kPotion);
        put(GOODS_TYPE_PACKAGE, kPotionCell, kPotion, 2)->setEquipDynamicInfo(ownInfo);
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_PACKAGE_UPDATE);
    }
    EXPECT_TRUE(server.bodies(11201).empty());
}

TEST_F(PopupTest, TheWornAndForgeButtonsHandOverByEvents) {
    // The forge and inlay hand-overs differ in what they raise first: 268 from the character
    // window, 5 from the bag. Then comes 197, and last the target with the piece: 287 with its
    // position 7, or 42 with goods id and position.
    struct Case {
        const char* name;
        void (UIItemInfoNEW::*button)(engine::Ref*, engine::ControlEvent);
        std::vector<Raise> raised;
    };
    const std::vector<Case> cases = {
        {"take off", &UIItemInfoNEW::onClickButtonCallBack_UIInfoLayer02Btn01, {{282, 0, 0, 0}}},
        {"put on", &UIItemInfoNEW::onClickButtonCallBack_UIInfoLayer02Btn02, {{283, 0, 0, 0}}},
        {"put on the compared", &UIItemInfoNEW::onClickButtonCallBack_UIInfoLayer03Btn01, {{283, 0, 0, 0}}},
        {"forge from the character window",
         &UIItemInfoNEW::onClickButtonCallBack_UIInfoLayer02Btn04,
         {{268, 0, 0, 0}, {197, 0, 0, 0}, {287, 7, 0, 0}}},
        {"forge, the compare layout's selector",
         &UIItemInfoNEW::onClickButtonCallBack_UIInfoLayer03Btn03,
         {{268, 0, 0, 0}, {197, 0, 0, 0}, {287, 7, 0, 0}}},
        {"forge from the bag",
         &UIItemInfoNEW::onClickButtonCallBack_UIInfoLayer04N2Btn06,
         {{5, 0, 0, 0}, {197, 0, 0, 0}, {287, 7, 0, 0}}},
        {"inlay from the character window",
         &UIItemInfoNEW::onClickButtonCallBack_UIInfoLayer02Btn03,
         {{268, 0, 0, 0}, {197, 0, 0, 0}, {42, kSword, 7, 0}}},
        {"close", &UIItemInfoNEW::onClickButtonCallBack_UIInfoLayer06CloseBtn, {}},
    };
    // The event carries a raw pointer, so the test holds the piece for the whole loop.
    engine::RefPtr<EquipDynamicInfo> piece(EquipDynamicInfo::create());
    piece->itemId = kSword;
    piece->position = 7;
    // Each button closes the popup, so it is opened again for each case. The details travel in the
    // second pointer with no record in the first, and as engine::Ref*, because a void* has to be
    // cast back to the type it came from.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A worn piece (sixth int 2) on layer 2, as the character window shows it.
        raise(199, {2, 0, 0, 0, 0, 2}, {nullptr, static_cast<engine::Ref*>(piece.get())});
        ASSERT_TRUE(popupOpen());
        EXPECT_TRUE(shown(UIInfoLayer02Btn01));
        EXPECT_FALSE(shown(UIInfoLayer02Btn02));
        EXPECT_TRUE(content<UIScrollItemInfo02>(UIInfoLayer02UIScroll01)->getZhuangbei()->isVisible());
        Heard heard({5, 42, 197, 268, 282, 283, 287});
        (popup()->*test.button)(nullptr, engine::kControlEventTouchUpInside);
        EXPECT_EQ(heard.raises, test.raised);
        EXPECT_FALSE(popupOpen());
    }
}

TEST_F(PopupTest, EventsBeforeTheViewIsAttachedAndARecordlessEquipmentEventChangeNothing) {
    // A logic created apart from the HUD has no view. An event for the popup and a menu action
    // must both pass without touching one; onEvent still returns 1.
    auto held = engine::RefPtr<engine::Ref>::adopt(UIItemInfoNEW::createLogic());
    auto& alone = *static_cast<UIItemInfoNEWLogic*>(held.get());
    Events::EVENTPARAM param;
    param.nParam1[0] = 4;
    Events::EventInfo info;
    info.eventID = 198;
    info.executeParam = &param;
    EXPECT_EQ(alone.onEvent(info), 1);
    alone.onClickItemMenuEvent(1);

    // Neither record nor details come with this event, so there is nothing to describe and the
    // popup stays closed.
    raise(199, {4, 0, 0, 0, 0, 2}, {nullptr, nullptr});
    EXPECT_FALSE(popupOpen());
}

TEST_F(PopupTest, PressingACellWithoutDetailsAsksTheStandInWorldAndThePopupOpensOnItsAnswer) {
    standin::StandInWorld world;
    NetManager::getInstance()->setTeamServerDuelIP(world.address());
    NetManager::getInstance()->startConnServerThread();
    ASSERT_TRUE(testsupport::pollSocketUntil([&] { return !world.peer().frames().empty(); }));
    // The stand-in role's sword, whose details the client does not hold yet.
    put(GOODS_TYPE_PACKAGE, kSwordCell, standin::StandInWorld::kSword);
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_PACKAGE_UPDATE);
    press(kSwordCell);
    // The press cannot open the popup in the same call: the answer comes over the socket, so the
    // test polls until it has been handled.
    ASSERT_TRUE(testsupport::pollSocketUntil([&] { return popupOpen(); }));
    EXPECT_TRUE(shown(UIInfoLayer05)) << "beside the worn sword";
    auto* pressed = content<UIScrollItemInfo02>(UIInfoLayer05UIScroll01);
    EXPECT_EQ(pressed->getName()->getString(), "Iron Sword");
    EXPECT_EQ(pressed->getStrengthenFlag()->getString(), "stars 3");
    EXPECT_EQ(text(pressed->getBaseNode(0, 1)), "+150");
    EXPECT_NE(at(GOODS_TYPE_PACKAGE, kSwordCell)->getEquipDynamicInfo(), nullptr) << "kept with the record";
    // world ends with this test, so the connection to it is taken down first.
    testsupport::resetGameNetwork();
}

TEST_F(PopupTest, AConfirmationBoxConfirmsOnlyThePieceAskedForAndOnlyOnce) {
    WalkServer server;
    const std::string sword = int16(kSwordCell) + int32(kSword);
    press(kSwordCell);
    // Decomposing sends the piece with 0 to ask and remembers it. The box 50152 that comes back
    // sends the same piece with 1, whatever was pressed in between, and clears it, so later boxes
    // of either id find nothing to confirm.
    logic()->onClickItemMenuEvent(5);
    press(kPotionCell); // pressed last, but not the piece to decompose
    receive(50152, "");
    EXPECT_EQ(server.bodies(50143), (std::vector<std::string>{sword + int8(0), sword + int8(1)}));
    receive(50152, "");
    receive(50144, "");
    EXPECT_EQ(server.bodies(50143).size(), 2u) << "confirmed once";

    // A box with a body is refused and leaves the piece pending.
    press(kSwordCell);
    logic()->onClickItemMenuEvent(5);
    receive(50144, int8(1));
    // Still 3: two from before and the new request. The box with an empty body then makes it 4.
    EXPECT_EQ(server.bodies(50143).size(), 3u);
    receive(50144, "");
    EXPECT_EQ(server.bodies(50143).size(), 4u);

    // The piece's cell holds other goods by the time the box comes: nothing is confirmed.
    press(kSwordCell);
    logic()->onClickItemMenuEvent(5);
    put(GOODS_TYPE_PACKAGE, kSwordCell, kRing);
    receive(50154, "");
    // Just the request with 0 was added. The box is checked against the cell's present goods, so
    // the ring that took the sword's place is not decomposed.
    EXPECT_EQ(server.bodies(50143).size(), 5u);
}
