// Page 0's equipment face over a fixture bag: the worn slots, the bag list
// filtered by the touched slot and its paging, the tips with the look-ups
// they need, and wearing and taking off.
#include <functional>
#include <string>
#include <vector>

#include "CharWinFixture.h"
#include "data/equip/EquipDynamicInfo.h"

using namespace charwin_test;
using testsupport::GameServerPeer;

namespace {

// The numbers of the two answers to a look-up, a good one and an error. The request itself is
// 50101.
constexpr int kLookUp = 50102;
constexpr int kLookError = 50132;

// Each test starts with the window open on page 0, which the helpers use unchecked.
class EquipmentTest : public CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        openByButton();
        ASSERT_NE(logic()->getPage0(), nullptr);
    }
    // Gives a record its attributes, as a look-up answer would, with the position taken from the
    // record's own index. A piece that has them can be shown in a tip at once; one without them
    // must be asked about first.
    static EquipDynamicInfo* withInfo(BaseGoods* record) {
        EquipDynamicInfo* info = EquipDynamicInfo::create();
        info->position = record->getIndex();
        record->setEquipDynamicInfo(info);
        return info;
    }
    UIPlayerAttribute01* page() const { return logic()->getPage0(); }
    // The server's answer as the receive path raises it, after the store took it.
    static void answer(int id = kLookUp) { Events::EventInterface::ExecuteCallbackEvent_Packet(id); }
    // The expected body of a look-up: the own player's id, the 16-bit position and a zero.
    static std::string lookUp(int position) {
        return GameServerPeer::int32(items_test::kOwnId) + GameServerPeer::int16(position) +
               GameServerPeer::int32(0);
    }
    // The expected body of a move. Wearing bag cell 116 in slot 1 is move(116, 1, 1); taking off
    // slot 1 is move(1, 2, 0).
    static std::string move(int cell, int kind, int target) {
        return GameServerPeer::int16(cell) + GameServerPeer::int32(0) + GameServerPeer::int8(kind) +
               GameServerPeer::int16(target) + GameServerPeer::int32(0);
    }
    void touchSlot15() {
        logic()->onClickButtonCallBack_UIAttributeMiddle_3(page()->m_pUIAttributeMiddle_3.get(),
                                                           engine::kControlEventTouchUpInside);
    }
    void touchWeaponSlot() {
        logic()->onClickButtonCallBack_UIAttributeMiddle_wuqi(page()->m_pUIAttributeMiddle_wuqi.get(),
                                                              engine::kControlEventTouchUpInside);
    }
    // The cell counts from 0 to 4 on the shown page, not through the whole bag list, and also
    // picks the button from the array, so it must stay in that range.
    void touchCell(int cell) {
        CCSpriteButton* buttons[] = {
            page()->m_pUIPA02_01Itemicon01Btn.get(), page()->m_pUIPA02_01Itemicon02Btn.get(),
            page()->m_pUIPA02_01Itemicon03Btn.get(), page()->m_pUIPA02_01Itemicon04Btn.get(),
            page()->m_pUIPA02_01Itemicon05Btn.get()};
        logic()->lookUpPackgeEquip(cell, buttons[cell]);
    }
    void next() {
        logic()->onClickButtonCallBack_UIPlayerAttribute02_01Btn02(nullptr,
                                                                   engine::kControlEventTouchUpInside);
    }
    void previous() {
        logic()->onClickButtonCallBack_UIPlayerAttribute02_01Btn01(nullptr,
                                                                   engine::kControlEventTouchUpInside);
    }
    // Seven weapons in the bag, cells 110 to 116.
    void sevenWeapons() {
        // With five cells to a page, 110 to 114 fill page 0 and 115 and 116 begin page 1. The
        // attributes are attached at once, so touching one of them needs no look-up.
        for (int i = 0; i < 7; ++i)
            withInfo(put(GOODS_TYPE_PACKAGE, 110 + i, kBlade));
        logic()->refreshUI();
    }
    // Searches from the newest popup backwards for a tip, event 199. The pointer leads into the
    // log itself, so it must be used before the log is cleared or grows.
    const Events::EVENTPARAM* lastTip(const items_test::PopupLog& heard) const {
        for (auto it = heard.raised.rbegin(); it != heard.raised.rend(); ++it)
            if (it->id == 199)
                return &it->param;
        return nullptr;
    }
};

} // namespace

