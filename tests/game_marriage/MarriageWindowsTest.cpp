// The marriage controller over the stand-in couples windows: the flower
// window with the bag, the proposal's two layers and its outcome, the jade
// list and the windows' shared lifecycle.
#include <string>
#include <vector>

#include "MarriageFixture.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "game_map/WorldFixture.h"
#include "manager/ui/uimain/marriage/UICouples.h"
#include "manager/ui/uimain/marriage/UICouplesChangeJade.h"
#include "manager/ui/uimain/marriage/UICouplesChangeJadeTips.h"
#include "manager/ui/uimain/marriage/UICouplesDivorce.h"
#include "manager/ui/uimain/marriage/UICouplesFlower.h"
#include "manager/ui/uimain/marriage/UICouplesMarry.h"
#include "manager/ui/uimain/marriage/UICouplesPropose.h"

using namespace marriage_test;

namespace {

constexpr engine::ControlEvent kUp = engine::kControlEventTouchUpInside;

// ASSERT_NE leaves only this helper when the button is null; the calling test records the failure
// and runs on.
void press(engine::Control* button) {
    ASSERT_NE(button, nullptr);
    button->sendActionsForControlEvents(kUp);
}

// A press on a bag cell as the bag raises it.
void tapBag(int cell) {
    // The event carries the bag cell in nParam1[0]. Raising it directly needs no bag window, and
    // the listeners have run by the time the call returns.
    Events::EVENTPARAM param;
    param.nParam1[0] = cell;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_CLICKPACKITEM, &param);
}

// One frame name serves as the probe for the whole sheet: the cache returns null for a frame whose
// sheet is not loaded.
bool sheetLoaded() {
    return engine::SpriteFrameCache::getInstance()->spriteFrameByName("ui_fuqi_back.png") != nullptr;
}

} // namespace

class MarriageWindowsTest : public MarriageTest {
protected:
    // Purpose 0 in the target message opens the flower window. The message goes out on every call,
    // so calling this with the window already open tests reopening.
    UICouplesFlower* openFlowers(int target = 5) {
        receive(kTargetInfo, targetInfo(target, 0));
        return marriage() ? marriage()->getUICouplesFlower() : nullptr;
    }
    // The flower cells' bag positions (-1 for an empty cell) and the two totals.
    std::vector<int> cells(UICouplesFlower* window) const {
        std::vector<int> out;
        for (std::size_t i = 0; i < UICouplesFlower::kFlowerCells; ++i) {
            // A cell counts as filled only when it is in use and its user object is an Integer,
            // which holds the bag position. Everything else reads as -1.
            UIItemActionClick* cell = window->getFlowerCells(i);
            auto* position = cell ? dynamic_cast<engine::Integer*>(cell->m_pUserObject.get()) : nullptr;
            out.push_back(cell && cell->m_bIsUse && position ? position->getValue() : -1);
        }
        return out;
    }
    // The first number is the flowers placed, the second their worth. The flowers placed in these
    // tests are worth 3 each, so five of them read "5/15".
    static std::string totals(UICouplesFlower* window) {
        return window->getUICouplesFlowerTxt01()->getString() + "/" +
               window->getUICouplesFlowerTxt02()->getString();
    }
};

