// The older four-page forge: strengthen figures, the attribute locks and
// their requests, the bag pick and the window's tabs, hiding and popup.
#include <string>
#include <vector>

#include "ForgeFixture.h"
#include "engine/base/Value.h"
#include "manager/ui/uimain/equipstrengthen/UIEquipStrengthPopup1.h"
#include "manager/ui/uimain/equipstrengthen/old/UIEquipStrength.h"

using namespace forge_test;

namespace {

constexpr int kPropertyReset = 50109;
constexpr int kPropertyAsk = 50135;
constexpr int kStarUp = 50103;
constexpr int kBagCell = 80;
constexpr int kBagPiece = 9100;
const engine::ControlEvent kPress{};

// Fixture for the older forge. SetUp creates the hidden window and puts a piece of quality 3 into
// cell 80. The tests drive the controller's handlers directly and read the labels and buttons of
// the page layers.
class OldForgeTest : public ForgeTest {
protected:
    // The update stands after the insert so that the two new rows get their name copied as well.
    std::string extraRows() const override {
        return "INSERT INTO t_goodmodel (f_id, f_name, f_kind, f_position) VALUES "
               "(1011, 'Charm', 1, 0), (1003, 'Rune', 1, 0);"
               "UPDATE t_goodmodel SET f_name_i18n = f_name;";
    }
    // The layouts have to exist before the HUD builds the window from them. A failed ASSERT in
    // SetUp keeps the test body from running, so the tests can use forge() and control() without
    // checking them again.
    void SetUp() override {
        ForgeTest::SetUp();
        for (const char* layout :
             {"EquipStrength/UIEquipStrength", "EquipStrength/UIEquipStrengthLayer1",
              "EquipStrength/UIEquipStrengthLayer2", "EquipStrength/UIEquipStrengthLayer3",
              "EquipStrength/UIEquipStrengthLayer4", "EquipStrength/UIEquipStrengthPopup1"})
            testsupport::writeStandinLayout(temp, layout);
        hud()->initEquipStength();
        ASSERT_NE(forge(), nullptr);
        ASSERT_NE(control(), nullptr);
        EXPECT_FALSE(forge()->isVisible());
        control()->initView();
        // A bag piece of quality 3.
        put(GOODS_TYPE_PACKAGE, kBagCell, kBagPiece)->setQuality(3);
    }

    UIEquipStrength* forge() const {
        return dynamic_cast<UIEquipStrength*>(hud()->getHostedWindow("UIEquipStrength"));
    }
    // Goes through the window, so it is null when no window is hosted.
    UIEquipStrengLogic* control() const { return forge() ? forge()->getLogic() : nullptr; }

    // Presses the page's put-in button, then the bag cell.
    void pick(void (UIEquipStrengLogic::*putIn)(engine::Ref*, engine::ControlEvent), int cell) {
        (control()->*putIn)(nullptr, kPress);
        // The put-in press above registers the listener, and this event then delivers the cell to
        // it. The member pointer decides which page the pick belongs to.
        Events::EVENTPARAM param;
        param.nParam1[0] = cell;
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_CLICKPACKITEM, &param);
    }
    static int pickListeners() {
        return Events::EventInterface::GetCallbackEventCount(Events::CE_CLICKPACKITEM);
    }
    // Presses a tab by its number, counted from 1; any number other than 1 to 3 presses the
    // fourth.
    void tab(int k) {
        switch (k) {
        case 1:
            return forge()->onClickButtonCallBack_EquipStrengthBtn1(nullptr, kPress);
        case 2:
            return forge()->onClickButtonCallBack_EquipStrengthBtn2(nullptr, kPress);
        case 3:
            return forge()->onClickButtonCallBack_EquipStrengthBtn3(nullptr, kPress);
        default:
            return forge()->onClickButtonCallBack_EquipStrengthBtn4(nullptr, kPress);
        }
    }
    // Figures for the attribute pages with fixed odds; the argument is how many runes, goods 1003,
    // a change needs.
    static Packets::Message::PropertyCost cost(int need) {
        Packets::Message::PropertyCost figures;
        figures.m_nOdds = 5000;
        figures.m_nNeed1003 = need;
        return figures;
    }
};