TEST_F(EquipmentTest, TheWornSlotsShowIconsFramesAndBindMarks) {
    BaseGoods* helmet = put(GOODS_TYPE_BODY, 7, kHelmet);
    helmet->setQuality(4);
    helmet->setBinding(1);
    put(GOODS_TYPE_BODY, 15, kRing)->setQuality(2);
    put(GOODS_TYPE_BODY, 13, kRing); // point 13 has no slot
    logic()->refreshPlayerEquipment();
    EXPECT_EQ(logic()->getSlotFrame(7)->getEquipColor(), 4);
    EXPECT_TRUE(logic()->getSlotBind(7)->isVisible());
    EXPECT_EQ(logic()->getSlotFrame(15)->getEquipColor(), 2);
    EXPECT_FALSE(logic()->getSlotBind(15)->isVisible());
    // Slot 1 was left empty and shows the plain frame.
    EXPECT_EQ(logic()->getSlotFrame(1)->getEquipColor(), EQUIP_COLOR_WHITE);
    EXPECT_EQ(logic()->getSlotFrame(13), nullptr);
    // The frames and marks sit at their buttons in the buttons' parent.
    EXPECT_EQ(logic()->getSlotFrame(7)->getParent(), page()->m_pUIAttributeMiddle_toushi->getParent());
    EXPECT_EQ(logic()->getSlotFrame(7)->getPosition(), page()->m_pUIAttributeMiddle_toushi->getPosition());
    EXPECT_EQ(logic()->getSlotBind(7)->getZOrder(), 3);
    // Taken off: colour 1 and no mark again.
    goods().removeGoodsForIndex(GOODS_TYPE_BODY, 7);
    // The slots are redrawn from the store, so the piece must be gone from it before this call.
    logic()->refreshPlayerEquipment();
    EXPECT_EQ(logic()->getSlotFrame(7)->getEquipColor(), EQUIP_COLOR_WHITE);
    EXPECT_FALSE(logic()->getSlotBind(7)->isVisible());
    EXPECT_EQ(logic()->getEquipFigure()->getScale(), 1.6f);
}

TEST_F(EquipmentTest, TouchingThePoint15SlotAsksAboutPosition16AndTheTipCarriesTheJadeFlag) {
    WalkServer server;
    items_test::PopupLog heard;
    // The ring is put on without attributes, so the touch has to ask before it can show a tip.
    BaseGoods* ring = put(GOODS_TYPE_BODY, 15, kRing);
    touchSlot15();
    // Slot 15 is asked about as position 16. The other slots and bag cells tested here, such as 7,
    // 1 and 110, go out with their own number.
    EXPECT_EQ(server.bodies(50101), std::vector<std::string>{lookUp(16)});
    EXPECT_EQ(heard.count(199), 0);
    EXPECT_TRUE(logic()->isWaitingForLookUp());
    // The attributes must be on the ring before the answer is raised; otherwise the window would
    // ask again instead of showing the tip.
    EquipDynamicInfo* info = withInfo(ring);
    answer();
    EXPECT_FALSE(logic()->isWaitingForLookUp());
    const Events::EVENTPARAM* tip = lastTip(heard);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->nParam1[0], 1);
    // The jade flag; the pieces in the payload test below have 0 here.
    EXPECT_EQ(tip->nParam1[3], 1);
    EXPECT_EQ(tip->pParam[1], info);
    // The marker sits on the touched slot; the list shows what fits it.
    EXPECT_EQ(logic()->getMarker()->getParent(), page()->m_pUIAttributeMiddle_3->getParent());
    EXPECT_EQ(logic()->getSlotFilter(), 15);
}

