// The six-page forge: its equipment list, selection and queries, the
// automatic purchase and its resume, and the re-roll result popup.
#include <string>
#include <vector>

#include "ForgeFixture.h"
#include "common/Event/EventInterface.h"
#include "common/custom/ui/CustomControlButton.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/uimain/equipstrengthen/UIEquipStrengthPopup1.h"
#include "support/TouchInjector.h"

using namespace forge_test;

namespace {

using Resume = UIEquipStrengthNewLogic::Resume;

// A shop answer: bought (1) or refused with an empty text.
std::string shopAnswer(int result) {
    std::string body = int32(0) + int8(result);
    // The refused answer has two more fields after the result, while a bought one ends at the
    // result itself. A reader of the packet therefore has to look at the result before it reads
    // on.
    if (result == 0)
        body += int32(0) + int8(0);
    return body;
}

// Fixture for the six-page forge. A test fills the body and the bag with wearAndCarry, calls
// connect when it wants to look at requests, and then opens the window through the HUD or by an
// event. Goods go in before the opening because the list and the first query are made from them.
class ForgeWindowTest : public ForgeTest {
protected:
    // Three worn pieces (points 1-3), two worn on points 15 and 16, and two
    // in the bag (a blade and a point-15 piece).
    void wearAndCarry() {
        // The point doubles as the cell, so the piece worn on point 3 is found in body cell 3 and
        // its requests carry a 3.
        for (int point : {1, 2, 3, 15, 16})
            put(GOODS_TYPE_BODY, point, piece(point));
        put(GOODS_TYPE_PACKAGE, 100, 9100);
        // This is the same kind of piece as the one worn on point 15. The worn one is left out of
        // the list and this one is listed, so the place decides and not the piece.
        put(GOODS_TYPE_PACKAGE, 101, piece(15));
    }
    // ASSERT_NE returns from the function it stands in, which is why this helper returns void and
    // the check of the controller is made here.
    void open() {
        hud()->showEquipStength();
        ASSERT_NE(logic(), nullptr);
    }
    // Calls the handler directly, with no touch involved. The event is empty, so the handler can
    // tell the row from the button it is given and from nothing else.
    void pressRow(int i) {
        logic()->onClickButtonCallBack_EquipStrengthScrollBtn(row(i)->getBtn(), engine::ControlEvent{});
    }
    // Raises an event with up to two numbers. Which of them names the cell depends on the event:
    // 287 carries it in the first, 42 in the second.
    void raise(int event, int int0, int int1 = 0) {
        Events::EVENTPARAM param;
        param.nParam1[0] = int0;
        param.nParam1[1] = int1;
        Events::EventInterface::ExecuteCallbackEvent(event, &param);
    }
    // Counts who waits for the shop's answer. The purchase tests use it to see that waiting starts
    // with a purchase and ends with the answer, with closing or with the controller.
    static int buyListeners() { return Events::EventInterface::GetCallbackEventCount_Packet(kShopAnswer); }
};

} // namespace

TEST_F(ForgeWindowTest, TheListHoldsWornPiecesButPoints15And16ThenBagEquipment) {
    wearAndCarry();
    // Opening the forge already sends the query for row 0, so the connection has to stand before
    // open() for the last check of this test to see it.
    connect();
    open();
    EXPECT_TRUE(window()->isVisible());
    // Worn cells come first and bag cells follow, so indexes 0 to 2 are cells 1 to 3, index 3 is
    // cell 100 and index 4 is cell 101. Other tests rely on this order when they turn an index
    // into a cell.
    EXPECT_EQ(logic()->getEquipCells(), (std::vector<int>{1, 2, 3, 100, 101}));
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(row(i)->isVisible());
        EXPECT_EQ(row(i)->getPosition()->isVisible(), i < 3) << "the position label marks worn pieces";
        EXPECT_EQ(row(i)->getBtn()->getTag(), i);
        EXPECT_EQ(row(i)->getSelect()->isVisible(), i == 0);
        EXPECT_FALSE(row(i)->getFlag()->isVisible());
    }
    EXPECT_EQ(row(3)->getName()->getString(), "Blade");
    // Tabs are counted from 1 and page layers from 0, so tab 1 and layer 0 belong to the same
    // page.
    EXPECT_FALSE(window()->getTab(1)->isEnabled()) << "the current page's tab";
    EXPECT_TRUE(window()->getTab(2)->isEnabled());
    EXPECT_TRUE(window()->getPageLayer(0)->isVisible());
    EXPECT_FALSE(window()->getPageLayer(3)->isVisible());
    EXPECT_EQ(sent(kQuery), (std::vector<std::string>{query(1, piece(1), 1)}));
}

