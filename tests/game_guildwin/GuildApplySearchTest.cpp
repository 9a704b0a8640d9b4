// The officer's answers to join applications and the player search over the
// HUD and a loopback game server: the application list's rows and its one
// answer for all, the single application from the tip, and the search's
// pages, selection and invitation.
#include <string>
#include <vector>

#include "GuildWindowFixture.h"
#include "common/utils/LanguageEx.h"
#include "manager/ui/uimain/faction/UIFactionApplyList.h"
#include "manager/ui/uimain/faction/UIFactionApplyValidate.h"
#include "manager/ui/uimain/faction/UIFactionSearchPlayer.h"

using namespace guildwin;
using testsupport::WireBytes;

namespace {

// These four are message numbers for server.bodies; the event numbers come from the logic classes.
constexpr int kApplyValidate = 51041;
constexpr int kInvite = 51043;
constexpr int kSearch = 51047;
constexpr int kPlayerAttribute = 20107;

// The body of one answer: the applicant's 32-bit id, then one byte that is 1 to accept and 0 to
// refuse. A refusal is thus a message of its own and not a missing one.
std::string answer(int playerId, bool accept) {
    return WireBytes().i32(playerId).u8(accept ? 1 : 0);
}
// The name comes first, then the page as 16 bits. Pages count from 1, so a new search is
// search(name, 1).
std::string search(const std::string& name, int page) {
    return WireBytes().text(name).i16(page);
}
std::string id(int value) {
    return WireBytes().i32(value);
}

class GuildApplySearchTest : public GuildWindowTest {
protected:
    // The UIScroll layouts belong to the rows and the others to the windows; list and search need
    // both kinds to show anything.
    void SetUp() override {
        GuildWindowTest::SetUp();
        for (const char* name : {"Faction/UIFactionApplyList", "Faction/UIScrollFactionApplyList",
                                 "Faction/UIFactionApplyValidate", "Faction/UIFactionSearchPlayer",
                                 "Faction/UIScrollFactionSearchPlayer"})
            testsupport::writeStandinLayout(temp, name);
    }

    // ---- the application list ----
    static UIFactionApplyList* listView() {
        return open<UIFactionApplyList>(UIFactionApplyListLogic::kWindowID);
    }
    UIFactionApplyListLogic& applyList() const {
        return logic<UIFactionApplyListLogic>(UIFactionApplyListLogic::UILOGIC_SLOT);
    }
    // Event 141 as the list message's handler raises it; the ids given.
    static void pushList(const std::vector<int>& ids) {
        // The entries are written by index into an array that already exists, so m_nCount alone
        // says how many of them count.
        FactionApplyJoinPlayerList list;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            FactionApplyJoinPlayer& entry = list.m_arrList[i];
            entry.m_nPlayerID = ids[i];
            entry.m_strPlayerName = "Asker" + std::to_string(ids[i]);
            // Derived from the id, so that a label proves which entry its row shows: id 7 gives
            // 1007.
            entry.m_nShentong = 1000 + ids[i];
            entry.m_nHeadID = 1;
        }
        list.m_nCount = static_cast<int16_t>(ids.size());
        // The event points to a local list. The logic must copy it while the event is handled, and
        // getList() is read later from that copy.
        Events::EVENTPARAM param(&list);
        raise(UIFactionApplyListLogic::kListEvent, &param);
    }
    // Rows come in child order, which the tests take as the order of the applications. The
    // pointers belong to the list as it stands now; after another pushList they have to be fetched
    // again.
    static std::vector<UIScrollFactionApplyList*> rows() {
        std::vector<UIScrollFactionApplyList*> out;
        for (engine::Ref* child : listView()->getScroll()->getContainer()->getChildren()->data())
            out.push_back(dynamic_cast<UIScrollFactionApplyList*>(child));
        return out;
    }