TEST_F(MarriageWindowsTest, FlowersFillThePlacesInOrderAndCloseUpWhenOneGoesBack) {
    items_test::Heard heard({4, 5});
    // Goods 1201 and 1206 are accepted, while 1200 and 1207, the ids just outside them, are not.
    // The stack sizes 3 and 2 differ, so the totals tell which stack is in place.
    put(GOODS_TYPE_PACKAGE, 10, 1201, 3);
    put(GOODS_TYPE_PACKAGE, 11, 1206, 2);
    put(GOODS_TYPE_PACKAGE, 12, 1200, 4);
    put(GOODS_TYPE_PACKAGE, 13, 1207, 4);
    put(GOODS_TYPE_PACKAGE, 14, 1203, 4);
    UICouplesFlower* window = openFlowers();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->getParent(), hudLayer);
    EXPECT_EQ(window->getUICouplesFlowerTxt03()->getString(), "Ann");
    EXPECT_EQ(window->getUICouplesFlowerTxt04()->getString(), "42");
    EXPECT_EQ(window->getUICouplesFlowerTxt06()->getString(), "Pines");
    // Opening raises event 4 exactly once, and event 5 stays silent because no gift has been sent.
    EXPECT_EQ(heard.raises, (std::vector<items_test::Raise>{{4, 0, 0, 0}}));

    tapBag(10);
    tapBag(11);
    // Not flowers of the list, a flower of another kind, a stack already placed, an empty cell.
    for (int cell : {12, 13, 14, 10, 30})
        tapBag(cell);
    EXPECT_EQ(cells(window), (std::vector<int>{10, 11, -1, -1, -1}));
    EXPECT_EQ(totals(window), "5/15");

    // A flower goes back by the bag position stored in its cell. The stack of 3 leaves, the one
    // from bag cell 11 moves up to the first place, and the totals fall from 5/15 to 2/6.
    marriage()->putAwayFlower(window->getFlowerCells(0)->m_pUserObject.get());
    EXPECT_EQ(cells(window), (std::vector<int>{11, -1, -1, -1, -1}));
    EXPECT_EQ(window->getFlowerCells(0)->m_nItemNum, 2);
    EXPECT_EQ(totals(window), "2/6");

    // Opening again starts over.
    tapBag(10);
    // The window object is reused, but both stacks placed by now are taken out of it.
    EXPECT_EQ(openFlowers(), window);
    EXPECT_EQ(totals(window), "0/0");
    EXPECT_EQ(cells(window), (std::vector<int>(5, -1)));

    // Closed with everything else, the window takes no more bag presses.
    hud->closeAllUI();
    EXPECT_EQ(marriage()->getUICouplesFlower(), nullptr);
    // The controller outlives its windows, so its bag listener has to be removed on closing.
    // Counting by member function looks at this one handler and ignores other listeners of the
    // same event; the cast gives the handler the type the event table takes.
    EXPECT_EQ(Events::EventInterface::GetCallbackEventCountByMemberFunc(
                  Events::CE_CLICKPACKITEM, marriage(),
                  static_cast<Events::EVENT_EXE>(&UIMarriageLogic::onClickPackageItem)),
              0);
}

TEST_F(MarriageWindowsTest, AtMostFiveStacksArePlacedAndTheGiftSendsThemInCellOrder) {
    WalkServer server;
    items_test::Heard heard({5});
    // Counted before the window opens, so the comparison after the gift shows that closing removed
    // its own listener and no other.
    const int bagListeners = Events::EventInterface::GetCallbackEventCount(Events::CE_CLICKPACKITEM);
    for (int i = 0; i < 6; ++i)
        put(GOODS_TYPE_PACKAGE, 20 + i, 1202, 1);
    UICouplesFlower* window = openFlowers(77);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Events::EventInterface::GetCallbackEventCountByMemberFunc(
                  Events::CE_CLICKPACKITEM, marriage(),
                  static_cast<Events::EVENT_EXE>(&UIMarriageLogic::onClickPackageItem)),
              1);
    // The presses are out of bag order on purpose: cells keep the order of the presses, not of the
    // bag. The sixth stack, 25, finds no free place and is ignored.
    for (int cell : {22, 20, 21, 23, 24, 25})
        tapBag(cell);
    EXPECT_EQ(cells(window), (std::vector<int>{22, 20, 21, 23, 24}));
    EXPECT_EQ(totals(window), "5/15");
    press(window->getUICouplesFlowerBtn01());
    // The body is the target id, the number of stacks and then the bag positions in cell order.
    // With five stacks that is 4 + 1 + 10 = 15 bytes.
    EXPECT_EQ(server.bodies(10377), (std::vector<std::string>{int32(77) + int8(5) + int16(22) + int16(20) +
                                                              int16(21) + int16(23) + int16(24)}));
    // Sending raises event 5 once.
    EXPECT_EQ(heard.raises.size(), 1u);
    EXPECT_EQ(marriage()->getUICouplesFlower(), nullptr);
    // The pointer was taken before the press, since the controller's getter already returns null.
    // It shows that the window was also removed from its parent, not just forgotten.
    EXPECT_EQ(window->getParent(), nullptr);
    EXPECT_EQ(Events::EventInterface::GetCallbackEventCountByMemberFunc(
                  Events::CE_CLICKPACKITEM, marriage(),
                  static_cast<Events::EVENT_EXE>(&UIMarriageLogic::onClickPackageItem)),
              0);
    // Other listeners of the bag stay.
    EXPECT_EQ(Events::EventInterface::GetCallbackEventCount(Events::CE_CLICKPACKITEM), bagListeners);

    // An empty gift still goes out.
    press(openFlowers(78)->getUICouplesFlowerBtn01());
    EXPECT_EQ(server.bodies(10377).back(), int32(78) + int8(0));
}