// The list is filled while the window is still hidden; once it shows, a finger on a row presses the row
// before the list was ever dragged, and a drag that begins on a row presses nothing.
TEST_F(ForgeWindowTest, AFingerOnARowPressesItAndADragFromItDoesNot) {
    wearAndCarry();
    connect();
    open();
    // Gives the middle of a row's button in world coordinates, which is what the injected touches
    // use. It is worked out anew at each call, so it follows the row if the list has moved.
    const auto middleOf = [this](int i) {
        engine::ControlButton* button = row(i)->getBtn();
        EXPECT_TRUE(dynamic_cast<CustomControlButton*>(button))
            << "the row's button lets a drag scroll the list";
        const engine::Size size = button->getContentSize();
        return button->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    };
    testsupport::tap(middleOf(1));
    EXPECT_EQ(logic()->getSelectIndex(), 1) << "the tap on the row";
    // The drag starts on row 0 while row 1 is selected. If the drag counted as a press, the
    // selection would fall back to 0 and a third query would go out, and the two checks below
    // would show it.
    const engine::Point first = middleOf(0);
    testsupport::drag(first, first + engine::Point(0, 40));
    EXPECT_EQ(logic()->getSelectIndex(), 1) << "the drag pressed the row";
    EXPECT_EQ(sent(kQuery), (std::vector<std::string>{query(1, piece(1), 1), query(2, piece(2), 1)}));
}

// Follows one selection through several pages. Row 2 is cell 3, so the requests after the press
// name cell 3 and its piece, and the last number of a query changes with the page.
TEST_F(ForgeWindowTest, ChangingPagesKeepsTheSelectedPieceAndAsksThatPagesKind) {
    wearAndCarry();
    connect();
    open();
    pressRow(2);
    logic()->onClickButtonCallBack_EquipStrengthNewBtn4(nullptr, engine::ControlEvent{});
    EXPECT_EQ(logic()->getType(), UIEQUIPSTRENGTHNEW_TYPE_SHENJIE);
    EXPECT_EQ(logic()->getSelectIndex(), 2);
    EXPECT_TRUE(row(2)->getSelect()->isVisible());
    // The re-roll page asks for the lines instead of a query.
    logic()->onClickButtonCallBack_EquipStrengthNewBtn2(nullptr, engine::ControlEvent{});
    // Kind 1 comes from opening and from the row press, kind 5 from the page behind button 4.
    // Button 2 adds nothing here, since its page sends packet 50135 instead.
    EXPECT_EQ(sent(kQuery), (std::vector<std::string>{query(1, piece(1), 1), query(3, piece(3), 1),
                                                      query(3, piece(3), 5)}));
    EXPECT_EQ(sent(50135), (std::vector<std::string>{int16(3) + int32(piece(3))}));

    // Tab five opens synthesis and six inlay; other pages show nothing.
    EXPECT_EQ(equipStrengthPageOfTab(5), UIEQUIPSTRENGTHNEW_TYPE_HECHENG);
    EXPECT_EQ(equipStrengthPageOfTab(6), UIEQUIPSTRENGTHNEW_TYPE_XIANGQIAN);
    // showUI takes a page and not a tab number. It ignores 6, so the type stays what the press on
    // button 2 made it.
    logic()->showUI(6);
    EXPECT_EQ(logic()->getType(), UIEQUIPSTRENGTHNEW_TYPE_SHUXING);

    // A selection past a shorter list sends nothing.
    goods().clearGoods(GOODS_TYPE_BODY);
    // With the body empty two entries are left, at indexes 0 and 1, while the selection still
    // stands at 2. A query built from it would read past the list, so the count of queries must
    // stay at three.
    logic()->showUI(UIEQUIPSTRENGTHNEW_TYPE_SHENGXING);
    EXPECT_EQ(logic()->getEquipCells(), (std::vector<int>{100, 101}));
    EXPECT_EQ(sent(kQuery).size(), 3u);
}