TEST_F(EquipmentTest, TheTipPayloadsOfAWornSlotAndOfBagItemsWithAndWithoutAWornPiece) {
    items_test::PopupLog heard;
    // All three pieces have their attributes, so each touch raises its tip at once, without an
    // answer from the server.
    EquipDynamicInfo* worn = withInfo(put(GOODS_TYPE_BODY, 1, items_test::kSword));
    EquipDynamicInfo* blade = withInfo(put(GOODS_TYPE_PACKAGE, 110, kBlade));
    EquipDynamicInfo* helmet = withInfo(put(GOODS_TYPE_PACKAGE, 111, kHelmet));
    logic()->refreshUI();
    struct Case {
        const char* what;
        std::function<void()> touch;
        int int0, int3, int5;
        void* p1;
        void* p2;
    };
    const Case cases[] = {
        {"worn weapon", [&] { touchWeaponSlot(); }, 2, 0, 2, worn, nullptr},
        {"bag blade beside the worn weapon", [&] { touchCell(0); }, 3, 0, 1, blade, worn},
        {"bag helmet, nothing worn there",
         [&] {
             // Filters the bag list to slot 7 first, so that the helmet moves into cell 0, where
             // the blade was in the case before.
             logic()->refurbishEquipDataCache(7);
             touchCell(0);
         },
         2, 0, 1, helmet, nullptr},
    };
    for (const Case& c : cases) {
        // The log is emptied for each case, so that lastTip cannot return the tip of an earlier
        // one.
        heard.raised.clear();
        c.touch();
        const Events::EVENTPARAM* tip = lastTip(heard);
        ASSERT_NE(tip, nullptr) << c.what;
        // The first number is 3 when a worn piece is passed along for comparison and 2 when the
        // piece stands alone. The sixth is 2 for a worn slot and 1 for a bag item.
        EXPECT_EQ(tip->nParam1[0], c.int0) << c.what;
        EXPECT_EQ(tip->nParam1[3], c.int3) << c.what;
        EXPECT_EQ(tip->nParam1[4], 3) << c.what;
        EXPECT_EQ(tip->nParam1[5], c.int5) << c.what;
        EXPECT_EQ(tip->nParam1[7], 0) << c.what;
        EXPECT_EQ(tip->pParam[1], c.p1) << c.what;
        EXPECT_EQ(tip->pParam[2], c.p2) << c.what;
        EXPECT_EQ(tip->pParam[6], nullptr) << c.what;
        EXPECT_EQ(logic()->getPendingCell(), -1) << c.what;
    }
}

TEST_F(EquipmentTest, ABagItemMissingBothAttributesAsksTwiceInOrderAndTipsAfterTheSecondAnswer) {
    WalkServer server;
    items_test::PopupLog heard;
    BaseGoods* worn = put(GOODS_TYPE_BODY, 1, items_test::kSword);
    BaseGoods* blade = put(GOODS_TYPE_PACKAGE, 110, kBlade);
    logic()->refreshUI();
    touchCell(0);
    // The touched cell is remembered while answers are outstanding and goes back to -1 once the
    // tip is out.
    EXPECT_EQ(logic()->getPendingCell(), 0);
    // Only the blade has its attributes now. The tip compares it with the worn sword, so this
    // answer leads to a second look-up and not yet to a tip.
    withInfo(blade);
    answer();
    EXPECT_EQ(heard.count(199), 0);
    withInfo(worn);
    answer();
    // The bag item is asked about first, then the worn piece in slot 1.
    EXPECT_EQ(server.bodies(50101), (std::vector<std::string>{lookUp(110), lookUp(1)}));
    EXPECT_EQ(heard.count(199), 1);
    EXPECT_EQ(logic()->getPendingCell(), -1);
    EXPECT_FALSE(logic()->isWaitingForLookUp());
}