TEST_F(OldForgeTest, StrengthenFiguresShowTheOddsAndTheStoneRule) {
    put(GOODS_TYPE_PACKAGE, 90, 1011, 1);
    BaseGoods* stones = put(GOODS_TYPE_PACKAGE, 91, 1001, 3);
    pick(&UIEquipStrengLogic::onClickButtonCallBack_ESL1Btn1, kBagCell);
    ASSERT_NE(control()->getSelectedGoods(), nullptr);
    UIEquipStrengthLayer1* page = forge()->getLayer1();
    struct Case {
        int odds;
        bool luck;
        const char* shown;
    };
    // Luck adds 15 points and the sum stops at 100: 84% becomes 99%, while 90% would be 105% and
    // shows 100%.
    for (const Case& c : {Case{9000, true, "100%"}, Case{8400, false, "84%"}, Case{8400, true, "99%"}}) {
        Packets::Message::StarUp figures;
        figures.m_nOdds = c.odds;
        figures.m_nNeed1001 = 3;
        control()->setHaveUIEquipStrengthLayer1(figures);
        // The button flips the check, so it is pressed just when the state differs from the one
        // wanted. The figures are set again afterwards so that the label is worked out with the
        // new state.
        if (page->m_pLuckCheck->isSelected() != c.luck)
            control()->onClickButtonCallBack_ESL1Btn5(nullptr, kPress);
        control()->setHaveUIEquipStrengthLayer1(figures);
        EXPECT_EQ(page->m_pESL1Label5->getString(), c.shown) << c.odds << " " << c.luck;
    }
    // Three stones for a need of three are enough. With two, the same figures switch the button
    // off.
    EXPECT_TRUE(page->m_pESL1Btn4->isEnabled());
    stones->setCount(2);
    Packets::Message::StarUp figures;
    figures.m_nNeed1001 = 3;
    control()->setHaveUIEquipStrengthLayer1(figures);
    EXPECT_FALSE(page->m_pESL1Btn4->isEnabled());

    // Put in on a selected piece empties the page and sends nothing.
    connect();
    // A piece is already selected, so this press takes it out and does not begin a new pick. That
    // is why no listener is registered afterwards.
    control()->onClickButtonCallBack_ESL1Btn1(nullptr, kPress);
    EXPECT_EQ(control()->getSelectedGoods(), nullptr);
    EXPECT_EQ(control()->getSelectedCell(), -1);
    EXPECT_EQ(page->m_pESL1Label5->getString(), "0%");
    EXPECT_FALSE(page->m_pESL1Btn4->isEnabled());
    EXPECT_EQ(pickListeners(), 0);
    // The handler is called although its button is disabled, to show that it checks for a piece by
    // itself.
    control()->onClickButtonCallBack_ESL1Btn4(nullptr, kPress);
    EXPECT_TRUE(sent(kStarUp).empty());
}

TEST_F(OldForgeTest, AttributeLocksCostAndRequests) {
    BaseGoods* runes = put(GOODS_TYPE_PACKAGE, 92, 1003, 5);
    tab(3);
    pick(&UIEquipStrengLogic::onClickButtonCallBack_ESL3Btn1, kBagCell);
    UIEquipStrengthLayer3* page = forge()->getLayer3();
    // The text holds one line per semicolon, with four numbers in each. The number of lines sets
    // how many locks there are and how long the lock text of a request becomes.
    control()->setLayerPropery("1,10,20,0;2,11,21,0;3,12,22,0;", "");
    control()->setHaveUIEquipStrengthLayer3(cost(5));
    EXPECT_TRUE(page->m_pESL3Btn3->isEnabled());
    // Changing the stack does not update the page by itself in this test; refUseMaterial compares
    // the four runes with the need of five set before.
    runes->setCount(4);
    control()->refUseMaterial();
    EXPECT_FALSE(page->m_pESL3Btn3->isEnabled());

    // Two of three lines lock; a press on the open third does nothing.
    control()->onClickButtonCallBack_ESL3Btn4(nullptr, kPress);
    // One line has to stay open, so after two of three are locked the press on the third is
    // ignored and the count stays at 2.
    control()->onClickButtonCallBack_ESL3Btn5(nullptr, kPress);
    control()->onClickButtonCallBack_ESL3Btn6(nullptr, kPress);
    EXPECT_TRUE(page->m_arrLocks[0]->isSelected());
    EXPECT_TRUE(page->m_arrLocks[1]->isSelected());
    EXPECT_FALSE(page->m_arrLocks[2]->isSelected());
    EXPECT_EQ(page->m_nLocked, 2);
    EXPECT_NE(page->m_pESL3Label1->getString().find("20"), std::string::npos)
        << page->m_pESL3Label1->getString();

    // Two lines, the first locked: "1,0,".
    control()->onClickButtonCallBack_ESL3Btn5(nullptr, kPress);
    // The press above opened the second line again. The lock on the first outlives the new text,
    // which has two lines, and so the request carries "1,0,".
    control()->setLayerPropery("1,10,20,0;2,11,21,0;", "");
    connect();
    control()->onClickButtonCallBack_ESL3Btn3(nullptr, kPress);

    // A change of a piece with three lines: "0," three times (the tab keeps
    // the piece).
    tab(2);
    ASSERT_NE(control()->getSelectedGoods(), nullptr);
    control()->setLayerPropery("1,10,20,0;2,11,21,0;3,12,22,0;", "");
    control()->onClickButtonCallBack_ESL2Btn3(nullptr, kPress);
    const std::string head = int16(kBagCell) + int32(kBagPiece) + int8(0);
    // The leading number is 1 for page 3 and 0 for page 2. The second text is all zeros because
    // page 2 sends no locks, even though the first line was locked on page 3.
    EXPECT_EQ(sent(kPropertyReset),
              (std::vector<std::string>{int8(1) + head + text("1,0,"), int8(0) + head + text("0,0,0,")}));
}

