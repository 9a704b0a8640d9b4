// The older guild list fed as scripts feed it, and the recruitment
// conditions dialog, over the HUD and a loopback game server.
#include <set>
#include <string>
#include <vector>

#include "GuildWindowFixture.h"
#include "manager/ui/uimain/faction/UIFactionList.h"
#include "manager/ui/uimain/faction/UIFactionRecruitCondition.h"

using namespace guildwin;
using testsupport::WireBytes;

namespace {

// Events open and feed both dialogs, buttons are pressed by handler name, and a loopback server
// records the request bodies. The list tests store pages built from guild() and draw cells by
// hand, so requests can be matched to the cells that caused them. guild() derives names and ids
// from the one id: guild 12 has master 512, named Master12, and a recruiting guild gets recruit
// state 0, a closed one 1. The recruitment tests compare what the dialog shows with what confirm
// sends. A window must be open before view() is dereferenced, and the server must exist before the
// action whose request is checked.
FactionProfile guild(int id, bool recruiting, bool masterOnLine) {
    FactionProfile profile;
    profile.m_nFactionID = id;
    profile.m_strFactionName = "Guild" + std::to_string(id);
    profile.m_nMasterID = 500 + id;
    profile.m_strMasterName = "Master" + std::to_string(id);
    profile.m_nFactionLv = 3;
    profile.m_nPlayerCount = 12;
    profile.m_nPlayerCountMax = 40;
    profile.m_nRecruitState = recruiting ? 0 : 1;
    profile.m_nMasterOnLine = masterOnLine ? 1 : 0;
    return profile;
}

// Fixture for the list window. The view is looked up afresh by window id on every call, so it
// yields null once the window is closed.
class GuildOlderListTest : public GuildWindowTest {
protected:
    // The layouts are written before any test raises the open event, one for the window and one
    // for the row that its cells hold.
    void SetUp() override {
        GuildWindowTest::SetUp();
        for (const char* name : {"Faction/UIFactionList", "Faction/UIFactionList01"})
            testsupport::writeStandinLayout(temp, name);
    }
    // The tests compare the shown strings literally, so these texts and the expectations below
    // have to change together.
    std::string extraRows() const override {
        return "INSERT INTO t_language_flash (id, f_text) VALUES (2718, 'Recruiting'), (2304, 'Closed'), "
               "(5569, 'Join a guild first');";
    }
    UIFactionListLogic& list() const { return logic<UIFactionListLogic>(UIFactionListLogic::UILOGIC_SLOT); }
    static UIFactionList* view() { return open<UIFactionList>(UIFactionListLogic::kWindowID); }
    // The expected body of a page request: the page number is the last field, and the two before
    // it are the same for every page.
    static std::string pageRequest(int page) { return WireBytes().u8(0).i16(6).i16(page); }
    // A page as scripts store it (the layout of the guild list's page event).
    static void storePage(int page, int pageCount, const std::vector<FactionProfile>& guilds) {
        // The list is a local and the event carries a pointer to it, so whatever the logic needs
        // later must be taken before raise returns. The rows are still drawn from it after this
        // helper has ended.
        FactionProfileList stored;
        stored.m_vecList = guilds;
        stored.m_nCount = static_cast<uint8_t>(guilds.size());
        Events::EVENTPARAM param(&stored);
        param.nParam1[1] = page;
        param.nParam1[2] = pageCount;
        raise(UIFactionListLogic::kPageEvent, &param);
    }
    // Returns null when the cell is not of the expected holder type. Each drawn cell is also kept
    // in drawn, so drawn.back() is the cell of the latest call, which the touch checks depend on.
    UIFactionList01* draw(unsigned int index) {
        engine::TableViewCell* cell = list().tableCellAtIndex(view()->getTable(), index);
        drawn.push_back(engine::RefPtr<engine::TableViewCell>(cell));
        auto* holder = dynamic_cast<UIFactionList01TableViewCell*>(cell);
        return holder ? holder->getContent() : nullptr;
    }
    // Holds a reference to every cell drawn by hand, so the row pointers returned by draw() stay
    // usable for the rest of the test.
    std::vector<engine::RefPtr<engine::TableViewCell>> drawn;
};

} // namespace

