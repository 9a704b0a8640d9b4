// The team window's member popup and its add-member search over the
// stand-in layouts and a loopback game server; the same search answer also
// feeds the contact lists' search.
#include <string>
#include <vector>

#include "TeamFixture.h"
#include "common/Event/EventInterface.h"
#include "manager/UIManager.h"
#include "manager/ui/uimain/Team/UITeam.h"
#include "manager/ui/uimain/Team/UITeamPopup.h"
#include "manager/ui/uimain/Team/UITeamSearchPlayer.h"
#include "manager/ui/uimain/social/UISearchPlayer.h"
#include "manager/ui/uimain/social/UISocialLogic.h"

using namespace team_test;

namespace {

// Drives the team window with hand-built server answers and simulated button presses, then
// compares the frames that reached the loopback peer with the expected bytes. The first test walks
// the search window through its pages, the second sends one answer to two listeners, and the last
// presses the buttons of the member popup from a table. Changes to the UI stack run with the
// frame's events, so a tick has to come between showing the popup and expecting it on the stack.
constexpr engine::ControlEvent kUp = engine::kControlEventTouchUpInside;
constexpr int kSearch = 10301;
constexpr int kFound = 10302;

void press(engine::Control* button) {
    ASSERT_NE(button, nullptr);
    button->sendActionsForControlEvents(kUp);
}

// Builds a search answer: a 16-bit zero, an 8-bit row count, then an id, a name made from that id,
// a 16-bit 20 and an 8-bit 1 for each row. foundBody(5, 40) yields ids 40 to 44 named P40 to P44.
std::string foundBody(int count, int first = 1) {
    std::string body = int16(0) + int8(count);
    for (int i = 0; i < count; ++i)
        body += int32(first + i) + text("P" + std::to_string(first + i)) + int16(20) + int8(1);
    return body;
}

class TeamSearchTest : public TeamTest {
protected:
    // The captain's own-team page with the search window open.
    UITeamSearchPlayer* openSearch() {
        // Player 100 is the client's own player. Listed first, it counts as captain, and the Add
        // button pressed below is enabled for captains only.
        receive(kTeamInformation, teamBody(9, "", {{100, "Me"}, {3, "C"}}));
        openPanel();
        press(window().getAddButton());
        return team().getSearchWindow();
    }
    std::size_t rows() const {
        // Without a search window the count is 0, the same as for an empty list, so the tests
        // assert that the window exists before they trust a zero.
        UITeamSearchPlayer* search = team().getSearchWindow();
        return search ? search->getScroll()->getContainer()->getChildrenCount() : 0;
    }
    bool enabled(engine::Control* button) const { return button && button->isEnabled(); }
    static bool stacked(const engine::Node* window) {
        return UIManager::getInstance()->getUIArray()->containsObject(window);
    }
};

} // namespace

TEST_F(TeamSearchTest, SearchPagesSelectsAndInvitesOnlyASelection) {
    // The position is taken before the window opens, so the page 1 request that opening sends is
    // part of the frames compared at the end.
    const std::size_t from = connect();
    UITeamSearchPlayer* search = openSearch();
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->getParent(), window().getMyTeamLayer());
    EXPECT_TRUE(search->isVisible());

    receive(kFound, foundBody(5, 40));
    EXPECT_EQ(rows(), 5u);
    EXPECT_TRUE(enabled(search->getDownBtn()));
    EXPECT_FALSE(enabled(search->getUpBtn())) << "page 1";
    EXPECT_EQ(team().getSearchSelectID(), 40) << "the first row is selected at once";
    auto* third = dynamic_cast<UIScrollTeamSearchPlayer*>(search->getScroll()->getContainer()->getChildAt(2));
    ASSERT_NE(third, nullptr);
    // The rows carry ids 40 to 44, so child 2 is player 42, and pressing it moves the selection
    // away from the automatic 40.
    press(third->getButton());
    EXPECT_EQ(team().getSearchSelectID(), 42);
    EXPECT_EQ(third->getNameLabel()->getColor(), engine::Colour3B(0, 255, 0));
    press(search->getAddBtn());
    press(search->getCheckBtn());

    // The text goes in before the page turn, so the page 2 request carries "Ann", while the
    // request sent on opening had an empty name.
    search->getInputBox()->setText("Ann");
    press(search->getDownBtn());
    receive(kFound, foundBody(0));
    EXPECT_EQ(rows(), 0u);
    EXPECT_FALSE(enabled(search->getDownBtn()));
    EXPECT_TRUE(enabled(search->getUpBtn())) << "an empty page 2 can step back";
    EXPECT_EQ(team().getSearchSelectID(), 0);
    // Add stays enabled with nothing selected, so it is the selection id of 0 that has to stop the
    // two presses below from sending anything.
    EXPECT_TRUE(enabled(search->getAddBtn()));
    press(search->getAddBtn());
    press(search->getCheckBtn());
    // The first press goes from page 2 to page 1. The second asks for page 1 again, never page 0,
    // which is why the expected list ends with two equal requests.
    press(search->getUpBtn());
    press(search->getUpBtn());

    press(search->getCloseBtn());
    EXPECT_EQ(team().getSearchWindow(), nullptr);
    EXPECT_EQ(search->getParent(), nullptr);
    EXPECT_EQ(team().getSearchPage(), 1);
    const std::string page1 = int16(1) + text("") + int8(2);
    // Four requests in order: opening, Down, Up and Up. The two answers fed in between cause no
    // request of their own.
    EXPECT_EQ(sent(kSearch, from),
              (std::vector<std::string>{page1, int16(2) + text("Ann") + int8(2),
                                        int16(1) + text("Ann") + int8(2), int16(1) + text("Ann") + int8(2)}));
    // Add and Check were each pressed twice, but only the presses made while 42 was selected left
    // a frame.
    EXPECT_EQ(sent(10181, from), (std::vector<std::string>{int8(0) + int32(42)}));
    EXPECT_EQ(sent(20107, from), (std::vector<std::string>{int32(42)}));
}

