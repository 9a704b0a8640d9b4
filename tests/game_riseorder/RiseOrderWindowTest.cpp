// The rise-order window over rows that the replies bring: what a chapter page
// shows, choosing the step to open on, the chapter arrows and the request of
// a chapter the client lacks, and the step and chapter rewards.
#include <gtest/gtest.h>

#include "RiseOrderFixture.h"
#include "game_map/WorldFixture.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/badges/Badges.h"
#include "support/RaisedEvents.h"

using namespace riseorder_test;

namespace {

// Puts several chapters into one reply, in the order given, since one reply may bring rows of more
// than one chapter.
std::vector<Row> joined(std::vector<std::vector<Row>> chapters) {
    std::vector<Row> rows;
    for (const std::vector<Row>& chapter : chapters)
        rows.insert(rows.end(), chapter.begin(), chapter.end());
    return rows;
}

// Steps of one chapter with the given states, and its reward row.
std::vector<Row> steps(int chapter, std::vector<int> states, int rewardState = 0) {
    // Ids follow from the chapter and the place: chapter 2 with three states gives rows 201, 202
    // and 203, then the reward row 299. The reward row is of kind 2 and comes last, so a test can
    // change it through rows.back().
    std::vector<Row> rows;
    for (std::size_t n = 0; n < states.size(); ++n)
        rows.push_back({chapter * 100 + static_cast<int>(n) + 1, chapter, states[n]});
    rows.push_back({chapter * 100 + 99, chapter, rewardState, 2, "Chapter reward", "5001*3"});
    return rows;
}

class RiseOrderWindowTest : public RiseOrderTest {
protected:
    // Calls the handler of the entry's own button directly, so a press reaches the window even
    // when the button is disabled. Entries count from 0 while the handlers' names count from 01.
    void press(int chapter, int entry) {
        UIRiseOrder& shown = page(chapter);
        engine::Ref* button = shown.getButton(entry);
        switch (entry) {
        case 0:
            shown.onClickButtonCallBack_UIRiseOrderButton01(button, 0);
            break;
        case 1:
            shown.onClickButtonCallBack_UIRiseOrderButton02(button, 0);
            break;
        case 2:
            shown.onClickButtonCallBack_UIRiseOrderButton03(button, 0);
            break;
        case 3:
            shown.onClickButtonCallBack_UIRiseOrderButton04(button, 0);
            break;
        default:
            shown.onClickButtonCallBack_UIRiseOrderButton05(button, 0);
            break;
        }
    }
    // Arrow 1 leads to the chapter before, arrow 2 to the one after.
    void arrow(int which) {
        if (which == 1)
            mainPage().onClickButtonCallBack_UIRiseOrderMainArrowBtn1(nullptr, 0);
        else
            mainPage().onClickButtonCallBack_UIRiseOrderMainArrowBtn2(nullptr, 0);
    }
    std::string text(int index) const { return mainPage().getText(index)->getString(); }
    // An award reply names one row and its new state; the window has to redraw from that alone,
    // without the rows being sent again.
    void award(int id, int state) { receive(kAwardReply, WireBytes().i32(id).u8(state)); }
};

} // namespace