TEST_F(EquipmentTest, AnAnswerWithoutTheAttributesIsAskedOnceMoreAndAnErrorEndsTheWait) {
    WalkServer server;
    items_test::PopupLog heard;
    put(GOODS_TYPE_BODY, 7, kHelmet);
    // Another window's own wait for the same answer.
    int otherHeard = 0;
    // A second listener that just counts the answers it hears, to show whether the window's own
    // waiting disturbs others.
    struct Other : engine::Ref {
        int* heard = nullptr;
        int onAnswer(Events::EventInfo&) {
            ++*heard;
            return 1;
        }
    };
    engine::RefPtr<Other> other(new Other);
    // The RefPtr holds its own reference, so the one from new is given back and the object goes
    // away with the RefPtr.
    other->release();
    other->heard = &otherHeard;
    Events::EventInterface::PushCallbackEvent_Packet(kLookUp, other.get(),
                                                     static_cast<Events::EVENT_EXE>(&Other::onAnswer));
    logic()->onClickButtonCallBack_UIAttributeMiddle_toushi(page()->m_pUIAttributeMiddle_toushi.get(),
                                                            engine::kControlEventTouchUpInside);
    answer(); // still without attributes: asked again
    answer(); // and again without: the wait ends
    // One request from the touch and one repeat. The second empty answer must not cause a third,
    // or the window would ask without end.
    EXPECT_EQ(server.bodies(50101), (std::vector<std::string>{lookUp(7), lookUp(7)}));
    EXPECT_FALSE(logic()->isWaitingForLookUp());
    EXPECT_EQ(otherHeard, 2);
    answer();
    // The window's wait is over, but the other listener still hears the answer: ending a wait
    // takes away just the window's own registration.
    EXPECT_EQ(otherHeard, 3);

    // A new press asks again; the error answer ends the wait without a tip.
    logic()->onClickButtonCallBack_PlayerAttributePopupBtn1(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_TRUE(logic()->isWaitingForLookUp());
    answer(kLookError);
    EXPECT_FALSE(logic()->isWaitingForLookUp());
    EXPECT_EQ(heard.count(199), 0);
    // Two requests from the first touch and its repeat, one from the new press. The error answer
    // is not followed by another.
    EXPECT_EQ(server.bodies(50101).size(), 3u);
    // The listener's wait does not end by itself, so it is withdrawn before the object goes out of
    // scope.
    Events::EventInterface::DelCallbackEventByObject_Packet(other.get());
}

TEST_F(EquipmentTest, WithoutTheOwnPlayerNoLookUpGoesOutAndNoTipShows) {
    WalkServer server;
    items_test::PopupLog heard;
    put(GOODS_TYPE_BODY, 7, kHelmet);
    // A look-up starts with the own player's id, so without a player there is nothing to ask with,
    // and the window must not be left waiting for an answer.
    FightManager::getInstance()->setPlayer(nullptr);
    logic()->onClickButtonCallBack_UIAttributeMiddle_toushi(page()->m_pUIAttributeMiddle_toushi.get(),
                                                            engine::kControlEventTouchUpInside);
    EXPECT_TRUE(server.bodies(50101).empty());
    EXPECT_FALSE(logic()->isWaitingForLookUp());
    EXPECT_EQ(heard.count(199), 0);
}

TEST_F(EquipmentTest, AFilterWithoutMatchingItemsShowsFiveEmptyCells) {
    withInfo(put(GOODS_TYPE_PACKAGE, 110, kBlade))->position = 110;
    put(GOODS_TYPE_PACKAGE, 111, items_test::kPotion);
    logic()->refreshUI();
    // The potion is in the bag too but is no equipment, so it does not count.
    EXPECT_EQ(logic()->getShownCount(), 1u);
    EXPECT_TRUE(logic()->getCellIcon(0)->isVisible());
    logic()->onClickButtonCallBack_UIAttributeMiddle_toushi(page()->m_pUIAttributeMiddle_toushi.get(),
                                                            engine::kControlEventTouchUpInside);
    EXPECT_EQ(logic()->getShownCount(), 0u);
    // The cells must be cleared as well as the count: cell 0 showed the blade a moment ago.
    for (int cell = 0; cell < UIPlayerAttributeLogic::kPageSize; ++cell) {
        EXPECT_FALSE(logic()->getCellIcon(cell)->isVisible()) << cell;
        EXPECT_FALSE(logic()->getCellBind(cell)->isVisible()) << cell;
        EXPECT_EQ(logic()->getCellFrame(cell)->getEquipColor(), EQUIP_COLOR_WHITE) << cell;
    }
    // Leaving page 0 clears the filter.
    logic()->showView(UIPlayerAttributeLogic::VIEW_REALM);
    EXPECT_EQ(logic()->getSlotFilter(), 0);
}

TEST_F(EquipmentTest, PagingStopsAtTheListsEndAndAtPageZero) {
    sevenWeapons();
    EXPECT_EQ(logic()->getShownCount(), 7u);
    previous();
    EXPECT_EQ(logic()->getBagPage(), 0);
    next();
    EXPECT_EQ(logic()->getBagPage(), 1);
    // Page 1 holds the sixth and seventh weapon in cells 0 and 1, so cell 2 is the first empty
    // one.
    EXPECT_TRUE(logic()->getCellIcon(1)->isVisible());
    EXPECT_FALSE(logic()->getCellIcon(2)->isVisible());
    next();
    EXPECT_EQ(logic()->getBagPage(), 1);
    previous();
    EXPECT_EQ(logic()->getBagPage(), 0);
}

TEST_F(EquipmentTest, WearingSendsTheMoveAndTheShownPageStaysWhileItHasItems) {
    WalkServer server;
    sevenWeapons();
    // No bag item chosen yet, or an empty cell touched: nothing is sent.
    next();
    raise(283);
    // Page 1 has two weapons, so its last cell is empty and the touch chooses nothing.
    touchCell(4);
    raise(283);
    EXPECT_TRUE(server.bodies(10075).empty());
    touchCell(1);
    raise(283);
    // Cell 1 of page 1 is entry 5 + 1 = 6 of the list, the weapon in bag cell 116. It goes to slot
    // 1, the weapon's.
    EXPECT_EQ(server.bodies(10075), std::vector<std::string>{move(116, 1, 1)});
    EXPECT_EQ(logic()->getMarker()->getParent(), nullptr);
    // The server moved it: page 1 still has an item.
    goods().removeGoodsForIndex(GOODS_TYPE_PACKAGE, 116);
    logic()->refreshUI();
    EXPECT_EQ(logic()->getBagPage(), 1);
    // Five weapons are left and fit on page 0. Page 1 would be empty, so the refresh steps back a
    // page.
    goods().removeGoodsForIndex(GOODS_TYPE_PACKAGE, 115);
    logic()->refreshUI();
    EXPECT_EQ(logic()->getBagPage(), 0);
}

TEST_F(EquipmentTest, TakingOffSendsTheMoveOfTheSelectedSlotAndNothingWithoutOne) {
    WalkServer server;
    // No slot has been touched yet, so there is nothing to take off.
    raise(282);
    EXPECT_TRUE(server.bodies(10075).empty());
    withInfo(put(GOODS_TYPE_BODY, 1, items_test::kSword));
    touchWeaponSlot();
    raise(282);
    // The popup's second button takes the same path as event 282. The sword is still worn in the
    // store, as no server has moved it, so both send the same body.
    logic()->onClickButtonCallBack_PlayerAttributePopupBtn2(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(server.bodies(10075), (std::vector<std::string>{move(1, 2, 0), move(1, 2, 0)}));
    EXPECT_FALSE(page()->m_pPlayerAttributePopup->isVisible());
}
