// The team window over its stand-in layouts: the panel answer, the own-team
// slots and buttons, the pages and their lists, and the three questions
// answered as bytes.
#include <string>
#include <vector>

#include "TeamFixture.h"
#include "common/Event/EventInterface.h"
#include "common/utils/Language.h"
#include "data/player/NetPlayerData.h"
#include "engine/base/Value.h"
#include "manager/UIManager.h"
#include "manager/ui/uimain/Team/UITeam.h"
#include "manager/ui/uimain/Tips/UITips2.h"
#include "support/FrameStepper.h"

using namespace team_test;

namespace {

// Feeds team messages to the team window and checks what it shows and what it sends back. Player
// 100 is the client itself, so its place in a member list decides whether the window treats it as
// captain or plain member. Tests that compare requests connect first and keep the starting
// position, then pass it to sent(). Delayed work needs a push: the refresh waits for frame steps,
// and changes to the UI stack wait for an event tick.
constexpr engine::ControlEvent kUp = engine::kControlEventTouchUpInside;
constexpr int kOtherPlayers = 10214;

// Encodes one nearby player. The last byte of the common part is the team flag, and the team
// fields, "Wolves" among them, follow only when it is 1. A reader that ignored the flag would lose
// its place at the next record.
std::string playerRecord(int id, const std::string& name, bool teamed) {
    std::string out = int32(id) + text(name) + int16(20) + int8(1) + text("title") + int8(teamed ? 1 : 0);
    if (teamed)
        out += int32(0) + text("Wolves") + int8(0);
    return out;
}

class TeamWindowTest : public TeamTest {
protected:
    // A null node counts as not shown, so a positive check also proves that the node exists.
    bool shown(engine::Node* node) const { return node && node->isVisible(); }
    bool enabled(engine::Control* control) const { return control && control->isEnabled(); }
};

} // namespace

TEST_F(TeamWindowTest, NotInATeamOnlyCreateShowsAndTheSlotsAreEmpty) {
    // No team information was received before opening, which is what puts the window in its state
    // without a team.
    openPanel();
    ASSERT_NE(team().getUITeam(), nullptr);
    EXPECT_TRUE(team().IsUITeamVisible());
    EXPECT_TRUE(shown(window().getCreateButton()));
    EXPECT_FALSE(shown(window().getLeaveButton()));
    EXPECT_FALSE(shown(window().getAddButton()));
    EXPECT_FALSE(shown(window().getAppointButton()));
    EXPECT_FALSE(shown(window().getRemoveButton()));
    for (std::size_t i = 0; i < UITeam::kSlots; ++i) {
        EXPECT_FALSE(shown(window().getSlot(i).button)) << i;
        EXPECT_EQ(window().getSlot(i).name->getString(), "") << i;
    }
}

TEST_F(TeamWindowTest, MembersCaptainsAndTheirButtons) {
    // The client's player is second here, so it is a plain member: Add is visible but disabled.
    // Five members are sent to exercise the limit of four slots, which leaves "E" without one.
    receive(kTeamInformation, teamBody(9, "", {{300, "Lead"}, {100, "Me"}, {3, "C"}, {4, "D"}, {5, "E"}}));
    openPanel();
    EXPECT_TRUE(shown(window().getLeaveButton()));
    EXPECT_TRUE(shown(window().getAddButton()));
    EXPECT_FALSE(enabled(window().getAddButton()));
    EXPECT_FALSE(enabled(window().getAppointButton()));
    EXPECT_FALSE(enabled(window().getRemoveButton()));
    EXPECT_FALSE(shown(window().getChangeTextButton())) << "a plain member has no declaration button";
    EXPECT_FALSE(shown(window().getCreateButton()));
    EXPECT_EQ(window().getSlot(3).name->getString(), "D") << "a list of five shows its first four";
    EXPECT_EQ(window().getSlot(1).position->getString(), " 0,0") << "no coordinates yet";
    EXPECT_TRUE(shown(window().getSlot(0).captainMark));
    EXPECT_FALSE(shown(window().getSlot(1).captainMark));

    // Names player 100 as the new captain. The open window has to follow at once: the mark moves
    // from slot 0 to slot 1 and the captain's buttons become usable without reopening.
    receive(10224, int32(100));
    EXPECT_FALSE(shown(window().getSlot(0).captainMark));
    EXPECT_TRUE(shown(window().getSlot(1).captainMark));
    EXPECT_TRUE(enabled(window().getAddButton()));
    EXPECT_TRUE(enabled(window().getAppointButton()));
    EXPECT_TRUE(enabled(window().getRemoveButton()));
    EXPECT_TRUE(shown(window().getChangeTextButton()));
}