// Both opens happen under one server, so the single recorded body shows that hiding the window by
// the second open asks nothing.
TEST_F(GuildOlderListTest, OpeningAsksPageOneOnceAndASecondOpeningHides) {
    WalkServer server;
    raise(UIFactionListLogic::kOpenEvent);
    ASSERT_NE(view(), nullptr);
    EXPECT_TRUE(view()->isVisible());
    raise(UIFactionListLogic::kOpenEvent);
    EXPECT_FALSE(view()->isVisible());
    EXPECT_EQ(server.bodies(51031), std::vector<std::string>{pageRequest(1)});
}

TEST_F(GuildOlderListTest, StoredPagesFillTheirCellsAndBlankCellsAskTheirPage) {
    WalkServer server;
    raise(UIFactionListLogic::kOpenEvent);
    // The page number and page count are filled in but the list pointer is not: such an answer
    // must store no page, even though its numbers look usable.
    Events::EVENTPARAM empty;
    empty.nParam1[1] = 1;
    empty.nParam1[2] = 5;
    raise(UIFactionListLogic::kPageEvent, &empty);
    EXPECT_TRUE(list().getPages().empty()) << "no list in the pointer slot";

    // Four guilds are stored on page 1 of 2, which leaves cells 0 to 3 filled and the later ones
    // blank. Guild 12 is the one closed guild with its master off line, so row 1 shows the other
    // text and the other colour.
    storePage(1, 2,
              {guild(11, true, true), guild(12, false, false), guild(13, true, true), guild(14, true, true)});
    EXPECT_EQ(list().numberOfCellsInTableView(view()->getTable()), 12u);
    // The table's own rebuild drew the shown cells: blank cells 5 and 6 asked
    // page 1 again once, cells from 7 on asked page 2 once.
    EXPECT_EQ(list().getRequestedPages(), (std::set<int>{1, 2}));
    // The first body comes from opening the window, the other two from the rebuild. Page 1 can be
    // asked a second time because storing it ended the first request.
    EXPECT_EQ(server.bodies(51031),
              (std::vector<std::string>{pageRequest(1), pageRequest(1), pageRequest(2)}));

    UIFactionList01* first = draw(0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isValidUI());
    // One entry per label, in label order. "12/40" joins the member count and its maximum, and
    // "Recruiting" comes from state 0.
    const std::vector<std::string> shown = {"11", "Guild11", "3", "Master11", "12/40", "Recruiting"};
    for (int i = 0; i < UIFactionList01::kLabels; ++i)
        EXPECT_EQ(first->getLabel(i)->getString(), shown[i]) << i;
    // Label 3 is the master's name: green while the master is on line, grey otherwise.
    EXPECT_EQ(first->getLabel(3)->getColor(), engine::Colour3B(0, 255, 0));
    UIFactionList01* second = draw(1);
    EXPECT_EQ(second->getLabel(5)->getString(), "Closed") << "recruiting byte 1";
    EXPECT_EQ(second->getLabel(3)->getColor(), engine::Colour3B(128, 128, 128));
    EXPECT_TRUE(draw(3)->isValidUI());

    // Blank cells ask nothing more while their pages are pending.
    EXPECT_FALSE(draw(4)->isValidUI());
    EXPECT_EQ(draw(4)->getLabel(1)->getString(), "");
    draw(5);
    EXPECT_FALSE(draw(6)->isValidUI());
    draw(11);
    // Still the three requests from before: cells 4 to 6 belong to page 1 and cell 11 to page 2,
    // and both pages are already pending.
    EXPECT_EQ(server.bodies(51031).size(), 3u);

    // A blank row raises nothing; a filled one opens its guild's look menu.
    Raised events({Events::CE_UI_FACTIONLOOKMENU_OPEN});
    // Drawn again just to make the blank cell the last entry of drawn, which is the one touched
    // next.
    draw(4);
    list().tableCellTouched(view()->getTable(), drawn.back().get());
    EXPECT_TRUE(events.order.empty());
    draw(1);
    list().tableCellTouched(view()->getTable(), drawn.back().get());
    ASSERT_EQ(events.order.size(), 1u);
    // Guild id and master id travel as numbers: row 1 is guild 12, whose master id is 500 + 12 =
    // 512.
    EXPECT_EQ(events.payloads[0].nParam1[0], 12);
    EXPECT_EQ(events.payloads[0].nParam1[1], 512);
    // The text is read after the touch has returned, so the characters behind this pointer have to
    // outlive the event itself.
    ASSERT_NE(events.payloads[0].pParam[2], nullptr);
    EXPECT_STREQ(static_cast<const char*>(events.payloads[0].pParam[2]), "Master12");

    raise(UIFactionListLogic::kCloseEvent);
    EXPECT_EQ(view(), nullptr);
}