TEST_F(TeamSearchTest, OneAnswerFeedsBothSearchesAndTheHiddenTeamWindowIgnoresIt) {
    UITeamSearchPlayer* search = openSearch();
    ASSERT_NE(search, nullptr);
    // The contact search needs its own layouts, and they have to be on disk before its window is
    // built.
    for (const char* name : {"Social/UISearchPlayer", "Social/UIScrollSearchPlayer"})
        testsupport::writeStandinLayout(temp, name);
    auto* social = dynamic_cast<UISocialLogic*>(hud->getUILogic(UISocialLogic::UILOGIC_SLOT));
    ASSERT_NE(social, nullptr);
    social->changeSocialSearchVisible(true);
    ASSERT_NE(social->getUISearchPlayer(), nullptr);

    receive(kFound, foundBody(3));
    EXPECT_EQ(rows(), 3u);
    EXPECT_EQ(social->getUISearchPlayer()->getScroll()->getContainer()->getChildrenCount(), 3u);

    // From here on only the contact search may take an answer. The new answer has two rows against
    // the earlier three, so the two counts tell which list was rebuilt.
    window().setIsClickAndVisible(false, true);
    receive(kFound, foundBody(2));
    EXPECT_EQ(rows(), 3u) << "the hidden team window keeps its page";
    EXPECT_EQ(social->getUISearchPlayer()->getScroll()->getContainer()->getChildrenCount(), 2u);
    social->changeSocialSearchVisible(false);
}

TEST_F(TeamSearchTest, PopupButtonsActOnThePickedPlayerAndHideAsTheirRowSays) {
    const std::size_t from = connect();
    // Records raises of event 389 over the whole table, so the check after the loop also proves
    // that no button but chat raises it.
    items_test::Heard heard({389});
    openPanel();
    UITeamPopup* popup = team().getTeamPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->isVisible());
    Events::EventInterface::Tick(0);
    EXPECT_FALSE(stacked(popup)) << "the popup is stacked only while it shows";
    EXPECT_NE(popup->onResolveCCBCCControlSelector(popup, "onClickTeamPopupBigClose btn:"), nullptr);
    team().onClickButtonCallBack_OtherPlayerBtn(nullptr, kUp);
    // The closing zero says the player has no team, so no team fields follow it in the record.
    const std::string player = int32(8) + text("Wife") + int16(20) + int8(1) + text("title") + int8(0);
    const std::string id = int32(8);
    // One row per popup button. A message of 0 means that no particular frame is checked;
    // otherwise exactly one frame with that id and body has to be sent. The view button comes last
    // because it also hides the team window, and the loop never opens that window again.
    const struct {
        const char* button;
        int message;
        std::string body;
        bool hides;
        bool hidesTeam;
    } cases[] = {
        {"TeamPopupBigClose", 0, "", true, false},
        {"TeamPopupChatbtn", 0, "", true, false},
        {"TeamPopupInvitebtn", 51043, id, true, false},
        {"TeamPopupStallsbtn", 13011, id, false, false},
        {"TeamPopupfriendbtn", 10303, id, true, false},
        {"TeamPopupflowerbtn", 0, "", false, false},
        {"TeamPopupTransactionbtn", 10821, id, true, false},
        {"TeamPopupPracticebtn", 50509, int8(1) + id, true, false},
        {"TeamPopupbtn", 10181, int8(0) + id, true, false},
        {"TeamPopupPulltheblackbtn", 10353, id, true, false},
        {"TeamPopupMarrybtn", 52213, id + int8(1), true, false},
        {"TeamPopupviewbtn", 20107, id, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Counting from here for each row keeps frames sent by earlier buttons out of the
        // comparison.
        const std::size_t before = peer.frames().size();
        receive(10214, int16(0) + int16(0) + int8(1) + player);
        auto* row =
            dynamic_cast<UITeamOther02*>(window().getOtherPlayerList()->getContainer()->getChildAt(0));
        ASSERT_NE(row, nullptr);
        // Pressing the row's button picks player 8 and shows the popup, which has to happen again
        // for each case because most buttons hide it.
        row->onClickButtonCallBack_UITeamOtherBtn2(row->getButton(), kUp);
        ASSERT_TRUE(popup->isVisible());
        // The stacking runs with the frame's events.
        Events::EventInterface::Tick(0);
        EXPECT_TRUE(stacked(popup));
        press(popup->getButton(c.button));
        EXPECT_EQ(popup->isVisible(), !c.hides);
        EXPECT_EQ(stacked(popup), !c.hides) << "a hidden popup leaves the UI stack";
        EXPECT_EQ(team().IsUITeamVisible(), !c.hidesTeam);
        if (c.message) {
            EXPECT_EQ(sent(c.message, before), (std::vector<std::string>{c.body}));
        }
    }
    ASSERT_EQ(heard.raises.size(), 1u) << "chat asks for a private talk";
    EXPECT_EQ(heard.raises[0].b, 8);
    (void)from;
}