TEST_F(OldForgeTest, PicksOfAnotherPageEmptyCellsAndLowQuality) {
    // Records how often the bag is asked to close, which tells a pick that was finished from one
    // that is still waiting.
    Heard closes({Events::CE_UI_PACKAGE_CLOSE});
    // Registered from page 1, raised while page 4 is shown.
    control()->onClickButtonCallBack_ESL1Btn1(nullptr, kPress);
    tab(4);
    Events::EVENTPARAM param;
    param.nParam1[0] = kBagCell;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_CLICKPACKITEM, &param);
    // The pick belongs to page 1 and page 4 is shown, so the bag closes and the listener goes, but
    // the piece is not selected.
    EXPECT_EQ(closes.raises.size(), 1u);
    EXPECT_EQ(control()->getSelectedGoods(), nullptr);
    EXPECT_EQ(pickListeners(), 0);

    // A cell without equipment keeps the bag open and the registration.
    pick(&UIEquipStrengLogic::onClickButtonCallBack_ESL4Btn1, 99);
    EXPECT_EQ(control()->getSelectedCell(), -1);
    EXPECT_EQ(pickListeners(), 1);
    EXPECT_EQ(closes.raises.size(), 1u);
    // Ends the waiting pick by hand, so that the single listener counted at the end comes from the
    // pick on page 2.
    control()->dropPackagePick();

    // Quality 1 on page 2: selected, nothing asked, the bag stays open.
    put(GOODS_TYPE_PACKAGE, 81, kBagPiece)->setQuality(1);
    tab(2);
    connect();
    pick(&UIEquipStrengLogic::onClickButtonCallBack_ESL2Btn1, 81);
    ASSERT_NE(control()->getSelectedGoods(), nullptr);
    EXPECT_EQ(control()->getSelectedCell(), 81);
    // The low quality stops the request and leaves the pick waiting, so another piece can be
    // chosen straight away.
    EXPECT_EQ(pickListeners(), 1);
    EXPECT_TRUE(sent(kPropertyAsk).empty());
}

TEST_F(OldForgeTest, WindowTabsHidingLoadingAndPopup) {
    tab(3);
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(forge()->getTab(k)->isEnabled(), k != 3) << k;

    // Hiding drops the pick: a later bag press has no listener.
    control()->onClickButtonCallBack_ESL3Btn1(nullptr, kPress);
    EXPECT_EQ(pickListeners(), 1);
    // The first argument hides the window. The pick has to go with it, or a bag press would change
    // a forge that is not shown.
    forge()->setIsClickAndVisible(false, true);
    EXPECT_EQ(pickListeners(), 0);
    forge()->setIsClickAndVisible(true, true);

    UIEquipStrengthLayer1* first = forge()->getLayer1();
    EXPECT_FALSE(first->m_pESL1Inputbox->isVisible());
    ASSERT_NE(first->m_pLuckCheck, nullptr);
    EXPECT_EQ(first->m_pLuckCheck->getParent(), first);
    // The check box takes the place of button 5, which is out of the layer but still held by the
    // page, as its position can be read here.
    EXPECT_EQ(first->m_pLuckCheck->getPosition(), first->m_pESL1Btn5->getPosition());
    EXPECT_EQ(first->m_pESL1Btn5->getParent(), nullptr);
    EXPECT_FALSE(first->m_pESL1Label3->isVisible());

    // The popup opens on page 2 or 3 only.
    const auto popups = [&] {
        int n = 0;
        engine::Array* children = forge()->getChildren();
        // The array is tested first, since a node without children may have none.
        for (std::size_t i = 0; children && i < children->count(); ++i)
            n += dynamic_cast<UIEquipStrengthPopup1*>(children->objectAtIndex(i)) != nullptr;
        return n;
    };
    Events::EVENTPARAM param;
    // The event holds bare pointers to these texts, so the references must last until the second
    // raise is done.
    engine::RefPtr<engine::String> before(engine::String::create("1,10,20;"));
    engine::RefPtr<engine::String> after(engine::String::create("2,30;"));
    param.pParam[2] = before.get();
    param.pParam[3] = after.get();
    tab(1);
    // On page 1 the event is heard without opening anything. The same event with the same texts
    // opens one popup once page 2 is shown.
    Events::EventInterface::ExecuteCallbackEvent(static_cast<Events::CallbackEventID>(289), &param);
    EXPECT_EQ(popups(), 0);
    tab(2);
    Events::EventInterface::ExecuteCallbackEvent(static_cast<Events::CallbackEventID>(289), &param);
    EXPECT_EQ(popups(), 1);
}

} // namespace