// The two buttons need opposite states. With a guild, create gives a tip and recruit opens its
// dialog; without one, create opens and recruit gives the tip. The list stays open throughout,
// since each press dereferences view() again.
TEST_F(GuildOlderListTest, CreateAndRecruitDependOnTheGuild) {
    WalkServer server;
    raise(UIFactionListLogic::kOpenEvent);
    Raised events({Events::CE_UI_FACTIONCREATE_OPEN, Events::CE_UI_FACTIONRECRUITCONDITION_OPEN});
    press(*view(), "onClickFactionListCreateBtn:");
    EXPECT_TRUE(showsTip("Leave first"));
    press(*view(), "onClickFactionListRecruitBtn:");
    // Guild id -1 stands for having no guild.
    joinGuild(-1, 0);
    press(*view(), "onClickFactionListCreateBtn:");
    // Checked before the second recruit press, so the tip found after it can be put down to that
    // press.
    EXPECT_FALSE(showsTip("Join a guild first"));
    press(*view(), "onClickFactionListRecruitBtn:");
    EXPECT_TRUE(showsTip("Join a guild first"));
    EXPECT_EQ(events.order, (std::vector<int>{63, 68}));
}

// ---- recruitment conditions ----

namespace {

// Fixture for the recruitment dialog. Its helpers feed conditions by event, type into the level
// box, and reduce the visible state to one short string.
class GuildRecruitTest : public GuildWindowTest {
protected:
    void SetUp() override {
        GuildWindowTest::SetUp();
        testsupport::writeStandinLayout(temp, "Faction/UIFactionRecruitCondition");
    }
    UIFactionRecruitConditionLogic& recruit() const {
        return logic<UIFactionRecruitConditionLogic>(UIFactionRecruitConditionLogic::UILOGIC_SLOT);
    }
    static UIFactionRecruitCondition* view() {
        return open<UIFactionRecruitCondition>(UIFactionRecruitConditionLogic::kWindowID);
    }
    // The job text given here is "1,3", yet the tests expect "1,2,3,4" in the logic and in the
    // request: the received jobs are not what is kept.
    static void conditions(int open, int level, int automatic) {
        std::string jobs = "1,3";
        Events::EVENTPARAM param;
        param.nParam1[0] = open;
        param.nParam1[1] = level;
        param.nParam1[2] = automatic;
        param.pParam[3] = &jobs;
        raise(UIFactionRecruitConditionLogic::kContentEvent, &param);
    }
    // The three switches and the level as the dialog shows them.
    static std::string shown() {
        std::string out;
        for (int i = 0; i < UIFactionRecruitCondition::kSwitches; ++i)
            out += view()->getSwitch(i)->isHighlighted() ? '1' : '0';
        return out + " " + view()->getLevelBox()->getText();
    }
    // Setting the text does not stand for a return, so the return callback is called by hand to
    // have the typed level normalised.
    static void type(const std::string& text) {
        view()->getLevelBox()->setText(text);
        view()->editBoxReturn(view()->getLevelBox());
    }
};

} // namespace