TEST_F(TeamWindowTest, PagesAskAgainAndTheCurrentTabDoesNothing) {
    const std::size_t from = connect();
    openPanel();
    EXPECT_EQ(team().getCurrentSubLayer(), kTeamSubMyTeam);
    // My Team is already the current page, so this press must change nothing. Of the six presses,
    // only the two that enter Other Team and the one that enters Other Player send a request.
    team().onClickButtonCallBack_MyTeamBtn(nullptr, kUp);
    team().onClickButtonCallBack_OtherTeamBtn(nullptr, kUp);
    team().onClickButtonCallBack_MyTeamBtn(nullptr, kUp);
    team().onClickButtonCallBack_OtherTeamBtn(nullptr, kUp);
    team().onClickButtonCallBack_OtherTeamBtn(nullptr, kUp);
    team().onClickButtonCallBack_OtherPlayerBtn(nullptr, kUp);
    // Two requests for three presses on Other Team: the third press came while that page was
    // already showing.
    EXPECT_EQ(sent(10215, from), (std::vector<std::string>{int16(0), int16(0)}));
    EXPECT_EQ(sent(10213, from), (std::vector<std::string>{int16(0) + text("")}));
    EXPECT_FALSE(shown(window().getPage(kTeamSubOtherTeam)));
    EXPECT_TRUE(shown(window().getPage(kTeamSubOtherPlayer)));
    // The button of the current page is disabled, the visible side of the rule that pressing the
    // current tab does nothing.
    EXPECT_FALSE(enabled(window().getPageButton(kTeamSubOtherPlayer)));
}

TEST_F(TeamWindowTest, NearbyPlayersShowTheirTeamOrTheNoTeamTextAndTheHeart) {
    // Set before the answer arrives, because the rows are built from it and the heart marks the
    // player whose id equals the spouse id, here 8.
    DataManager::getInstance()->m_pNetPlayerData->m_nSpouseID = 8;
    openPanel();
    team().onClickButtonCallBack_OtherPlayerBtn(nullptr, kUp);
    receive(kOtherPlayers,
            int16(0) + int16(0) + int8(2) + playerRecord(7, "Alone", false) + playerRecord(8, "Wife", true));
    engine::Node* container = window().getOtherPlayerList()->getContainer();
    ASSERT_EQ(container->getChildrenCount(), 2u);
    auto* first = dynamic_cast<UITeamOther02*>(container->getChildAt(0));
    auto* second = dynamic_cast<UITeamOther02*>(container->getChildAt(1));
    ASSERT_TRUE(first && second);
    // Column 4 holds the team name. A player whose team flag is 0 gets the fixed text instead of
    // an empty cell.
    EXPECT_EQ(first->getColumn(4)->getString(), Language::GetText(TeamLogic::kNoTeamText));
    EXPECT_EQ(second->getColumn(4)->getString(), "Wolves");
    EXPECT_FALSE(first->getHeart()->isVisible());
    EXPECT_TRUE(second->getHeart()->isVisible());
    EXPECT_GT(first->getPosition().y, second->getPosition().y) << "rows run down from the top";

    // The row hands over its own player, so pressing the second row has to pick 8 and "Wife", not
    // the first entry.
    second->onClickButtonCallBack_UITeamOtherBtn2(second->getButton(), kUp);
    EXPECT_EQ(team().getSelectedPlayerID(), 8);
    EXPECT_EQ(team().getSelectedPlayerName(), "Wife");

    // The list is stacked while its page shows; the page's next answer stacks it again.
    Events::EventInterface::Tick(0);
    // It is the list's container that goes on the UI stack here, so the same node is looked up
    // before and after the page change.
    UIManager* stack = UIManager::getInstance();
    EXPECT_TRUE(stack->getUIArray()->containsObject(container));
    team().onClickButtonCallBack_MyTeamBtn(nullptr, kUp);
    Events::EventInterface::Tick(0);
    EXPECT_FALSE(stack->getUIArray()->containsObject(container)) << "a hidden page's list leaves the stack";
}

