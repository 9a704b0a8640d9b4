// The share rewards and the invite goals: the rows the server's lists make,
// their buttons by state, one share or claim at a time, and the answers.
#include <string>
#include <vector>

#include "ActivityFixture.h"
#include "common/Event/EventInterface.h"
#include "manager/ui/uimain/Activity/UIActivityInviteFriends.h"
#include "manager/ui/uimain/Activity/UIActivityInviteFriendsLogic.h"
#include "manager/ui/uimain/Activity/UIShareActivity.h"
#include "manager/ui/uimain/Activity/UIShareActivityLogic.h"
#include "support/RaisedEvents.h"

using namespace activity_test;

namespace {

constexpr int kShareOpen = 328;
constexpr int kInviteOpen = 336;
// The tests raise this event themselves to play a finished invite; the one below is only listened
// for.
constexpr int kInviteShared = 335;
constexpr int kAchievementOpen = 329;

// Opens either window by its event, answers with the server's lists and then presses buttons on
// the rows. Both windows take their texts and rewards from the t_achieve_share rows added here,
// looked up by kind, so a change to those rows shows up in the tests of both.
class ShareInviteTest : public ActivityTest {
protected:
    void SetUp() override {
        ActivityTest::SetUp();
        // Writes seven layouts into each of two folders. This has to be done in SetUp, because the
        // windows are opened inside the tests and need their layouts by then.
        for (const char* folder : {"Files", "Files_mini"})
            for (const char* layout :
                 {"Activity/UIShareActivity", "Activity/UIShareActivityList", "Activity/UIActivityShareTips",
                  "Activity/UIShareActivityScrollView01", "Activity/UIActivityInviteFriends",
                  "Activity/UIInviteFriendsList", "Activity/UIInviteFriendsScrollView01"})
                testsupport::writeStandinLayout(temp, layout, folder);
    }
    // Kinds 1 to 40: two pairs for kind 1, a reward without a comma for kind 2.
    std::string moreRows() const override {
        // A reward is a list of "goods,amount" pairs split by semicolons. Kind 1 has two pairs so
        // that the choice of pair can be seen: the share window shows the last one and the invite
        // window the first.
        std::string sql = "INSERT INTO t_achieve_share (f_id, f_kind, f_c4, f_c5, f_c7, f_c12) VALUES "
                          "(1, 1, '7101,2;7102,3', 'Share one', 'Tell one friend', 11), "
                          "(2, 2, '7101', 'Share two', 'Tell two friends', 12)";
        // Gives each further kind a plain row, so lists longer than the prepared rows, such as the
        // 17 entries below, still find their texts.
        for (int kind = 3; kind <= 40; ++kind)
            sql += ", (" + std::to_string(kind) + ", " + std::to_string(kind) +
                   ", '7101,1', 'Share', 'Tell', 13)";
        return sql + ";";
    }

    UIShareActivity* share() const {
        return dynamic_cast<UIShareActivity*>(hud()->getHostedWindow("UIShareActivity"));
    }
    UIShareActivityLogic* shareLogic() const { return share() ? share()->getLogic() : nullptr; }
    // The pointer is borrowed from the logic's own rows, and n must be a row that exists: 16 are
    // there from the start, and more only after a longer list.
    UIShareActivityList* achievementRow(int n) const { return shareLogic()->getAchievementRows()[n].get(); }
    // (kind, state) pairs of the achievement list, then of the daily list.
    static void states(const std::vector<std::pair<int, int>>& achievements,
                       const std::vector<std::pair<int, int>>& daily) {
        WireBytes body;
        // Both lists are written each time, an empty one as a lone 0 byte, because the daily list
        // starts right where the achievement list ends.
        for (const auto* list : {&achievements, &daily}) {
            body.u8(static_cast<int>(list->size()));
            for (const auto& entry : *list)
                body.u8(entry.first).u8(entry.second);
        }
        receive(51018, body);
    }
    static std::vector<std::pair<int, int>> kinds(int count, int state) {
        std::vector<std::pair<int, int>> list;
        for (int kind = 1; kind <= count; ++kind)
            list.emplace_back(kind, state);
        return list;
    }
    // Which of claim, share, achievement button, finished mark and backgrounds 1 to 3 show.
    static std::vector<bool> looks(UIShareActivityList* row) {
        return {row->getBtn(1)->isVisible(),         row->getBtn(2)->isVisible(), row->getBtn(3)->isVisible(),
                row->getFinishedMark()->isVisible(), row->getBar(1)->isVisible(), row->getBar(2)->isVisible(),
                row->getBar(3)->isVisible()};
    }
    // Returns void because ASSERT_NE can only be used in a function without a result.
    void openShare() {
        Events::EventInterface::ExecuteCallbackEvent(kShareOpen);
        ASSERT_NE(shareLogic(), nullptr);
    }