TEST_F(GuildRecruitTest, ConditionsAndTypingAreNormalisedAsShown) {
    WalkServer server;
    raise(UIFactionRecruitConditionLogic::kOpenEvent);
    ASSERT_NE(view(), nullptr);
    // Opening sends one request with an empty body; the conditions arrive later by event.
    EXPECT_EQ(server.bodies(51211), std::vector<std::string>{""});

    struct Case {
        int open, level, automatic;
        const char* typed; // null: none
        const char* expected;
    };
    // The expected strings show the rules. Level 10 turns the level switch off and shows 20, and
    // then a typed 70 is ignored. With the switch on, 5000 is cut to 999, "abc" falls back to 20,
    // and "  +42x" reads as 42 because leading blanks, a sign and trailing characters are
    // tolerated. With recruiting off, everything else is cleared too.
    const Case cases[] = {
        {1, 35, 1, nullptr, "111 35"}, {1, 10, 0, nullptr, "100 20"},  {1, 35, 1, "5000", "111 999"},
        {1, 35, 1, "abc", "111 20"},   {1, 35, 0, "  +42x", "110 42"}, {1, 10, 0, "70", "100 20"},
        {0, 35, 1, nullptr, "000 20"},
    };
    for (const Case& c : cases) {
        // The dialog stays open across the cases, so feeding the conditions anew is what removes
        // the previous case's typing.
        conditions(c.open, c.level, c.automatic);
        if (c.typed)
            type(c.typed);
        EXPECT_EQ(shown(), c.expected) << c.open << " " << c.level << " " << (c.typed ? c.typed : "");
    }
    EXPECT_EQ(recruit().getJob(), "1,2,3,4");
}

TEST_F(GuildRecruitTest, ConfirmWaitsForTheConditionsAndSendsTheNormalisedOnes) {
    WalkServer server;
    raise(UIFactionRecruitConditionLogic::kOpenEvent);
    EXPECT_FALSE(view()->getConfirmBtn()->isEnabled());
    // The handler is pressed although the button is disabled: nothing may be sent and the dialog
    // has to stay open while no conditions have arrived.
    press(*view(), "onClickFactionRecruitConditionConfirmBtn:");
    EXPECT_TRUE(server.bodies(51215).empty());
    ASSERT_NE(view(), nullptr);

    conditions(1, 35, 1);
    EXPECT_TRUE(view()->getConfirmBtn()->isEnabled());
    // Turning recruiting off also clears the level and automatic switches and puts the level back
    // to 20, although 35 and automatic were received.
    press(*view(), "onClickFactionRecruitConditionBtn1:");
    EXPECT_EQ(shown(), "000 20");
    press(*view(), "onClickFactionRecruitConditionBtn2:");
    EXPECT_EQ(shown(), "000 20") << "undone at once while recruiting is off";
    press(*view(), "onClickFactionRecruitConditionConfirmBtn:");
    // The first byte is inverted: 1 means recruiting is off, while the received value used 1 for
    // on. Level 20 and the final 0 are the cleared values, not the received 35 and 1.
    EXPECT_EQ(server.bodies(51215),
              std::vector<std::string>{WireBytes().u8(1).i32(20).text("1,2,3,4").u8(0)});
    EXPECT_EQ(view(), nullptr);
    // Confirming forgets the conditions with the window, so a later opening has to wait for new
    // ones.
    EXPECT_FALSE(recruit().hasConditions());
    EXPECT_EQ(recruit().getJob(), "");
}

TEST_F(GuildRecruitTest, ALevelTypedWithoutReturnIsSent) {
    WalkServer server;
    raise(UIFactionRecruitConditionLogic::kOpenEvent);
    conditions(1, 35, 0);
    // No return callback follows, so the logic has not been told of the change. Confirm must read
    // the box itself, or the received 35 would be sent instead of 88.
    view()->getLevelBox()->setText("88");
    press(*view(), "onClickFactionRecruitConditionConfirmBtn:");
    EXPECT_EQ(server.bodies(51215),
              std::vector<std::string>{WireBytes().u8(0).i32(88).text("1,2,3,4").u8(0)});
}