TEST_F(TeamWindowTest, RefreshWaitsAFifthOfASecondAndApplyNeedsATeam) {
    const std::size_t from = connect();
    openPanel();
    team().onClickButtonCallBack_OtherTeamBtn(nullptr, kUp);
    // Entering the page has already sent a request, so the refresh is measured against this count
    // and not against zero.
    const std::size_t asked = sent(10215, from).size();
    team().onClickButtonCallBack_TeamRefreshBtn(nullptr, kUp);
    // After 0.1 seconds nothing may have gone out. The next step brings the total to 0.25, past
    // the 0.2 second wait, and exactly one request follows.
    frames.step(0.1f);
    EXPECT_EQ(sent(10215, from).size(), asked);
    frames.step(0.15f);
    EXPECT_EQ(sent(10215, from).size(), asked + 1);

    // No row was pressed, so there is no team id to apply to and no request may leave.
    team().onClickButtonCallBack_TeamApplicationBtn(nullptr, kUp);
    EXPECT_TRUE(sent(10187, from).empty()) << "no team picked";
}

TEST_F(TeamWindowTest, TheDeclarationTakesTwelveCharacters) {
    openPanel();
    CustomEditBox* box = window().getEditBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getMaxLength(), 12);
}

TEST_F(TeamWindowTest, QuestionsAnswerWithTheRightIds) {
    const std::size_t from = connect();
    receive(kTeamInformation, teamBody(9, "", {{300, "Lead"}, {100, "Me"}}));
    // The first button accepts and returns the inviter's id, giving 1 and 55. The second refuses,
    // and its answer carries id 0 instead of the 56 that was asked about.
    receive(10184, int32(55) + text("Inviter") + int16(0));
    UITips2::getShared()->onClickButtonCallBack_Tips2Btn1(nullptr, kUp);
    receive(10184, int32(56) + text("Other") + int16(0));
    UITips2::getShared()->onClickButtonCallBack_Tips2Btn2(nullptr, kUp);
    EXPECT_EQ(sent(10185, from), (std::vector<std::string>{int8(1) + int32(55), int8(0) + int32(0)}));

    // The question has to show both the applicant's name and the number 33 from the message, and
    // accepting returns the applicant's id 77.
    receive(10190, int32(77) + text("Applicant") + int16(33));
    const std::string question = UITips2::getShared()->getLabel()->getString();
    EXPECT_NE(question.find("Applicant"), std::string::npos);
    EXPECT_NE(question.find("33"), std::string::npos);
    UITips2::getShared()->onClickButtonCallBack_Tips2Btn1(nullptr, kUp);
    EXPECT_EQ(sent(10191, from), (std::vector<std::string>{int8(1) + int32(77)}));

    // This message carries id 0, yet accepting answers with 300, the captain from the team
    // information received above. The answer therefore depends on that list having arrived first.
    // Refusing again sends 0 and 0.
    receive(10204, int32(0) + text(""));
    UITips2::getShared()->onClickButtonCallBack_Tips2Btn1(nullptr, kUp);
    receive(10204, int32(0) + text(""));
    UITips2::getShared()->onClickButtonCallBack_Tips2Btn2(nullptr, kUp);
    EXPECT_EQ(sent(10205, from), (std::vector<std::string>{int8(1) + int32(300), int8(0) + int32(0)}));
}

TEST_F(TeamWindowTest, TeamColumnsAreCutAtACharacterBoundary) {
    openPanel();
    team().onClickButtonCallBack_OtherTeamBtn(nullptr, kUp);
    // One character stored as three UTF-8 bytes. After 62 letters the text is 65 bytes long, so a
    // cut after byte 63 or 64 would leave a broken character, and the column has to fall back to
    // the 62 letters.
    const std::string wide = "\xE6\x97\xA5";
    const std::string second = std::string(62, 'a') + wide;
    // The record's order differs from the columns: the team name comes last in the bytes but fills
    // column 0, while the leader, the 3 and the 35 fill columns 1 to 3.
    receive(10216, int16(0) + int16(0) + int8(1) + int32(41) + int32(0) + text("Lead") + int16(35) + int8(3) +
                       int8(0) + text(second));
    engine::Node* container = window().getOtherTeamList()->getContainer();
    ASSERT_EQ(container->getChildrenCount(), 1u);
    auto* row = dynamic_cast<UITeamOther01*>(container->getChildAt(0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getColumn(0)->getString(), std::string(62, 'a')) << "not inside the last character";
    EXPECT_EQ(row->getColumn(1)->getString(), "Lead");
    EXPECT_EQ(row->getColumn(2)->getString(), "3");
    EXPECT_EQ(row->getColumn(3)->getString(), "35");

    // The id picked is the record's first number, 41, and not the 0 that follows it.
    row->onClickButtonCallBack_UITeamOtherBtn1(row->getButton(), kUp);
    EXPECT_EQ(team().getSelectedTeamID(), 41) << "the team row reaches its own operation";
}