TEST_F(MarriageWindowsTest, AProposalIsMadeFromTheFirstLayer) {
    WalkServer server;
    // Purpose 1 opens the proposal for the named target, on the first layer with no jade chosen.
    // That is why the jade icon and its text start hidden.
    receive(kTargetInfo, targetInfo(8, 1, "Cy"));
    ASSERT_NE(marriage(), nullptr);
    UICouplesPropose* window = marriage()->getUICouplesPropose();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->getUICouplesProposeLayer01()->isVisible());
    EXPECT_FALSE(window->getUICouplesProposeLayer02()->isVisible());
    EXPECT_EQ(window->getUICouplesProposeL1Txt01()->getString(), "Cy");
    EXPECT_EQ(window->getUICouplesProposeL1Txt02()->getString(), "42");
    EXPECT_FALSE(window->getUICouplesProposeL1Itemicon01()->isVisible());
    EXPECT_FALSE(window->getUICouplesProposeL1Txt05()->isVisible());
    // Sending without a jade is allowed: the body then carries goods id 0, the first of the two
    // bodies compared below.
    press(window->getUICouplesProposeL1Btn03());
    EXPECT_EQ(marriage()->getUICouplesPropose(), nullptr);

    // A jade picked from the jade list goes with the next proposal.
    receive(kTargetInfo, targetInfo(8, 1, "Cy"));
    // The first window went away with its proposal, so the pointer has to be fetched again after
    // the message.
    window = marriage()->getUICouplesPropose();
    press(window->getUICouplesProposeL1Btn01());
    UICouplesChangeJadeTips* list = marriage()->getUICouplesChangeJadeTips();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    // The choice is given to the controller directly, without a press on a list cell. The open
    // proposal window shows it at once.
    marriage()->setSelectedJade(3001);
    EXPECT_TRUE(window->getUICouplesProposeL1Itemicon01()->isVisible());
    EXPECT_EQ(window->getUICouplesProposeL1Txt05()->getString(), "Green jade");
    // Closing the list only hides it. The proposal window and the chosen jade stay, so the next
    // press sends 3001.
    press(list->getUICouplesChangeJadeTipsCloseBtn());
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(window->isVisible());
    press(window->getUICouplesProposeL1Btn03());
    EXPECT_EQ(server.bodies(52221), (std::vector<std::string>{int32(8) + int32(0), int32(8) + int32(3001)}));

    receive(kTargetInfo, targetInfo(8, 1, "Cy"));
    // The second button sends a request with an empty body and closes the proposal without sending
    // one, so message 52221 still went out only twice.
    press(marriage()->getUICouplesPropose()->getUICouplesProposeL1Btn02());
    EXPECT_EQ(server.bodies(52217), (std::vector<std::string>{""}));
    EXPECT_EQ(marriage()->getUICouplesPropose(), nullptr);
}

TEST_F(MarriageWindowsTest, AMarryTipOpensTheSecondLayerAndItsAnswersGoOut) {
    WalkServer server;
    // The layout is written before the proposal arrives, because the icon is fetched below without
    // a call to updateTipIcon.
    testsupport::writeLayoutSource(temp, "package/20130603/Files/SpecialTips/MarryTips.ccbi",
                                   "node CCLayer\n  size contentSize 100 50\n");
    receive(kProposal, proposal(9, 3001, true));
    ASSERT_EQ(tipCount(20000), 1);
    // The two rounds cover both buttons: the second one answers 1 and the first one 0. The goods
    // id of the proposal travels back with either answer.
    for (int answer : {1, 0}) {
        engine::Node* icon = hud->getTipIcon(20000);
        ASSERT_NE(icon, nullptr);
        hud->onClickTipIcon(icon->getChildByTag(0), engine::kControlEventTouchDown);
        ASSERT_NE(marriage(), nullptr);
        UICouplesPropose* window = marriage()->getUICouplesPropose();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        // The receiver of a proposal sees the second layer, filled from the stored tip: name,
        // level and guild of the proposer and the name of the jade.
        EXPECT_FALSE(window->getUICouplesProposeLayer01()->isVisible());
        EXPECT_TRUE(window->getUICouplesProposeLayer02()->isVisible());
        EXPECT_EQ(window->getUICouplesProposeL2Txt01()->getString(), "Bo");
        EXPECT_EQ(window->getUICouplesProposeL2Txt02()->getString(), "37");
        EXPECT_EQ(window->getUICouplesProposeL2Txt04()->getString(), "Oaks");
        EXPECT_EQ(window->getUICouplesProposeL2Txt05()->getString(), "Green jade");
        EXPECT_EQ(window->getUICouplesProposeL2Playericon02()->m_nItemNum, 0);
        press(answer ? window->getUICouplesProposeL2Btn02() : window->getUICouplesProposeL2Btn01());
        EXPECT_EQ(marriage()->getUICouplesPropose(), nullptr);
        // The tip is gone with its press; the next round puts a new one up.
        receive(kProposal, proposal(9, 3001, true));
    }
    EXPECT_EQ(server.bodies(52227),
              (std::vector<std::string>{int32(9) + int32(3001) + int8(1), int32(9) + int32(3001) + int8(0)}));
}