    // ---- the single application ----
    static UIFactionApplyValidate* validateView() {
        return open<UIFactionApplyValidate>(UIFactionApplyValidateLogic::kWindowID);
    }
    UIFactionApplyValidateLogic& validate() const {
        return logic<UIFactionApplyValidateLogic>(UIFactionApplyValidateLogic::UILOGIC_SLOT);
    }
    // Event 98 as the HUD's application tip raises it.
    static void openApplication(int playerId) {
        // Slot 1 holds a pointer to a std::string, where the search answer below passes a char
        // pointer. Slots 2, 3 and 5 come back in the level, job and Shentong labels; slot 4 is not
        // checked by these tests.
        Events::EVENTPARAM param;
        std::string name = "Mira";
        param.nParam1[0] = playerId;
        param.pParam[1] = &name;
        param.nParam1[2] = 37;
        param.nParam1[3] = 2;
        param.nParam1[4] = 1;
        param.nParam1[5] = 4321;
        raise(UIFactionApplyValidateLogic::kOpenEvent, &param);
    }

    // ---- the search ----
    static UIFactionSearchPlayer* searchView() {
        return open<UIFactionSearchPlayer>(UIFactionSearchPlayerLogic::kWindowID);
    }
    UIFactionSearchPlayerLogic& searcher() const {
        return logic<UIFactionSearchPlayerLogic>(UIFactionSearchPlayerLogic::UILOGIC_SLOT);
    }
    // Event 108 as the search answer's handler raises it: `count` players of the page.
    static void answerPage(const char* name, int page, int count) {
        FactionSearchPlayerList players;
        for (int i = 0; i < count; ++i) {
            FactionSearchPlayer player;
            // The id tells page and place: the second player of page 2 is 2 * 100 + 1 = 201, with
            // level 10 + 1 = 11.
            player.m_nPlayerID = page * 100 + i;
            player.m_strPlayerName = "Found" + std::to_string(page * 100 + i);
            player.m_nPlayerLv = static_cast<int16_t>(10 + i);
            player.m_nJob = 1;
            players.m_vecList.push_back(player);
        }
        players.m_nCount = static_cast<uint8_t>(count);
        Events::EVENTPARAM param(&players);
        // The name may be null, which is how a test delivers half an answer.
        param.pParam[1] = const_cast<char*>(name);
        param.nParam1[2] = page;
        raise(UIFactionSearchPlayerLogic::kPageEvent, &param);
    }
    // Opens the search and searches the typed name (no return pressed).
    static void searchFor(const std::string& name) {
        raise(UIFactionSearchPlayerLogic::kOpenEvent);
        // A failed ASSERT leaves just this helper, not the test that called it, so the caller
        // would run on.
        ASSERT_NE(searchView(), nullptr);
        searchView()->getNameBox()->setText(name.c_str());
        press(*searchView(), "onClickFactionSearchPlayerSearchBtn:");
    }
    // Asks the logic for a cell as the table would. This is more than a look: drawing a row whose
    // player is not there can send a request for its page.
    UIScrollFactionSearchPlayer* draw(unsigned int index) {
        engine::TableViewCell* cell = searcher().tableCellAtIndex(searchView()->getTable(), index);
        // Holds a reference to the cell until the fixture ends, so the row returned from it can
        // still be read by the test.
        drawn.push_back(engine::RefPtr<engine::TableViewCell>(cell));
        return UIFactionSearchPlayerLogic::rowOf(cell);
    }
    // A finger down, up and the touch on a row the table shows.
    void touch(unsigned int index) {
        CustomTableView* table = searchView()->getTable();
        // Takes the cell the table is showing, where draw() has the logic supply one. The
        // highlight and zoom checks look at these shown rows.
        engine::TableViewCell* cell = table->cellAtIndex(index);
        ASSERT_NE(cell, nullptr) << index;
        searcher().tableCellHighlight(table, cell);
        searcher().tableCellUnhighlight(table, cell);
        searcher().tableCellTouched(table, cell);
    }
    // Keeps the cells made by draw() alive; it is not read.
    std::vector<engine::RefPtr<engine::TableViewCell>> drawn;
};

} // namespace

// ---- the application list ----