TEST_F(ForgeWindowTest, OpeningOnACellSelectsItsEntryOrTheFirst) {
    wearAndCarry();
    connect();
    // There is no open() before this: the event itself has to bring up the forge and then select
    // the entry of the cell it names. Cell 100 is the fourth entry, hence index 3.
    raise(287, 100);
    ASSERT_NE(logic(), nullptr);
    EXPECT_EQ(logic()->getSelectIndex(), 3);
    EXPECT_TRUE(row(3)->getSelect()->isVisible());
    raise(287, 16);
    EXPECT_EQ(logic()->getSelectIndex(), 0) << "a point-16 piece is not listed";
    // Event 42 carries the cell in its second number. Cell 2 is index 1, and the page it opens
    // asks with kind 11.
    raise(42, 0, 2);
    EXPECT_EQ(logic()->getType(), UIEQUIPSTRENGTHNEW_TYPE_XIANGQIAN);
    EXPECT_EQ(logic()->getSelectIndex(), 1);
    const std::vector<std::string> queries = sent(kQuery);
    // Calling back() on an empty vector is undefined, so the test stops here if no query was
    // recorded.
    ASSERT_FALSE(queries.empty());
    EXPECT_EQ(queries.back(), query(2, piece(2), 11));
    raise(265, 0);
    EXPECT_EQ(logic()->getType(), UIEQUIPSTRENGTHNEW_TYPE_HECHENG);
    EXPECT_TRUE(window()->getPageLayer(5)->isVisible());
}

// Fills ten rows, takes six pieces away and refills the list. The height and the row objects stay
// at ten, and the rows past the fourth are hidden rather than removed.
TEST_F(ForgeWindowTest, TheListContainerNeverShrinks) {
    for (int cell = 100; cell < 110; ++cell)
        put(GOODS_TYPE_PACKAGE, cell, 9100);
    open();
    const float rowHeight = row(0)->getContentSize().height;
    CustomScrollView* scroll = window()->getScroll();
    EXPECT_FLOAT_EQ(scroll->getContentSize().height, 10 * rowHeight);
    // Cells 104 to 109 go straight out of the bag's dictionary, which leaves the four pieces in
    // cells 100 to 103. The showUI call after it fills the list from what is left.
    for (int cell = 104; cell < 110; ++cell)
        goods().getGoods(GOODS_TYPE_PACKAGE)->removeObjectForKey(cell);
    logic()->showUI(UIEQUIPSTRENGTHNEW_TYPE_SHENGXING);
    EXPECT_FLOAT_EQ(scroll->getContentSize().height, 10 * rowHeight);
    EXPECT_EQ(logic()->getEquipRows()->count(), 10u);
    EXPECT_TRUE(row(3)->isVisible());
    EXPECT_FALSE(row(4)->isVisible());
    // The y axis runs upward, so the top row of ten starts at 9 row heights. Laid out by the four
    // visible rows it would start at 3 and sit low in the kept container.
    EXPECT_FLOAT_EQ(row(0)->getPositionY(), 9 * rowHeight) << "rows laid out from the top of the kept height";
}

TEST_F(ForgeWindowTest, AnswersAskAgainAndReachOnlyAnOpenForge) {
    wearAndCarry();
    connect();
    // Before the forge exists nothing is asked.
    receive(50198, int8(1) + int8(0));
    open();
    logic()->showUI(UIEQUIPSTRENGTHNEW_TYPE_SHENJIE);
    receive(50118, int8(0));
    receive(50104, int8(1) + int32(5) + int32(6) + std::string(8, '\0'));
    receive(50196, int8(0) + int8(0));
    receive(50196, int8(1) + int8(0));
    receive(50126, int8(1) + int8(0)); // flag 0: nothing
    // The first two entries come from open() and showUI. The answers add the kinds 5, 1 and 11
    // while the test changes no page, so the kind follows the answer that came in and not the page
    // shown.
    EXPECT_EQ(sent(kQuery),
              (std::vector<std::string>{query(1, piece(1), 1), query(1, piece(1), 5), query(1, piece(1), 5),
                                        query(1, piece(1), 1), query(1, piece(1), 11)}));
    // This answer asks for the piece's lines with 50135 and adds no query, which is why the count
    // further down is still five.
    receive(50110, int8(0));
    EXPECT_EQ(sent(50135), (std::vector<std::string>{int16(1) + int32(piece(1))}));

    // Once the HUD has let the window go, a gem answer reaches nothing.
    hud()->showEquipStengthNew_null();
    EXPECT_EQ(window(), nullptr);
    receive(50198, int8(1) + int8(0));
    EXPECT_EQ(sent(kQuery).size(), 5u);
}