TEST_F(RiseOrderWindowTest, AChapterPageShowsFiveStepsByStateAndOpensOnTheClaimableOne) {
    // Chapter 1 gets a sixth step, row 106, one more than the page has entries for.
    receiveRows(joined({steps(1, {2, 2, 1, 0, 0, 0}), steps(2, {0, 0, 0})}));
    ASSERT_TRUE(mainPage().isVisible());
    EXPECT_EQ(logic().getChapter(), 1);
    // State 1 is the claimable one. The third state in the list is the first 1, so entry 2 and row
    // 103 are selected, past the two claimed steps.
    EXPECT_EQ(selectedEntry(), 2);
    EXPECT_EQ(logic().getSelectedRowId(), 103);

    UIRiseOrder& first = page(1);
    const struct {
        int entry;
        bool claimed;
        bool animated;
        const char* icon;
        // The table follows the states 2, 2, 1, 0, 0. State 2 shows the claimed mark and the
        // animation, state 1 the animation alone, and both the _B picture; state 0 shows the plain
        // picture and what the step needs. A null requirement means the label is hidden.
        const char* requirement;
    } cases[] = {{0, true, true, "UI_n_SXL_SC01_B.png", nullptr},
                 {1, true, true, "UI_n_SXL_SC02_B.png", nullptr},
                 {2, false, true, "UI_n_SXL_SC03_B.png", nullptr},
                 {3, false, false, "UI_n_SXL_SC04.png", "30 level needed"},
                 {4, false, false, "UI_n_SXL_SC05.png", "30 level needed"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(first.getTitle(c.entry)->getString(), "Step " + std::to_string(101 + c.entry));
        EXPECT_EQ(first.getButton(c.entry)->getTag(), 101 + c.entry);
        EXPECT_EQ(first.getClaimedMark(c.entry)->isVisible(), c.claimed);
        EXPECT_EQ(first.getStateSprite(c.entry)->isVisible(), c.animated);
        // A visible state sprite is not enough: the animation must hang on it as a tagged child,
        // and a step in state 0 must have none.
        EXPECT_EQ(first.getStateSprite(c.entry)->getChildByTag(UIRiseOrderLogic::kStateAnimationTag) !=
                      nullptr,
                  c.animated);
        EXPECT_TRUE(first.getIcon(c.entry)->isFrameDisplayed(frame(c.icon)));
        EXPECT_EQ(first.getRequirement(c.entry)->isVisible(), c.requirement != nullptr);
        if (c.requirement) {
            EXPECT_EQ(first.getRequirement(c.entry)->getString(), c.requirement);
        }
    }

    // The details of the selected step; numbers four to six come in reverse.
    EXPECT_EQ(text(0), "First 103");
    EXPECT_EQ(text(1), "Second 103");
    const char* numbers[] = {"1031", "1032", "1033", "1036", "1035", "1034"};
    for (int index = 0; index < UIRiseOrderMain::kNumbers; ++index)
        EXPECT_EQ(mainPage().getNumber(index)->getString(), numbers[index]) << index;
    EXPECT_TRUE(mainPage().getReceiveButton()->isEnabled());
    EXPECT_TRUE(mainPage().getTitle()->isFrameDisplayed(frame("UI_n_SXL_Title01.png")));
    // Chapter 1 has no chapter before it.
    EXPECT_FALSE(mainPage().getArrow(1)->isEnabled());
    EXPECT_TRUE(mainPage().getArrow(2)->isEnabled());

    // The next chapter, held: three steps, the other entries empty. Pressing
    // an empty entry takes the highlight and leaves the details.
    arrow(2);
    // The chapter number changes with the press, while the page is still scrolling; isChapterReady
    // turns true only when the scroll is over.
    EXPECT_EQ(logic().getChapter(), 2);
    EXPECT_FALSE(logic().isChapterReady());
    UIRiseOrder& second = page(2);
    EXPECT_EQ(second.getTitle(2)->getString(), "Step 203");
    for (int entry : {3, 4}) {
        EXPECT_EQ(second.getTitle(entry)->getString(), "");
        EXPECT_FALSE(second.getClaimedMark(entry)->isVisible());
    }
    EXPECT_EQ(text(0), "First 201");
    // Step 201 is in state 0, so there is nothing to receive.
    EXPECT_FALSE(mainPage().getReceiveButton()->isEnabled());
    press(2, 3);
    EXPECT_EQ(logic().getSelectedButton(), second.getButton(3));
    EXPECT_TRUE(second.getButton(3)->isHighlighted());
    EXPECT_FALSE(second.getButton(0)->isHighlighted());
    EXPECT_EQ(text(0), "First 201");

    // Presses during the scroll do nothing; its end lets the arrows work again.
    arrow(1);
    EXPECT_EQ(logic().getChapter(), 2);
    // The 0.6 seconds are run in frames of a sixtieth, long enough for the scroll to end.
    frames.advance(0.6, 1.0f / 60);
    EXPECT_TRUE(logic().isChapterReady());
    arrow(1);
    EXPECT_EQ(logic().getChapter(), 1);
}

TEST_F(RiseOrderWindowTest,
       AChapterTheClientLacksIsAskedForUnderTheSpinnerAndTheReplyOpensTheFirstClaimable) {
    // Takes the client's requests, so that the test can read which chapters were asked for.
    WalkServer server;
    receiveRows(steps(1, {2, 2, 1}));
    ASSERT_EQ(logic().getChapter(), 1);
    // Made after the first reply, so the counts start from the press of the arrow.
    Raised raised({UIRiseOrderLogic::kShowWaitEvent, UIRiseOrderLogic::kHideWaitEvent});

    arrow(2);
    EXPECT_EQ(raised.counts[173], 1);
    frames.advance(0.5, 1.0f / 60);
    // The request does not leave with the press: none is out after 0.5 seconds, and exactly one
    // after 1.1. Its body is one byte, the chapter number.
    EXPECT_TRUE(server.bodies(kChapterRequest).empty());
    frames.advance(0.6, 1.0f / 60);
    EXPECT_EQ(server.bodies(kChapterRequest), std::vector<std::string>{std::string(1, '\x02')});

    receiveRows(steps(2, {0, 0}));
    // Chapter 2 was asked for but has no claimable step, so the window goes back to chapter 1,
    // where row 103 still waits in entry 2.
    EXPECT_EQ(logic().getChapter(), 1);
    EXPECT_EQ(selectedEntry(), 2);
    EXPECT_EQ(raised.counts[174], 1);
    // The reply has ended the wait for good: another 21 seconds bring no second hide event.
    frames.advance(21.0, 0.1f);
    EXPECT_EQ(raised.counts[174], 1);
}

TEST_F(RiseOrderWindowTest, WithNothingClaimableTheWindowChoosesByTheStepsCounted) {
    // An award that leaves nothing claimable keeps the chapter and the step.
    receiveRows(steps(1, {2, 2, 1, 2, 2}));
    // Moves the selection off the claimable step, so the award of 103 can be seen to leave the
    // selection on 104.
    press(1, 3);
    ASSERT_EQ(logic().getSelectedRowId(), 104);
    award(103, 2);
    EXPECT_EQ(logic().getChapter(), 1);
    EXPECT_EQ(selectedEntry(), 3);
    EXPECT_TRUE(page(1).getClaimedMark(2)->isVisible());
    EXPECT_FALSE(mainPage().getReceiveButton()->isEnabled());
    // Releases the window, so that the next reply opens it afresh.
    logic().releaseUI();

    // A selected entry without a step carries no entry number: entry 0.
    receiveRows(joined({steps(2, {1, 2}), steps(3, {2, 2, 2, 2, 2})}));
    ASSERT_EQ(logic().getChapter(), 2);
    // Chapter 2 has only steps 201 and 202, so entry 3 is empty; the award of 201 then takes away
    // the last claimable step.
    press(2, 3);
    award(201, 2);
    EXPECT_EQ(logic().getChapter(), 2);
    EXPECT_EQ(selectedEntry(), 0);
}

TEST_F(RiseOrderWindowTest, AFirstReplyWithNothingClaimableOpensByTheLastChapterWithRows) {
    // Five steps or more in the last chapter with rows: chapter 1, entry 0.
    receiveRows(joined({steps(1, {0, 0}), steps(3, {2, 2, 2, 2, 2})}));
    EXPECT_EQ(logic().getChapter(), 1);
    EXPECT_EQ(selectedEntry(), 0);
    logic().releaseUI();

    // Fewer: chapter 11 on the entry after its last counted step; there the
    // second arrow is off and reached steps keep the layout's icon.
    engine::SpriteFrame* layoutIcon = logic().getMainPage()->getChapterPage(11)->getIcon(0)->displayFrame();
    receiveRows(joined({steps(1, {0, 0}), steps(11, {2, 2, 2})}));
    EXPECT_EQ(logic().getChapter(), 11);
    // Three steps in state 2 fill entries 0 to 2, so the window opens on entry 3, which holds no
    // step.
    EXPECT_EQ(selectedEntry(), 3);
    EXPECT_TRUE(mainPage().getArrow(1)->isEnabled());
    EXPECT_FALSE(mainPage().getArrow(2)->isEnabled());
    EXPECT_EQ(page(11).getIcon(0)->displayFrame(), layoutIcon);
    EXPECT_TRUE(page(11).getStateSprite(0)->isVisible());
}

TEST_F(RiseOrderWindowTest, TheChapterRewardFollowsItsRowInTheButtonAndThePopup) {
    WalkServer server;
    // Step 101 can be claimed while the reward row 199 cannot yet, which shows that the two
    // buttons follow different rows.
    receiveRows(steps(1, {1}, 0));
    CustomControlButton* reward = mainPage().getRewardButton();
    UIRiseOrderTips& popup = *logic().getTipsPopup();
    EXPECT_TRUE(reward->isVisible());
    EXPECT_FALSE(reward->isEnabled());
    // The handler is called although the button is off: the popup opens all the same, with its own
    // claim button off.
    mainPage().onClickButtonCallBack_UIRiseOrderMainRewardBtn(nullptr, 0);
    EXPECT_TRUE(popup.isVisible());
    EXPECT_FALSE(popup.getClaimButton()->isEnabled());
    EXPECT_EQ(popup.getText(0)->getString(), "Reward 199");
    EXPECT_EQ(popup.getText(1)->getString(), "Second 199");
    // The reward text "5001*3" gives the count after the star.
    EXPECT_EQ(popup.getItem()->m_nItemNum, 3);

    // State 1 on row 199 turns on the reward button at once, and the popup's claim button when it
    // is opened again.
    award(199, 1);
    EXPECT_TRUE(reward->isVisible());
    EXPECT_TRUE(reward->isEnabled());
    mainPage().onClickButtonCallBack_UIRiseOrderMainRewardBtn(nullptr, 0);
    EXPECT_TRUE(popup.getClaimButton()->isEnabled());
    popup.onClickButtonCallBack_UIRiseOrderTipsBtn1(nullptr, 0);
    EXPECT_FALSE(popup.isVisible());
    mainPage().onClickButtonCallBack_UIRiseOrderMainReceiveBtn(nullptr, 0);
    // Each claim sends the id of its row: first the popup's reward row, then the selected step, in
    // the order of the presses.
    EXPECT_EQ(server.bodies(kAwardRequest), (std::vector<std::string>{Peer::int32(199), Peer::int32(101)}));

    award(199, 2);
    EXPECT_FALSE(reward->isVisible());
    logic().releaseUI();

    // A reward without a count shows the item with 0; a chapter without a
    // reward row has no reward button.
    std::vector<Row> rows = steps(1, {1});
    // Changes the reward row, which steps puts last, to a text without a star and a count.
    rows.back().reward = "5001";
    receiveRows(joined({rows, {{201, 2, 0}}}));
    logic().InitUIRiseOrderTips();
    UIItemActionClick* item = logic().getTipsPopup()->getItem();
    EXPECT_EQ(item->m_nItemNum, 0);
    // Sets the chapter and draws it directly, without the arrows and their scroll. Chapter 2 has
    // only row 201, of kind 0, so no row there can feed the reward button.
    logic().setSelectChapter(2);
    logic().InitUIRiseOrder(0, true);
    EXPECT_FALSE(mainPage().getRewardButton()->isVisible());
}

// Four presses meet four situations: no reach reply yet, chapter 4 with the number 0, chapter 12,
// which lies beyond the eleven chapters, and chapter 4 with the number 3. Only the last is usable,
// so the requests are 1, 1, 1 and 4.
TEST_F(RiseOrderWindowTest, TheHudButtonAsksChapterOneWithoutAUsableReachRow) {
    WalkServer server;
    hud().onClickButtonCallBack_UIRiseOrderBtn01(nullptr, 0);
    receive(kReachReply, WireBytes().u8(0).u8(4).i32(0));
    hud().onClickButtonCallBack_UIRiseOrderBtn01(nullptr, 0);
    receive(kReachReply, WireBytes().u8(0).u8(12).i32(3));
    hud().onClickButtonCallBack_UIRiseOrderBtn01(nullptr, 0);
    receive(kReachReply, WireBytes().u8(0).u8(4).i32(3));
    hud().onClickButtonCallBack_UIRiseOrderBtn01(nullptr, 0);
    const std::string one(1, '\x01');
    EXPECT_EQ(server.bodies(kChapterRequest),
              (std::vector<std::string>{one, one, one, std::string(1, '\x04')}));
}

TEST_F(RiseOrderWindowTest, ClosingReleasesBothWindowsAndTheRows) {
    receiveRows(steps(1, {1}));
    // Closing drops the rows but keeps the objects: the logic still answers, and its main page
    // exists, only hidden.
    hud().releaseHelperLogics();
    EXPECT_EQ(logic().getChapter(), 1);
    EXPECT_FALSE(DataManager::getInstance()->IsRiseOrderDataChapter(1));
    ASSERT_NE(logic().getMainPage(), nullptr);
    EXPECT_FALSE(logic().getMainPage()->isVisible());
}