TEST_F(GuildApplySearchTest, TheContainerIsAtLeastFourRowsHighWithTheFirstApplicationOnTop) {
    // Three applications get a container four rows high and five get one of five, so four is the
    // minimum and the list grows beyond it.
    const struct {
        std::vector<int> ids;
        int rowsHigh;
    } cases[] = {{{7, 8, 9}, 4}, {{1, 2, 3, 4, 5}, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ids.size());
        pushList(c.ids);
        ASSERT_NE(listView(), nullptr);
        EXPECT_TRUE(listView()->isVisible());
        const std::vector<UIScrollFactionApplyList*> shown = rows();
        ASSERT_EQ(shown.size(), c.ids.size());
        // The size is taken from a real row, so the expected numbers do not depend on the layout's
        // measures.
        const engine::Size row = shown[0]->getContentSize();
        EXPECT_EQ(listView()->getScroll()->getContentSize(),
                  engine::Size(row.width, c.rowsHigh * row.height));
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i]->getPlayerID(), c.ids[i]);
            // Positions count from the bottom. With three rows the first sits at (4 - 1 - 0) = 3
            // row heights and the last at 1, leaving the gap below; with five they run from 4 down
            // to 0.
            EXPECT_EQ(shown[i]->getPositionY(), (c.rowsHigh - 1 - static_cast<int>(i)) * row.height) << i;
            EXPECT_EQ(shown[i]->getNameLabel()->getString(), "Asker" + std::to_string(c.ids[i]));
            EXPECT_EQ(shown[i]->getShentongLabel()->getString(), std::to_string(1000 + c.ids[i]));
        }
        // Closing here makes the second case open a new window instead of refreshing this one.
        press(*listView(), "onClickFactionApplyListCloseBtn:");
        EXPECT_EQ(listView(), nullptr);
    }
}

TEST_F(GuildApplySearchTest, AnEmptyListOpensAnEmptyWindowWhoseAnswerSendsNothing) {
    WalkServer server;
    pushList({});
    ASSERT_NE(listView(), nullptr);
    EXPECT_TRUE(listView()->isVisible());
    EXPECT_TRUE(rows().empty());
    // The minimum of four rows does not apply without applications: the size is zero.
    EXPECT_EQ(listView()->getScroll()->getContentSize(), engine::Size());
    press(*listView(), "onClickFactionApplyListAgreeBtn:");
    EXPECT_EQ(listView(), nullptr);
    EXPECT_TRUE(server.bodies(kApplyValidate).empty());
}

TEST_F(GuildApplySearchTest, AnsweringAllAcceptsTheTickedRowsAndRefusesTheOthersInRowOrder) {
    WalkServer server;
    pushList({11, 12, 13, 14, 15});
    const std::vector<UIScrollFactionApplyList*> shown = rows();
    ASSERT_EQ(shown.size(), 5u);
    // These are row indexes, not ids: rows 1 and 3 are applicants 12 and 14, the two accepted
    // below.
    for (int ticked : {1, 3})
        press(*shown[ticked], "onClickSFALSelectBtn:");
    // A tick pressed twice is off again.
    press(*shown[4], "onClickSFALSelectBtn:");
    press(*shown[4], "onClickSFALSelectBtn:");
    EXPECT_TRUE(shown[1]->getSelectBtn()->isHighlighted());
    // The button's highlight is the tick, and the answer follows it: row 4, ticked and unticked,
    // is refused as 15.
    EXPECT_FALSE(shown[4]->getSelectBtn()->isHighlighted());
    press(*listView(), "onClickFactionApplyListAgreeBtn:");
    EXPECT_EQ(listView(), nullptr);
    // One message for each row, refusals included, and in row order whatever the order of the
    // presses.
    EXPECT_EQ(server.bodies(kApplyValidate),
              (std::vector<std::string>{answer(11, false), answer(12, true), answer(13, false),
                                        answer(14, true), answer(15, false)}));
}