    UIActivityInviteFriends* invite() const {
        return dynamic_cast<UIActivityInviteFriends*>(hud()->getHostedWindow("UIActivityInviteFriends"));
    }
    UIActivityInviteFriendsLogic* inviteLogic() const { return invite() ? invite()->getLogic() : nullptr; }
    UIInviteFriendsList* inviteRow(int n) const { return inviteLogic()->getRows()[n].get(); }
    // {kind, progress, target, claimable} records.
    static void records(const std::vector<std::vector<int>>& entries) {
        // Only the outer count is sent, so each entry must have exactly four fields or the records
        // behind it would shift.
        WireBytes body;
        body.u8(static_cast<int>(entries.size()));
        for (const auto& entry : entries)
            for (int field : entry)
                body.u8(field);
        receive(51024, body);
    }
};

} // namespace

TEST_F(ShareInviteTest, AchievementSharesReserveFourRowsAndGrowRowsPastSixteen) {
    connect();
    openShare();
    EXPECT_TRUE(share()->isVisible());
    EXPECT_EQ(sent(51017).size(), 1u);
    EXPECT_EQ(shareLogic()->getAchievementRows().size(), 16u);

    // Two entries still reserve four rows of 120, a height of 480. The rows hang from the top, so
    // row 0 sits at 480 - 120 = 360 and row 1 at 240, and the unused third row is hidden.
    states(kinds(2, 0), {});
    CustomScrollView* list = share()->getScrollView();
    EXPECT_FLOAT_EQ(achievementRow(0)->getPosition().y, 360);
    EXPECT_FLOAT_EQ(achievementRow(1)->getPosition().y, 240);
    EXPECT_FALSE(achievementRow(2)->isVisible());
    EXPECT_FLOAT_EQ(list->getContainer()->getPosition().y, -480);
    EXPECT_FLOAT_EQ(list->getContentSize().height, 480);

    // One entry more than the 16 prepared rows forces a new row, which must also get its tag. The
    // height is now 17 * 120, so the first row moves up to 16 * 120 and the last one lands on 0.
    states(kinds(17, 0), {});
    ASSERT_EQ(shareLogic()->getAchievementRows().size(), 17u);
    EXPECT_EQ(achievementRow(16)->getBtn(3)->getTag(), 17);
    EXPECT_TRUE(achievementRow(16)->isVisible());
    EXPECT_FLOAT_EQ(achievementRow(0)->getPosition().y, 16 * 120);
    EXPECT_FLOAT_EQ(achievementRow(16)->getPosition().y, 0);
}

