// The sign-in calendar: the list message opens and lays out the window (the
// day grid seven to a row, the signed count, the four cumulative rewards),
// and the window's buttons send the calendar's requests.
#include <vector>

#include "ActivityFixture.h"
#include "manager/ui/uimain/Activity/UISign.h"
#include "manager/ui/uimain/Activity/UISignBar.h"
#include "manager/ui/uimain/Activity/UISignDesc.h"
#include "manager/ui/uimain/Activity/UISignLogic.h"
#include "manager/ui/uimain/Activity/UISignScroll2.h"
#include "support/RaisedEvents.h"

using namespace activity_test;

namespace {

// The list id is fed to the client with receive(); the other two ids are looked up with sent()
// after a button press.
constexpr int kSignList = 54302;
constexpr int kSignTotal = 54305;
constexpr int kSignFill = 54307;
// The stand-in calendar's grid is 700 wide and its cells 90 x 70: gaps of 8.
constexpr float kGap = 8;
// Seven cells take 630 of the 700, and the 70 left over hold eight gaps of 8 with 6 to spare.
constexpr float kCellW = 90;
constexpr float kCellH = 70;

struct Total {
    int requiredDays;
    int unclaimed;
};

class SignTest : public ActivityTest {
protected:
    // A list of days in these states (goods 7101, one each) and these totals.
    static void list(const std::vector<int>& states, const std::vector<Total>& totals = {}) {
        WireBytes body;
        // The zero byte comes first, then the day count in one byte; each day follows as goods id,
        // count and state, in that order.
        body.u8(0).u8(static_cast<int>(states.size()));
        for (int state : states)
            body.i32(7101).u8(1).u8(state);
        // The number of totals is written even when there are none, so a list without rewards
        // still has its closing zero byte.
        body.u8(static_cast<int>(totals.size()));
        for (const Total& total : totals)
            body.u8(total.requiredDays).i32(7102).i32(2).u8(total.unclaimed);
        receive(kSignList, body);
    }
    static std::vector<int> days(int count, int state = 0) { return std::vector<int>(count, state); }
    // Looks the window up by name on each call, so it gives null before the first accepted list
    // and again after the window is closed.
    UISign* window() const { return dynamic_cast<UISign*>(hud()->getHostedWindow("UISign")); }
    UISignLogic* logic() const { return window() ? window()->getLogic() : nullptr; }
    // Reads window() without a check, so a test has to assert that the window exists before it
    // asks for the strip.
    UISignScroll2* strip() const {
        return dynamic_cast<UISignScroll2*>(window()->getScrollView2()->getContainer());
    }
};

} // namespace

TEST_F(SignTest, DaysFillRowsOfSevenFromTheTopLeft) {
    // 28 days fill four rows exactly, while 29 and 31 both open a fifth, so the row count has to
    // round up. The lists arrive one after another, so each longer one also has to grow the grid
    // already there.
    for (int count : {28, 29, 31}) {
        SCOPED_TRACE(count);
        list(days(count));
        ASSERT_NE(logic(), nullptr);
        EXPECT_TRUE(window()->isVisible());
        const int rows = count == 28 ? 4 : 5;
        // The last row has no gap under it: four rows give 4 * 78 - 8 = 304 and five give 382.
        const float height = rows * (kCellH + kGap) - kGap;
        EXPECT_FLOAT_EQ(window()->getScrollView()->getContentSize().height, height);
        const auto& cells = logic()->getCells();
        for (int i = 0; i < count; ++i) {
            const int row = i / 7;
            // Positions are lower-left corners with y running upwards, while the days run
            // downwards. With 28 days cell 0 sits at y = 304 - 70 = 234 and cell 27, in row 3, at
            // 304 - 234 - 70 = 0.
            EXPECT_EQ(cells[i]->getPosition(),
                      engine::Point(8 + (i % 7) * (kGap + kCellW), height - row * (kGap + kCellH) - kCellH))
                << i;
            // Every row within the content: the top row is not cut by the view.
            EXPECT_GE(cells[i]->getPosition().y, 0) << i;
            EXPECT_LE(cells[i]->getPosition().y + kCellH, height) << i;
        }
        // The seventh cell starts at 8 + 6 * 98 = 596 and ends at 686, inside the width of 700.
        EXPECT_FLOAT_EQ(cells[6]->getPosition().x, 596);
    }
}

