// The seven-day reward: event 356 opens the window and asks for the list,
// the list fills the bar, the points and the shown day, tab picks show other
// days, and the claim answer marks its day.
#include <vector>

#include "ActivityFixture.h"
#include "common/Event/EventInterface.h"
#include "common/custom/ui/DistortTab.h"
#include "manager/ui/uimain/Activity/UIActivity7Day.h"
#include "manager/ui/uimain/Activity/UIActivity7DayLogic.h"
#include "support/RaisedEvents.h"

using namespace activity_test;

namespace {

constexpr int kOpen = 356;
// The ask and the claim are looked up with sent(), while the list and the claimed answer are fed
// in with receive().
constexpr int kAsk = 57081;
constexpr int kList = 57082;
constexpr int kClaim = 57083;
constexpr int kClaimed = 57084;

// Drives the window the way the game does: open() raises the event, list() plays the server's
// answer, and pick() calls the ring's callback directly. The window is looked up in the HUD on
// each use, so no helper keeps a pointer to a window that has been closed.
class SevenDayTest : public ActivityTest {
protected:
    void open() { Events::EventInterface::ExecuteCallbackEvent(kOpen); }
    // Days 1, 2, ... in these states; day i has `rewards[i]` rewards (one by default).
    static void list(const std::vector<int>& states, const std::vector<int>& rewards = {}) {
        WireBytes body;
        body.u8(static_cast<int>(states.size()));
        for (std::size_t i = 0; i < states.size(); ++i) {
            // Days beyond the end of `rewards` fall back to one reward, so {1, 7, 2} with seven
            // states gives days 4 to 7 one each.
            const int count = i < rewards.size() ? rewards[i] : 1;
            body.u8(static_cast<int>(i + 1)).u8(count);
            // Goods alternate between 7101 and 7102, so neighbouring rewards can be told apart.
            // With two rewards, slot 0 holds 7101 and slot 1 holds 7102, which the reward press
            // test relies on.
            for (int b = 0; b < count; ++b)
                body.i32(b % 2 ? 7102 : 7101).i16(b + 1).u8(2);
            body.u8(states[i]);
        }
        receive(kList, body);
    }
    UIActivity7Day* window() const {
        return dynamic_cast<UIActivity7Day*>(hud()->getHostedWindow("UIActivity7Day"));
    }
    // Null while the window is closed, which is why the tests assert on it before going further.
    UIActivity7DayLogic* logic() const { return window() ? window()->getLogic() : nullptr; }
    int shownSlots() const {
        int shown = 0;
        for (int b = 0; b < UIActivity7Day::kRewards; ++b)
            shown += window()->getItem(b)->isVisible() ? 1 : 0;
        return shown;
    }
    // Counts the DistortTab objects among the window's direct children, so a second ring left by
    // opening again would show up as 2.
    int rings() const {
        int count = 0;
        for (std::size_t i = 0; i < window()->getChildrenCount(); ++i)
            count += dynamic_cast<DistortTab*>(window()->getChildren()->objectAtIndex(i)) ? 1 : 0;
        return count;
    }
    // A pick of tab `index` as the ring reports it.
    void pick(int index) { logic()->rewardClickCallBack(logic()->getRing(), &index); }
};

} // namespace

TEST_F(SevenDayTest, TheListShowsTheLastReachedDayOnTheBarAndTheRing) {
    connect();
    open();
    ASSERT_NE(logic(), nullptr);
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(sent(kAsk).size(), 1u);

    list({2, 2, 1, 0, 0, 0, 0});
    // Any nonzero state counts as reached, so states 2, 2, 1 give three days, and the last of them
    // is the one selected.
    EXPECT_EQ(logic()->getReachedCount(), 3);
    EXPECT_EQ(logic()->getSelectedDay(), 3);
    // A point lights up only for a day in state 2. Day 3 is reached but still claimable, so just
    // points 0 and 1 show.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(window()->getPoint(i)->isVisible(), i < 2) << i;
    // The bar measures the gaps between days, not the days: the third of seven is (3 - 1) / (7 -
    // 1), a third of the way.
    EXPECT_NEAR(window()->getProgressBar()->getPercentage(), 100.0f / 3, 0.01);
    EXPECT_TRUE(window()->getClaimBtn()->isVisible());
    EXPECT_TRUE(window()->getClaimBtn()->isEnabled());
    EXPECT_FALSE(window()->getClaimedMark()->isVisible());
    // The ring index counts from 0 while the day numbers count from 1, both here and in the claim
    // message below.
    EXPECT_EQ(logic()->getRing()->getSeletIndex(), 2);
    EXPECT_FLOAT_EQ(window()->getArrow()->getPosition().x, window()->getPoint(2)->getPosition().x);

    press(window()->getClaimBtn());
    EXPECT_EQ(sent(kClaim), std::vector<std::string>{WireBytes().u8(3)});
}