TEST_F(MarriageWindowsTest, TheOutcomeShowsARefusalTextOrTheWeddingWindow) {
    struct Case {
        int reason;
        const char* text;
    };
    // The first byte 0 marks a refusal and the last byte gives its reason, which selects the text.
    // Reason 1 gives "Dee is taken" and 3 gives "Dee said no".
    for (const Case& c : {Case{1, "Dee is taken"}, Case{3, "Dee said no"}}) {
        receive(kAskAnswer, int8(0) + int32(0) + int8(2) + text("Dee") + int8(c.reason));
        EXPECT_EQ(boxText(), c.text);
        // The wedding window exists after a refusal too, but hidden, so visibility and not
        // existence tells the two outcomes apart.
        ASSERT_NE(marriage()->getUICouplesMarry(), nullptr);
        EXPECT_FALSE(marriage()->getUICouplesMarry()->isVisible());
        // Hiding the box clears the text. Without this the empty text expected after the
        // acceptance below would fail on the last refusal.
        UITips1::setShow(false);
    }
    // The own player is set first, because the wedding window shows that name beside the
    // partner's.
    own("Me", 1);
    receive(kAskAnswer, int8(1) + int32(0) + int8(2) + text("Dee") + int8(0));
    UICouplesMarry* window = marriage()->getUICouplesMarry();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->getUICMPlayerName01()->getString(), "Me");
    EXPECT_EQ(window->getUICMPlayerName02()->getString(), "Dee");
    EXPECT_EQ(window->getUICMPlayerName03()->getString(), "Dee");
    EXPECT_TRUE(window->getUICMPlayericon01()->isVisible());
    EXPECT_TRUE(window->getUICMPlayericon02()->isVisible());
    EXPECT_EQ(boxText(), "");
    press(window->getUICouplesMarryBtn01());
    EXPECT_EQ(marriage()->getUICouplesMarry(), nullptr);
}