TEST_F(ShareInviteTest, RowsShowTheirStateTheLastRewardPairAndOnlyFourDailyEntries) {
    openShare();
    // The entries stand in order of state, so row n shows state n and the loop below can use the
    // state as row index. The fifth daily entry is there to be dropped, as only four daily rows
    // are filled.
    states({{1, 0}, {2, 1}, {3, 2}, {4, 3}}, {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 1}});
    struct Case {
        int state;
        std::vector<bool> achievement;
        std::vector<bool> daily;
    };
    // In state 0 the achievement button shows only on achievement rows; a daily row has no button
    // at all. State 1 shows the share button, 2 the claim button and 3 the finished mark, and
    // states 2 and 3 share background 1.
    const std::vector<Case> cases = {
        {0,
         {false, false, true, false, false, false, true},
         {false, false, false, false, false, false, true}},
        {1, {false, true, false, false, false, true, false}, {false, true, false, false, false, true, false}},
        {2, {true, false, false, false, true, false, false}, {true, false, false, false, true, false, false}},
        {3, {false, false, false, true, true, false, false}, {false, false, false, true, true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        EXPECT_EQ(looks(achievementRow(c.state)), c.achievement);
        EXPECT_EQ(looks(shareLogic()->getDailyRow(c.state)), c.daily);
        EXPECT_TRUE(shareLogic()->getDailyRow(c.state)->isVisible());
    }
    EXPECT_EQ(achievementRow(0)->getReward()->getString(), "Fang x 3") << "the second pair is shown";
    EXPECT_EQ(achievementRow(0)->getTitle()->getString(), "Share one");
    EXPECT_EQ(achievementRow(0)->getDescription()->getString(), "Tell one friend");
    // Kind 2 has the reward "7101" with no amount, so there is no pair to show and the text stays
    // empty.
    EXPECT_EQ(achievementRow(1)->getReward()->getString(), "") << "a reward without a comma";

    // A shorter daily list must hide rows that the list before it had filled.
    states({}, {{1, 0}, {2, 1}});
    EXPECT_TRUE(shareLogic()->getDailyRow(1)->isVisible());
    EXPECT_FALSE(shareLogic()->getDailyRow(2)->isVisible());
}

TEST_F(ShareInviteTest, OneShareOrClaimWaitsAtATimeAndAFailedShareKeepsTheRow) {
    connect();
    openShare();
    states({{1, 1}, {2, 2}}, {{3, 2}});
    // The share button only opens the tips box; nothing is sent until its own button is pressed.
    // From here on the row counts as waiting.
    press(achievementRow(0)->getBtn(2));
    EXPECT_TRUE(shareLogic()->getTips()->isVisible());
    EXPECT_EQ(shareLogic()->getTips()->getDescription()->getString(), "Tell one friend");
    press(achievementRow(1)->getBtn(1));
    EXPECT_TRUE(sent(51021).empty()) << "a claim while a share waits is ignored";

    press(shareLogic()->getTips()->getShareBtn());
    // The request carries the kind of the row, and the tips box closes at once without waiting for
    // the answer.
    EXPECT_EQ(sent(51019), std::vector<std::string>{WireBytes().u8(1)});
    EXPECT_FALSE(shareLogic()->getTips()->isVisible());
    // The answer is a bare result byte that names no row. It can only be matched to the row that
    // is waiting, which is why a second press has to be ignored until then.
    receive(51020, WireBytes().u8(0));
    EXPECT_EQ(looks(achievementRow(0)), (std::vector<bool>{false, true, false, false, false, true, false}));
    // Tag 0 means that nothing waits, so a failed share must set it back or the retry below would
    // do nothing.
    EXPECT_EQ(shareLogic()->getPendingTag(), 0);

    press(achievementRow(0)->getBtn(2));
    press(shareLogic()->getTips()->getShareBtn());
    receive(51020, WireBytes().u8(1));
    // A successful share moves the row from state 1 to state 2, so its claim button appears
    // without a new list from the server.
    EXPECT_EQ(looks(achievementRow(0)), (std::vector<bool>{true, false, false, false, true, false, false}));

    // The daily row is at index 0 but the claim sends its kind, 3. A result of 1 then moves it
    // from state 2 to state 3.
    press(shareLogic()->getDailyRow(0)->getBtn(1));
    EXPECT_EQ(sent(51021), std::vector<std::string>{WireBytes().u8(3)});
    receive(51022, WireBytes().u8(1));
    EXPECT_EQ(looks(shareLogic()->getDailyRow(0)),
              (std::vector<bool>{false, false, false, true, true, false, false}));
}

TEST_F(ShareInviteTest, TheAchievementButtonOpensItsAchievementAndLeavesSharingFree) {
    connect();
    openShare();
    // Kind 4 is put in the first row so that row number and kind differ, and the event must carry
    // the kind.
    states({{4, 0}, {1, 1}}, {});
    Raised raised({kAchievementOpen});
    press(achievementRow(0)->getBtn(3));
    ASSERT_EQ(raised.payloads.size(), 1u);
    EXPECT_EQ(raised.payloads[0].nParam1[0], 4);
    // Opening an achievement expects no answer from the server, so it must not take the waiting
    // place; otherwise the share press below would be ignored.
    EXPECT_EQ(shareLogic()->getPendingTag(), 0);
    press(achievementRow(1)->getBtn(2));
    EXPECT_TRUE(shareLogic()->getTips()->isVisible()) << "the share press still acts";
}

TEST_F(ShareInviteTest, InviteRowsStackFromTheTopOfFourOrMoreRowHeights) {
    connect();
    Events::EventInterface::ExecuteCallbackEvent(kInviteOpen);
    ASSERT_NE(inviteLogic(), nullptr);
    EXPECT_TRUE(invite()->isVisible());
    EXPECT_EQ(sent(51023).size(), 1u);
    EXPECT_EQ(inviteLogic()->getRows().size(), 6u);

    struct Case {
        int count;
        std::vector<float> ys;
        float container;
        float height;
    };
    // Rows are 108 high and sit 9 above their slot's lower edge. Three entries still reserve 4 *
    // 108 = 432, so the first row is at 432 - 108 + 9 = 333. Seven need 756, which puts the first
    // row at 657 and the container at 432 - 756 = -324.
    for (const Case& c : {Case{3, {333, 225, 117}, 0, 432}, Case{6, {549, 441, 333, 225, 117, 9}, -216, 648},
                          Case{7, {657}, -324, 756}}) {
        SCOPED_TRACE(c.count);
        std::vector<std::vector<int>> entries;
        for (int i = 0; i < c.count; ++i)
            entries.push_back({i + 1, 0, 3, 0});
        records(entries);
        // Runs over the listed heights and not over the count, so the case of seven checks only
        // its top row.
        for (std::size_t i = 0; i < c.ys.size(); ++i)
            EXPECT_FLOAT_EQ(inviteRow(static_cast<int>(i))->getPosition().y, c.ys[i]) << i;
        CustomScrollView* list = invite()->getScrollView();
        EXPECT_FLOAT_EQ(list->getContainer()->getPosition().y, c.container);
        EXPECT_FLOAT_EQ(list->getContentSize().height, c.height);
    }
    EXPECT_EQ(inviteLogic()->getRows().size(), 7u);
    // The tag of an invite row counts from 0, and the seventh row, made on demand, has to carry it
    // too.
    EXPECT_EQ(inviteRow(6)->getClaimBtn()->getTag(), 6);
}

TEST_F(ShareInviteTest, InviteButtonsFollowTheGoalAndAClaimAfterAnInviteHidesTheFirstClaim) {
    connect();
    Events::EventInterface::ExecuteCallbackEvent(kInviteOpen);
    ASSERT_NE(inviteLogic(), nullptr);
    // The four records cover the combinations: reached and claimable, not reached, reached but not
    // claimable, and claimable again in the last row, so that a claim can come from a row other
    // than the first.
    records({{1, 3, 3, 1}, {2, 1, 3, 0}, {3, 3, 3, 0}, {4, 3, 3, 1}});
    UIInviteFriendsList* first = inviteRow(0);
    EXPECT_FALSE(first->getInviteBtn()->isVisible());
    EXPECT_TRUE(first->getReachedMark()->isVisible());
    EXPECT_TRUE(first->getClaimBtn()->isVisible());
    EXPECT_EQ(first->getProgress()->getString(), "3/3");
    EXPECT_EQ(first->getText()->getString(), "Tell one friend");
    // Kind 1 has the reward "7101,2;7102,3"; here the pair 7101,2 is used, where the share window
    // shows 7102,3.
    EXPECT_EQ(first->getReward()->getString(), "Pelt x 2") << "the first pair of the reward";
    struct Case {
        int row;
        bool claimShown, claimEnabled, mark;
    };
    // Row 1 stands at 1 of 3, so its claim button shows but is disabled. Row 2 is at 3 of 3 with
    // flag 0 and loses the button but keeps the mark. The mark follows the progress, the button
    // also the flag.
    for (const Case& c :
         {Case{1, true, false, false}, Case{2, false, false, true}, Case{3, true, true, true}}) {
        SCOPED_TRACE(c.row);
        EXPECT_FALSE(inviteRow(c.row)->getInviteBtn()->isVisible());
        EXPECT_EQ(inviteRow(c.row)->getClaimBtn()->isVisible(), c.claimShown);
        EXPECT_EQ(inviteRow(c.row)->getClaimBtn()->isEnabled(), c.claimEnabled);
        EXPECT_EQ(inviteRow(c.row)->getReachedMark()->isVisible(), c.mark);
    }

    // The press remembers row index 3 but sends kind 4, the first byte of that row's record.
    press(inviteRow(3)->getClaimBtn());
    EXPECT_EQ(inviteLogic()->getRememberedRow(), 3);
    EXPECT_EQ(sent(51025), std::vector<std::string>{WireBytes().u8(4)});
    // The invite event arrives before the claim is answered. It sends its own message and sets the
    // remembered row back to 0.
    Events::EventInterface::ExecuteCallbackEvent(kInviteShared);
    EXPECT_EQ(sent(51027).size(), 1u);
    EXPECT_EQ(inviteLogic()->getRememberedRow(), 0);
    // The claim answer holds only a result, so it is applied to whichever row is remembered at
    // that moment. That is row 0 now, and row 3 keeps its button.
    receive(51026, WireBytes().u8(1));
    EXPECT_FALSE(inviteRow(0)->getClaimBtn()->isVisible());
    EXPECT_TRUE(inviteRow(3)->getClaimBtn()->isVisible());

    // A press on a row without a record sends nothing; a failed claim changes nothing.
    inviteRow(4)->getClaimBtn()->setVisible(true);
    press(inviteRow(4)->getClaimBtn());
    // sent() keeps the earlier requests, so the size of 1 is still the claim of row 3 from above.
    EXPECT_EQ(sent(51025).size(), 1u);
    press(inviteRow(3)->getClaimBtn());
    receive(51026, WireBytes().u8(0));
    EXPECT_TRUE(inviteRow(3)->getClaimBtn()->isVisible());
}