TEST_F(GuildApplySearchTest, TheAnswerSkipsARowWithoutAPlayerAndTheDetailsButtonAsksTheApplicant) {
    WalkServer server;
    // The -1 stands in the middle on purpose: applicant 23 comes after it and shows that the
    // answer goes on past the row it skips.
    pushList({21, -1, 23});
    const std::vector<UIScrollFactionApplyList*> shown = rows();
    ASSERT_EQ(shown.size(), 3u);
    press(*shown[2], "onClickSFALPlayerIconBtn:");
    press(*shown[1], "onClickSFALPlayerIconBtn:");
    EXPECT_TRUE(listView()->isVisible()) << "looking never closes";
    // Two presses but one request: the row without a player sends nothing.
    EXPECT_EQ(server.bodies(kPlayerAttribute), std::vector<std::string>{id(23)});
    // Calls the logic directly with the mode that accepts each applicant. No row is ticked, yet 21
    // and 23 are both answered with true.
    applyList().validateAllApply(UIFactionApplyListLogic::VALIDATE_ALL_ALLOW);
    EXPECT_TRUE(reported("nPlayerID != INVALID_ID"));
    EXPECT_EQ(server.bodies(kApplyValidate), (std::vector<std::string>{answer(21, true), answer(23, true)}));
}

TEST_F(GuildApplySearchTest, ASecondListWhileOpenRefreshesTheRowsAndKeepsTheWindow) {
    pushList({1, 2});
    // Kept to compare with the view after the second list: the same pointer means the window was
    // neither closed nor rebuilt.
    UIFactionApplyList* first = listView();
    ASSERT_NE(first, nullptr);
    pushList({3, 4, 5});
    EXPECT_EQ(listView(), first);
    // A second list must not hide the window, as a second open event does with the guild menus.
    EXPECT_TRUE(first->isVisible());
    // Fetched anew because the rows now show the second list: three of them, starting with id 3.
    ASSERT_EQ(rows().size(), 3u);
    EXPECT_EQ(rows()[0]->getPlayerID(), 3);
    EXPECT_EQ(applyList().getList().m_nCount, 3);
    raise(UIFactionApplyListLogic::kCloseEvent);
    EXPECT_EQ(listView(), nullptr);
}

TEST_F(GuildApplySearchTest, AListEventWithoutItsParametersIsReportedAndOpensNothing) {
    raise(UIFactionApplyListLogic::kListEvent);
    EXPECT_TRUE(reported("pParam"));
    // The first event has no parameter at all; this one has a parameter but no list in it. Each is
    // reported under its own name.
    Events::EVENTPARAM empty;
    raise(UIFactionApplyListLogic::kListEvent, &empty);
    EXPECT_TRUE(reported("pPlayerList"));
    // The window may exist or not, as long as it is not shown.
    EXPECT_TRUE(listView() == nullptr || !listView()->isVisible());
}

// ---- the single application ----

TEST_F(GuildApplySearchTest, TheTipsApplicationFillsTheWindowOnce) {
    openApplication(77);
    // Opened twice on purpose: if this event toggled, the second one would hide the window.
    openApplication(77);
    ASSERT_NE(validateView(), nullptr);
    EXPECT_TRUE(validateView()->isVisible()) << "a second open leaves it shown";
    EXPECT_EQ(validate().getPlayerID(), 77);
    EXPECT_EQ(validateView()->getNameLabel()->getString(), "Mira");
    EXPECT_EQ(validateView()->getLevelLabel()->getString(), "37");
    // Compared with the name LanguageEx gives for job 2, so the test holds whatever that text is.
    EXPECT_EQ(validateView()->getJobLabel()->getString(), LanguageEx::GetJobName(2));
    EXPECT_EQ(validateView()->getShentongLabel()->getString(), "4321");
}

TEST_F(GuildApplySearchTest, AllowAndRefuseAnswerAndCloseWhileLookingStays) {
    const struct {
        const char* selector;
        bool accept;
    } cases[] = {{"onClickFactionApplyValidateAllowBtn:", true},
                 {"onClickFactionApplyValidateRefuseBtn:", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selector);
        // A new server for each case keeps the first answer out of the second case's list.
        WalkServer server;
        openApplication(88);
        press(*validateView(), "onClickFactionApplyValidateLookInfoBtn:");
        ASSERT_NE(validateView(), nullptr);
        EXPECT_TRUE(validateView()->isVisible());
        // Looking at the applicant sends a request but leaves the window open, so the answer can
        // still be pressed.
        EXPECT_EQ(server.bodies(kPlayerAttribute), std::vector<std::string>{id(88)});
        press(*validateView(), c.selector);
        EXPECT_EQ(validateView(), nullptr);
        EXPECT_EQ(validate().getPlayerID(), -1);
        // The id is back to -1 by now, but the message carries 88, so the answer has to be built
        // before closing resets the id.
        EXPECT_EQ(server.bodies(kApplyValidate), std::vector<std::string>{answer(88, c.accept)});
    }
    // Closing without an answer resets the applicant just as the two answers do.
    openApplication(89);
    press(*validateView(), "onClickFactionApplyValidateCloseBtn:");
    EXPECT_EQ(validateView(), nullptr);
    EXPECT_EQ(validate().getPlayerID(), -1);
}