TEST_F(ForgeWindowTest, ResetRequestsCarryTheirLockVectors) {
    wearAndCarry();
    connect();
    open();
    logic()->showUI(UIEQUIPSTRENGTHNEW_TYPE_SHUXING);
    // No lock has been set by the test at this point, and the text still has four zeros: the
    // vector is sent in full and not left empty.
    logic()->sendChongZhiShuXing();
    logic()->showUI(UIEQUIPSTRENGTHNEW_TYPE_SHUZHI);
    // The locks are set after the page is shown and right before the send, so the request is built
    // from exactly these numbers. They arrive as "1,0,2,2", values above 1 included.
    logic()->locks() = {{1, 0, 2, 2}};
    logic()->sendChongZhiShuZhi();
    // Both resets share the cell, the piece and a zero. The number in front tells them apart: 0
    // for the attribute reset and 1 for the value reset.
    const std::string head = int16(1) + int32(piece(1)) + int8(0);
    EXPECT_EQ(sent(50109),
              (std::vector<std::string>{int8(0) + head + text("0,0,0,0"), int8(1) + head + text("1,0,2,2")}));
}

TEST_F(ForgeWindowTest, PurchasesWaitOnOneListenerPerResumeAndBuyOncePerPress) {
    wearAndCarry();
    put(GOODS_TYPE_PACKAGE, 150, kMaterial, 1);
    connect();
    open();
    // Enough in the bag, or the toggle off: nothing is bought.
    logic()->beginPress(Resume::StarUp);
    // One piece of the material is in the bag and one is needed, so nothing is missing. The next
    // line needs four but has the toggle off as its last argument.
    EXPECT_FALSE(logic()->buyMissing(Resume::StarUp, kMaterial, 1, true));
    EXPECT_FALSE(logic()->buyMissing(Resume::StarUp, kMaterial, 4, false));
    // Two presses while the answer is pending: one listener, two purchases.
    for (int press = 0; press < 2; ++press) {
        // beginPress allows one more purchase for this resume. Without it the second round would
        // be refused, as the check after the loop shows.
        logic()->beginPress(Resume::StarUp);
        EXPECT_TRUE(logic()->buyMissing(Resume::StarUp, kMaterial, 4, true));
    }
    EXPECT_EQ(buyListeners(), 1);
    // Four are needed and one is in the bag, so each request buys the missing three and not all
    // four.
    EXPECT_EQ(sent(kBuy), (std::vector<std::string>(2, int32(kMaterialShop) + int16(3))));
    // Within one press the material is not bought again.
    EXPECT_FALSE(logic()->buyMissing(Resume::StarUp, kMaterial, 4, true));

    // The bought answer redraws and sends the star-up 0.1 s later, once.
    receive(kShopAnswer, shopAnswer(1));
    // The listener goes as soon as the answer is handled, while the star-up itself is still
    // waiting for its delay.
    EXPECT_EQ(buyListeners(), 0);
    EXPECT_TRUE(sent(50103).empty());
    // Twelve frames of 1/60 s make 0.2 s, well past the 0.1 s delay. The second run of twelve
    // shows that the delayed send does not repeat.
    frames.steps(12, 1.0f / 60);
    EXPECT_EQ(sent(50103), (std::vector<std::string>{int16(1) + int32(piece(1)) + int8(0)}));
    frames.steps(12, 1.0f / 60);
    EXPECT_EQ(sent(50103).size(), 1u);
    // The test puts no bought material into the bag, so three are still missing when the star-up
    // resumes. The count of two shows that resuming does not buy again.
    EXPECT_EQ(sent(kBuy).size(), 2u);
}