TEST_F(SignTest, AShorterListHidesTheSurplusCellsAndTheCountFollowsTheSignedDays) {
    std::vector<int> states = days(31);
    // State 1 marks a signed day. The three are scattered, so the count of 3 has to come from the
    // states and not from the position of the last signed day.
    states[0] = states[4] = states[9] = 1;
    list(states);
    ASSERT_NE(logic(), nullptr);
    EXPECT_EQ(window()->getDay()->getString(), "3");
    EXPECT_TRUE(logic()->getCells()[0]->getSignedFlag()->isVisible());
    EXPECT_FALSE(logic()->getCells()[1]->getSignedFlag()->isVisible());
    list(days(28));
    const auto& cells = logic()->getCells();
    // The cells of the longer list are kept and hidden, not removed. Code that walks getCells()
    // therefore meets more cells than the current list has days.
    ASSERT_EQ(cells.size(), 31u);
    for (int i = 0; i < 31; ++i)
        EXPECT_EQ(cells[i]->isVisible(), i < 28) << i;
    EXPECT_EQ(window()->getDay()->getString(), "0");
}

TEST_F(SignTest, MakeUpSendsTheFirstMissedDayAndWaitsForAListThatStillHasOne) {
    connect();
    list(days(30, 1));
    ASSERT_NE(window(), nullptr);
    EXPECT_FALSE(window()->getFillBtn()->isEnabled());

    std::vector<int> states = days(30, 1);
    // State 2 marks a missed day; indexes 2 and 5 are days 3 and 6.
    states[2] = states[5] = 2;
    list(states);
    EXPECT_TRUE(window()->getFillBtn()->isEnabled());
    EXPECT_TRUE(logic()->getCells()[2]->getMissedFlag()->isVisible());
    press(window()->getFillBtn());
    // The press itself disables the button, before any answer, so a second press cannot send the
    // same day again.
    EXPECT_FALSE(window()->getFillBtn()->isEnabled());
    // The request carries the day counted from 1: index 2 goes out as 3, and the later missed day
    // 6 is not sent.
    EXPECT_EQ(sent(kSignFill), std::vector<std::string>{WireBytes().u8(3)});

    list(days(30, 1));
    EXPECT_FALSE(window()->getFillBtn()->isEnabled());
    list(states);
    EXPECT_TRUE(window()->getFillBtn()->isEnabled());
}

TEST_F(SignTest, TheStripShowsTheFirstFourTotalsInTheirStates) {
    // Without totals the four nodes exist but are hidden. They are numbered from 1, unlike the day
    // cells.
    list(days(10, 1));
    ASSERT_NE(window(), nullptr);
    for (int k = 1; k <= 4; ++k)
        EXPECT_FALSE(strip()->getNode(k)->isVisible()) << k;

    list(days(10, 1), {{5, 1}, {20, 0}});
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(strip()->getNode(k)->isVisible(), k <= 2) << k;

    // Ten signed days: (required, unclaimed) -> claimed mark, button shown, button enabled.
    struct Case {
        Total total;
        bool mark;
        bool shown;
        bool enabled;
    };
    // Ten signed days reach 5 but not 20. An unclaimed value of 0 gives the mark only when the
    // days are reached, so {20, 0} still shows a disabled button, just like {20, 1}.
    const std::vector<Case> cases = {{{5, 0}, true, false, false},
                                     {{20, 0}, false, true, false},
                                     {{5, 1}, false, true, true},
                                     {{20, 1}, false, true, false}};
    std::vector<Total> totals;
    for (const Case& c : cases)
        totals.push_back(c.total);
    // A fifth total goes beyond the strip's four nodes; the checks below show that it does not
    // disturb the first four.
    totals.push_back({1, 1});
    list(days(10, 1), totals);
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        const Case& c = cases[k - 1];
        EXPECT_TRUE(strip()->getNode(k)->isVisible());
        EXPECT_EQ(strip()->getDay(k)->getString(), std::to_string(c.total.requiredDays));
        EXPECT_EQ(strip()->getClaimed(k)->isVisible(), c.mark);
        EXPECT_EQ(strip()->getBtn(k)->isVisible(), c.shown);
        EXPECT_EQ(strip()->getBtn(k)->isEnabled(), c.enabled);
    }
}