// ---- the search ----

TEST_F(GuildApplySearchTest, AFullPageAddsTheNextWhichIsAskedOnceWhileAwaited) {
    WalkServer server;
    searchFor("Fo");
    answerPage("Found", 1, 5);
    // A page has five rows. A full page 1 suggests there is more, so five empty rows for page 2
    // are added: 10 cells.
    EXPECT_EQ(searcher().numberOfCellsInTableView(searchView()->getTable()), 10u);
    EXPECT_EQ(searchView()->getNameBox()->getText(), std::string("Found")) << "the answer's name is shown";
    // Rows 5 to 9 belong to page 2, which has not arrived. The five draws together send one
    // request, because the page is awaited after the first.
    for (unsigned int row = 5; row < 10; ++row)
        EXPECT_FALSE(draw(row)->isValidUI()) << row;
    // The first request has the typed "Fo", the second the name "Found" from the answer: further
    // pages follow the answer's name.
    EXPECT_EQ(server.bodies(kSearch), (std::vector<std::string>{search("Fo", 1), search("Found", 2)}));
    EXPECT_EQ(searcher().getAwaitedPages(), std::set<int>{2});

    answerPage("Found", 2, 2);
    // Page 2 brings two players and is not full, so no third page is added and the count stays at
    // 10.
    EXPECT_EQ(searcher().numberOfCellsInTableView(searchView()->getTable()), 10u);
    // Row 6 is the second row of page 2, as 6 = 5 + 1, so it shows player 201.
    UIScrollFactionSearchPlayer* second = draw(6);
    ASSERT_TRUE(second->isValidUI());
    EXPECT_EQ(second->getPlayerID(), 201);
    EXPECT_EQ(second->getNameLabel()->getString(), "Found201");
    EXPECT_EQ(second->getLevelLabel()->getString(), "11");
    EXPECT_EQ(second->getJobLabel()->getString(), LanguageEx::GetJobName(1));

    // Page 1 comes again with three players. It is no longer full, so page 2 loses its rows and 10
    // cells become 5.
    answerPage("Found", 1, 3);
    EXPECT_EQ(searcher().numberOfCellsInTableView(searchView()->getTable()), 5u)
        << "a lower page shrinks the table";
}

TEST_F(GuildApplySearchTest, AShortOrEmptyPageLeavesEmptyRowsThatAskTheirPageAgain) {
    // Three players leave two empty rows and none leave five. An answered page keeps its five rows
    // in both cases.
    const struct {
        int players;
        int filled;
    } cases[] = {{3, 3}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.players);
        WalkServer server;
        searchFor("Lee");
        answerPage("Lee", 1, c.players);
        EXPECT_EQ(searcher().numberOfCellsInTableView(searchView()->getTable()), 5u);
        int filled = 0;
        // Drawing is the step under test as well as the count, since the empty rows are what ask
        // for page 1 again.
        for (unsigned int row = 0; row < 5; ++row)
            filled += draw(row)->isValidUI() ? 1 : 0;
        EXPECT_EQ(filled, c.filled);
        // The search, then one more ask for page 1, which is then awaited.
        EXPECT_EQ(server.bodies(kSearch), (std::vector<std::string>{search("Lee", 1), search("Lee", 1)}));
        // The answer had ended the first wait, so an empty row could ask again; that request now
        // holds back the remaining empty rows.
        EXPECT_EQ(searcher().getAwaitedPages(), std::set<int>{1});
        // The next pass must start with a closed search, because searchFor() raises the open
        // event.
        press(*searchView(), "onClickFactionSearchPlayerCloseBtn:");
    }
}