TEST_F(MarriageWindowsTest, EveryCloseButtonButTheDivorceAndJadeListOnesClosesAllWindows) {
    UIMarriageLogic* logic = hud->getUIMarriageLogic();
    ASSERT_NE(logic, nullptr);
    // Types run from 0 to 5, and one past the end is refused.
    EXPECT_FALSE(logic->init(6));
    auto openAll = [&] {
        // Six types bring up seven windows, since the divorce window comes with the couple window.
        for (int type = 0; type <= 5; ++type)
            EXPECT_TRUE(logic->init(type)) << type;
        tick();
        EXPECT_TRUE(sheetLoaded());
    };
    using Close = engine::Control* (*)(UIMarriageLogic&);
    const std::vector<std::pair<const char*, Close>> closes = {
        {"flower",
         [](UIMarriageLogic& l) -> engine::Control* {
             return l.getUICouplesFlower()->getUICouplesFlowerCloseBtn();
         }},
        {"couple",
         [](UIMarriageLogic& l) -> engine::Control* { return l.getUICouples()->getUICouplesCloseButton(); }},
        {"exchange",
         [](UIMarriageLogic& l) -> engine::Control* {
             return l.getUICouplesChangeJade()->getUICouplesChangeJadeCloseBtn();
         }},
        {"propose",
         [](UIMarriageLogic& l) -> engine::Control* {
             return l.getUICouplesPropose()->getUICouplesProposeCloseBtn();
         }},
        {"wedding",
         [](UIMarriageLogic& l) -> engine::Control* {
             return l.getUICouplesMarry()->getUICouplesMarryCloseBtn();
         }},
    };
    for (const auto& [what, close] : closes) {
        openAll();
        // Kept from before the press to check that the window left its parent as well; afterwards
        // the getter returns null.
        UICouples* couple = logic->getUICouples();
        press(close(*logic));
        EXPECT_EQ(logic->getUICouplesFlower(), nullptr) << what;
        EXPECT_EQ(logic->getUICouples(), nullptr) << what;
        EXPECT_EQ(logic->getUICouplesDivorce(), nullptr) << what;
        EXPECT_EQ(logic->getUICouplesChangeJade(), nullptr) << what;
        EXPECT_EQ(logic->getUICouplesChangeJadeTips(), nullptr) << what;
        EXPECT_EQ(logic->getUICouplesMarry(), nullptr) << what;
        EXPECT_EQ(logic->getUICouplesPropose(), nullptr) << what;
        EXPECT_EQ(couple->getParent(), nullptr) << what;
        // The windows share one sheet, which is released along with them. The next openAll has to
        // load it again.
        EXPECT_FALSE(sheetLoaded()) << what;
    }
    openAll();
    // Both windows start hidden, so they are shown first; otherwise being invisible after the
    // press would prove nothing.
    logic->getUICouplesDivorce()->setIsClickAndVisible(true, true);
    logic->getUICouplesChangeJadeTips()->setIsClickAndVisible(true, true);
    press(logic->getUICouplesDivorce()->getUICouplesDivorceCloseBtn());
    press(logic->getUICouplesChangeJadeTips()->getUICouplesChangeJadeTipsCloseBtn());
    ASSERT_NE(logic->getUICouplesDivorce(), nullptr);
    EXPECT_FALSE(logic->getUICouplesDivorce()->isVisible());
    EXPECT_FALSE(logic->getUICouplesChangeJadeTips()->isVisible());
    // These two buttons hide their own window only: the couple window stays open and the shared
    // sheet stays loaded.
    EXPECT_NE(logic->getUICouples(), nullptr);
    EXPECT_TRUE(sheetLoaded());
    // The HUD's close-all releases them too.
    hud->closeAllUI();
    EXPECT_EQ(logic->getUICouples(), nullptr);
    // Close-all releases the windows but keeps the controller, so the pointer held here is still
    // the current one.
    EXPECT_EQ(hud->getExistingUIMarriageLogic(), logic);
}

TEST_F(MarriageWindowsTest, TheJadeListHoldsTwelveCellsInSixRowsOfTwo) {
    UIMarriageLogic* logic = hud->getUIMarriageLogic();
    // Type 5 builds the jade list but leaves it hidden; the proposal's jade button is what shows
    // it.
    ASSERT_TRUE(logic->init(5));
    UICouplesChangeJadeTips* list = logic->getUICouplesChangeJadeTips();
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->isVisible());
    engine::ScrollView* view = list->getUICouplesChangeJadeItemList();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(list->getCell(0), nullptr);
    const float w = list->getCell(0)->getContentSize().width;
    const float h = list->getCell(0)->getContentSize().height;
    // A cell of size zero would put every cell at the same point and let the position checks below
    // pass without meaning.
    ASSERT_GT(w * h, 0);
    EXPECT_EQ(view->getContentSize().height, 6 * h);
    EXPECT_EQ(view->getContentSize().width, view->getViewSize().width);
    // y grows upwards, so this offset lines the top of the content up with the top of the view and
    // the first row is what shows.
    EXPECT_EQ(view->getContentOffset().y, view->getViewSize().height - 6 * h);
    for (std::size_t i = 0; i < UICouplesChangeJadeTips::kCells; ++i) {
        UICouplesChangeJadeItem* cell = list->getCell(i);
        ASSERT_NE(cell, nullptr) << i;
        EXPECT_EQ(cell->getParent(), view->getContainer()) << i;
        EXPECT_TRUE(cell->isVisible()) << i;
        // Even cells stand on the left and odd ones on the right, with rows filled from the top.
        // Cell 5 is in row 5 / 2 = 2, so it sits at x = w and y = 6h - 3h = 3h; cell 11 ends at y
        // = 0.
        EXPECT_EQ(cell->getPosition().x, i % 2 ? w : 0) << i;
        EXPECT_EQ(cell->getPosition().y, 6 * h - (i / 2 + 1) * h) << i;
    }
    // The index after the last cell gives null, so a caller may probe past the end.
    EXPECT_EQ(list->getCell(12), nullptr);
    // Asking again keeps the list.
    ASSERT_TRUE(logic->init(5));
    EXPECT_EQ(logic->getUICouplesChangeJadeTips(), list);
}