TEST_F(SignTest, AClaimSendsThatTotalsRequiredDays) {
    connect();
    // Every total here is within the ten signed days, so all three buttons are enabled. Their
    // required days differ from their positions, so a request that carried the node number would
    // be noticed.
    list(days(10, 1), {{5, 1}, {7, 1}, {9, 1}});
    ASSERT_NE(window(), nullptr);
    press(strip()->getBtn(3));
    press(strip()->getBtn(1));
    EXPECT_EQ(sent(kSignTotal), (std::vector<std::string>{WireBytes().u8(9), WireBytes().u8(5)}));
}

TEST_F(SignTest, ListsBeyondAMonthAreRefusedAndAnEmptyOneShowsAnEmptyGrid) {
    // No window has been opened yet, so a null window shows that the whole list was dropped. 31
    // entries are accepted elsewhere, and 32 is the first number refused, for days and for totals
    // alike.
    list(days(32));
    EXPECT_EQ(window(), nullptr);
    list(days(3), std::vector<Total>(32, Total{1, 1}));
    EXPECT_EQ(window(), nullptr);

    list({});
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(logic()->getCells().empty());
    // With no rows to measure, the content takes the size of the view.
    EXPECT_EQ(window()->getScrollView()->getContentSize(), window()->getScrollView()->getViewSize());
    EXPECT_FALSE(window()->getFillBtn()->isEnabled());
}

TEST_F(SignTest, HelpPopupsStackAndClosingTheWindowForgetsIt) {
    list(days(7));
    ASSERT_NE(window(), nullptr);
    press(window()->getDescBtn());
    // The second press adds another popup; it neither reuses nor closes the first.
    press(window()->getDescBtn());
    std::vector<UISignDesc*> popups;
    for (std::size_t i = 0; i < window()->getChildrenCount(); ++i)
        if (auto* popup = dynamic_cast<UISignDesc*>(window()->getChildren()->objectAtIndex(i)))
            popups.push_back(popup);
    ASSERT_EQ(popups.size(), 2u);
    press(popups[0]->getCloseBtn());
    // Closing one popup must leave the other attached to the window.
    EXPECT_EQ(popups[1]->getParent(), window());
    frames.step(1.0f / 60);

    press(window()->getCloseBtn());
    // The lookup gives null at once, before the next frame runs, and the later list then builds
    // its grid from nothing.
    EXPECT_EQ(window(), nullptr);
    frames.step(1.0f / 60);
    list(days(7));
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(logic()->getCells().size(), 7u);
}

TEST_F(SignTest, PressingADaysItemAsksForItsInformation) {
    Raised heard({198});
    WireBytes body;
    // Two days with different goods, counts and states, and a final 0 for no totals.
    body.u8(0).u8(2).i32(7101).u8(1).u8(0).i32(7102).u8(3).u8(1).u8(0);
    receive(kSignList, body);
    ASSERT_NE(logic(), nullptr);
    press(logic()->getCells()[1]->getIcon()->getButton());
    ASSERT_EQ(heard.payloads.size(), 1u);
    const Events::EVENTPARAM& param = heard.payloads[0];
    EXPECT_EQ(param.nParam1[0], 1);
    // The payload carries the goods id of the pressed cell, so the second cell gives 7102 and not
    // its index.
    EXPECT_EQ(param.nParam1[1], 7102);
    EXPECT_EQ(param.nParam1[5], -1);
    EXPECT_EQ(param.pParam[3], nullptr);
}