TEST_F(SevenDayTest, TabsShowTheirDaysRewardsAndState) {
    open();
    ASSERT_NE(logic(), nullptr);
    // Day 2 is the last reached day and has seven rewards, so the list alone already selects the
    // overfull day.
    list({2, 1, 0, 0, 0, 0, 0}, {1, 7, 2});
    EXPECT_EQ(shownSlots(), 5) << "a day of seven rewards shows five";
    // Day 3 is in state 0: its claim button stays visible but disabled. Day 1, picked afterwards,
    // is in state 2 and shows the claimed mark instead.
    pick(2);
    EXPECT_EQ(logic()->getSelectedDay(), 3);
    EXPECT_EQ(shownSlots(), 2);
    EXPECT_TRUE(window()->getClaimBtn()->isVisible());
    EXPECT_FALSE(window()->getClaimBtn()->isEnabled());
    pick(0);
    EXPECT_FALSE(window()->getClaimBtn()->isVisible());
    EXPECT_TRUE(window()->getClaimedMark()->isVisible());
}

TEST_F(SevenDayTest, AClaimAnswerMarksItsDayAndOnlyDaysOfTheList) {
    open();
    ASSERT_NE(logic(), nullptr);
    list({2, 1, 1, 0, 0, 0, 0});
    ASSERT_EQ(logic()->getSelectedDay(), 3);
    // The answer names the day counted from 1, so byte 2 changes entry 1 of getDays() and point 1,
    // while point 2 stays dark.
    receive(kClaimed, WireBytes().u8(2));
    EXPECT_EQ(logic()->getDays()[1].m_nState, 2);
    EXPECT_TRUE(window()->getPoint(1)->isVisible());
    EXPECT_FALSE(window()->getPoint(2)->isVisible());
    EXPECT_FALSE(window()->getClaimBtn()->isVisible());
    EXPECT_TRUE(window()->getClaimedMark()->isVisible());

    // Day 4 is in state 0, so picking it brings the claim button back. Days 0 and 8 lie just
    // outside the list, and acting on either would show as a hidden button or a lit last point.
    pick(3);
    for (int day : {0, 8})
        receive(kClaimed, WireBytes().u8(day));
    EXPECT_TRUE(window()->getClaimBtn()->isVisible());
    EXPECT_FALSE(window()->getPoint(6)->isVisible());
}

TEST_F(SevenDayTest, ListsWithoutAReachedDayOrWithOneDayOrMoreThanSevenStayInRange) {
    open();
    ASSERT_NE(logic(), nullptr);
    // With nothing reached the selection falls back to day 1 instead of 0, which keeps the ring
    // index at 0 and shows that day's single reward.
    list({0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(logic()->getSelectedDay(), 1);
    EXPECT_FLOAT_EQ(window()->getProgressBar()->getPercentage(), 0);
    EXPECT_EQ(shownSlots(), 1);
    EXPECT_FALSE(window()->getClaimBtn()->isEnabled());
    EXPECT_EQ(logic()->getRing()->getSeletIndex(), 0);

    // With a single day there are no gaps to divide by, so a reached day has to fill the bar as a
    // case of its own.
    list({1});
    EXPECT_FLOAT_EQ(window()->getProgressBar()->getPercentage(), 100);

    // Nine days are cut to seven. The ninth is in state 1, but the selection must stop at 7.
    list({2, 2, 2, 2, 2, 2, 2, 2, 1});
    EXPECT_EQ(logic()->getDayCount(), 7);
    EXPECT_EQ(logic()->getSelectedDay(), 7);

    list({});
    EXPECT_EQ(shownSlots(), 0);
}

TEST_F(SevenDayTest, OpeningTwiceAsksAgainWithOneRingAndClosingStartsAfresh) {
    connect();
    open();
    open();
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(sent(kAsk).size(), 2u);
    EXPECT_EQ(rings(), 1);

    press(window()->getCloseBtn());
    EXPECT_EQ(window(), nullptr);
    frames.step(1.0f / 60);
    // This list arrives while no window is open. The selection of -1 after reopening shows that it
    // was not kept: a new window has no day until its own list comes.
    list({1, 0, 0, 0, 0, 0, 0});
    open();
    ASSERT_NE(logic(), nullptr);
    EXPECT_EQ(logic()->getSelectedDay(), -1);
    EXPECT_EQ(rings(), 1);
}

TEST_F(SevenDayTest, PressingARewardLooksItUp) {
    open();
    ASSERT_NE(logic(), nullptr);
    list({1}, {2});
    // Starts listening only after the window is filled, so the single payload can only come from
    // the press.
    Raised heard({256});
    press(window()->getItem(1)->getButton());
    ASSERT_EQ(heard.payloads.size(), 1u);
    EXPECT_EQ(heard.payloads[0].nParam1[0], 7102);
    EXPECT_EQ(heard.payloads[0].nParam1[1], 7102);
    EXPECT_EQ(heard.payloads[0].pParam[4], window()->getParent());
}