TEST_F(GuildApplySearchTest, SelectionFollowsFilledRowsAndTheInvitationNamesTheSelectedPlayer) {
    WalkServer server;
    searchFor("Ren");
    // Nothing is selected yet, so these two presses must send nothing. The proof comes further
    // down, where each message has a single body.
    press(*searchView(), "onClickFactionSearchPlayerInviteBtn:");
    press(*searchView(), "onClickFactionSearchPlayerLookPlayerInfoBtn:");
    answerPage("Ren", 1, 3);
    touch(1);
    EXPECT_EQ(searchView()->getSelectCellIndex(), 1);
    // Three players fill rows 0 to 2, so row 4 is empty and touching it must leave row 1 selected
    // and highlighted.
    touch(4);
    EXPECT_EQ(searchView()->getSelectCellIndex(), 1) << "an empty row keeps the selection";
    EXPECT_TRUE(searchView()->rowAt(1)->isHighlighted());
    touch(2);
    EXPECT_EQ(searchView()->getSelectCellIndex(), 2);
    // Moving the selection has to clear the old row as well, or two rows would look selected.
    EXPECT_FALSE(searchView()->rowAt(1)->isHighlighted());
    EXPECT_EQ(searchView()->rowAt(2)->getActionByTag(faction_ui::kListRowZoomTag) != nullptr, true);
    press(*searchView(), "onClickFactionSearchPlayerInviteBtn:");
    press(*searchView(), "onClickFactionSearchPlayerLookPlayerInfoBtn:");
    EXPECT_TRUE(searchView()->isVisible());
    // The selected row 2 holds player 1 * 100 + 2 = 102; the invitation sends this id and not the
    // row index.
    EXPECT_EQ(server.bodies(kInvite), std::vector<std::string>{id(102)}) << "nothing without a selection";
    EXPECT_EQ(server.bodies(kPlayerAttribute), std::vector<std::string>{id(102)});
    press(*searchView(), "onClickFactionSearchPlayerSearchBtn:");
    EXPECT_EQ(searchView()->getSelectCellIndex(), -1) << "a new search clears the selection";
}

TEST_F(GuildApplySearchTest, AReturnedNameIsSearchedAndClosingForgetsEverything) {
    WalkServer server;
    raise(UIFactionSearchPlayerLogic::kOpenEvent);
    // Returned with the box still empty. The last check of this test shows that this sent no
    // search ahead of "Kai".
    searchView()->editBoxReturn(searchView()->getNameBox());
    searchView()->getNameBox()->setText("Kai");
    searchView()->editBoxReturn(searchView()->getNameBox());
    EXPECT_EQ(searcher().getSearchName(), "Kai");
    press(*searchView(), "onClickFactionSearchPlayerSearchBtn:");
    answerPage("Kai", 1, 5);
    // A full page 2 without the searched name: the players are valid, but the page is dropped
    // whole and not stored.
    answerPage(nullptr, 2, 5);
    EXPECT_TRUE(reported("pszSearchName"));
    EXPECT_EQ(searcher().getPages().count(2), 0u) << "half an answer is not kept";

    raise(UIFactionSearchPlayerLogic::kCloseEvent);
    EXPECT_EQ(searchView(), nullptr);
    // Pages, page count and name must all go, or the next opening would begin with the old search.
    EXPECT_TRUE(searcher().getPages().empty());
    EXPECT_EQ(searcher().getPageCount(), 0);
    EXPECT_EQ(searcher().getSearchName(), "");
    raise(UIFactionSearchPlayerLogic::kOpenEvent);
    ASSERT_NE(searchView(), nullptr);
    EXPECT_EQ(searchView()->getNameBox()->getText(), std::string(""));
    // No search yet means no cells at all, unlike an answered page without players, which still
    // has five empty rows.
    EXPECT_EQ(searcher().numberOfCellsInTableView(searchView()->getTable()), 0u);
    // Compares just the first request. A search sent for the empty return would stand here in
    // place of "Kai".
    EXPECT_EQ(server.bodies(kSearch).front(), search("Kai", 1));
}