TEST_F(ForgeWindowTest, ARefusedPurchaseOrClosingEndsTheChain) {
    wearAndCarry();
    connect();
    open();
    logic()->showUI(UIEQUIPSTRENGTHNEW_TYPE_SHUXING);
    logic()->beginPress(Resume::Attribute);
    ASSERT_TRUE(logic()->buyMissing(Resume::Attribute, kMaterial, 2, true));
    // A refusal takes the listener away but does not give the press back, so the same press cannot
    // buy a second time and no reset follows.
    receive(kShopAnswer, shopAnswer(0));
    EXPECT_EQ(buyListeners(), 0);
    EXPECT_FALSE(logic()->buyMissing(Resume::Attribute, kMaterial, 2, true)) << "the press bought once";
    EXPECT_TRUE(sent(50109).empty());
    EXPECT_EQ(sent(kBuy).size(), 1u);

    // Closing while an answer is pending: the answer sends nothing, and the
    // window keeps its list and selection.
    logic()->beginPress(Resume::GradeUp);
    ASSERT_TRUE(logic()->buyMissing(Resume::GradeUp, kMaterial, 2, true));
    logic()->onClickButtonCallBack_EquipStrengthNewCloseBtn(nullptr, engine::ControlEvent{});
    EXPECT_FALSE(window()->isVisible());
    EXPECT_EQ(buyListeners(), 0);
    // The answer comes after closing has dropped the listener. The frames after it would let a
    // delayed send run, so the empty list covers both ways the chain could go on.
    receive(kShopAnswer, shopAnswer(1));
    frames.steps(12, 1.0f / 60);
    EXPECT_TRUE(sent(50117).empty());
    EXPECT_EQ(logic()->getEquipCells().size(), 5u);

    // A controller that goes leaves no listener or delayed send behind.
    engine::RefPtr<UIEquipStrengthNewLogic> alone(UIEquipStrengthNewLogic::CreateLogic(nullptr));
    alone->beginPress(Resume::StarUp);
    ASSERT_TRUE(alone->buyMissing(Resume::StarUp, kMaterial, 2, true));
    EXPECT_EQ(buyListeners(), 1);
    // This drops the test's own reference. Draining the pool then lets go of any reference the
    // pool still holds, so the controller is destroyed here and the listener count can be checked
    // at once.
    alone.reset();
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(buyListeners(), 0);
    // No check follows: the answer must simply pass without reaching the destroyed controller.
    receive(kShopAnswer, shopAnswer(1));
}

TEST_F(ForgeWindowTest, ThePopupSendsTheChoiceAndGoes) {
    // The layout has to be on disk before the loader is asked for the popup.
    testsupport::writeStandinLayout(temp, "EquipStrength/UIEquipStrengthPopup1");
    wearAndCarry();
    connect();
    open();
    // Loads a popup, hangs it on the window and, if asked, gives it the controller that sends its
    // choice. It needs the parent, because going away is tested by its absence from the window's
    // children.
    auto popup = [&](bool withController) {
        auto* made = dynamic_cast<UIEquipStrengthPopup1*>(
            CCBLoader::GetMe()->GetNode(UIEquipStrengthPopup1::kLayoutFile, nullptr));
        EXPECT_NE(made, nullptr);
        if (made) {
            window()->addChild(made, 100);
            if (withController)
                made->setUIEquipStrengLogic(logic());
        }
        return made;
    };
    UIEquipStrengthPopup1* take = popup(true);
    ASSERT_NE(take, nullptr);
    EXPECT_NE(take->getLabel("16b"), nullptr);
    EXPECT_STREQ(UIEquipStrengthPopup1::placement(true, 3)->third, "16b");
    take->onClickButtonCallBack_EquipStrengthPopupBtn2(nullptr, engine::ControlEvent{});
    popup(true)->onClickButtonCallBack_EquipStrengthPopupBtn1(nullptr, engine::ControlEvent{});
    popup(true)->onClickButtonCallBack_EquipStrengthPopupCloseBtn(nullptr, engine::ControlEvent{});
    // Without a controller every button only closes.
    const std::vector<UIEquipStrengthPopup1*> bare = {popup(false), popup(false), popup(false)};
    // All three are checked before the first is pressed, since each is then used through its
    // pointer.
    for (UIEquipStrengthPopup1* one : bare)
        ASSERT_NE(one, nullptr);
    bare[0]->onClickButtonCallBack_EquipStrengthPopupBtn1(nullptr, engine::ControlEvent{});
    bare[1]->onClickButtonCallBack_EquipStrengthPopupBtn2(nullptr, engine::ControlEvent{});
    bare[2]->onClickButtonCallBack_EquipStrengthPopupCloseBtn(nullptr, engine::ControlEvent{});
    engine::Array* children = window()->getChildren();
    for (std::size_t i = 0; i < children->count(); ++i)
        EXPECT_EQ(dynamic_cast<UIEquipStrengthPopup1*>(children->objectAtIndex(i)), nullptr)
            << "every popup is gone";
    // Cell 1 is selected. Button 2 sends 1, while button 1 and the close button both send 0. The
    // three popups without a controller add no entry.
    EXPECT_EQ(sent(50191),
              (std::vector<std::string>{int16(1) + int8(1), int16(1) + int8(0), int16(1) + int8(0)}));
}
