// The guild member list over the HUD: the own guild's pages asked as rows
// are drawn and the answers stored, another guild's core members, the rows'
// colours, touches and highlight, and the add-member button by post.
#include <set>
#include <string>
#include <vector>

#include "GuildWindowFixture.h"

using namespace guildwin;
using testsupport::WireBytes;

namespace {

class GuildMemberListTest : public GuildWindowTest {
protected:
    // The main window holds the guild's profile; then the list opens.
    void openList(int guild, int cores = 0) {
        showProfile(profile(guild, cores));
        raise(Events::CE_UI_FACTIONMEMBERLIST_OPEN);
        ASSERT_NE(list(), nullptr);
        ASSERT_TRUE(list()->isVisible());
    }
    static UIFactionMemberList* list() {
        return open<UIFactionMemberList>(UIFactionMemberListLogic::kWindowID);
    }
    // A page of `count` members from `first` on, as event 85 brings it.
    static void answerPage(int page, int pageCount, int first, int count) {
        FactionPlayerList members;
        for (int i = 0; i < count; ++i)
            members.m_vecList.push_back(member(first + i, "M" + std::to_string(first + i), 0, i % 2 == 0));
        members.m_nCount = count;
        Events::EVENTPARAM param(&members);
        param.nParam1[1] = page;
        param.nParam1[2] = pageCount;
        raise(Events::CE_UI_FACTIONMEMBERLIST_SETCONTENT, &param);
    }
    // Draws cell i as the table would, and its row.
    UIScrollFactionMemberList* draw(unsigned int index) {
        engine::TableViewCell* cell = members().tableCellAtIndex(list()->getTable(), index);
        drawn.push_back(engine::RefPtr<engine::TableViewCell>(cell));
        auto* holder = dynamic_cast<UIScrollFactionMemberListTableViewCell*>(cell);
        return holder ? holder->getContent() : nullptr;
    }
    static std::string text(UIScrollFactionMemberList* row, int label) {
        return row->getLabel(label)->getString();
    }
    std::set<int> pending() const { return members().getPendingPages(); }

    std::vector<engine::RefPtr<engine::TableViewCell>> drawn;
};

} // namespace

TEST_F(GuildMemberListTest, TheOwnGuildAsksEachPageAsItsRowsAreDrawn) {
    WalkServer server;
    openList(kOwnGuild);
    EXPECT_EQ(server.bodies(51035), std::vector<std::string>{WireBytes().u8(2).i16(7).i16(1)});
    EXPECT_EQ(pending(), std::set<int>{1});

    // Ten members in two pages: 14 cells; page 1 answered fills rows 0 to 6.
    answerPage(1, 2, 1, 7);
    EXPECT_EQ(members().numberOfCellsInTableView(list()->getTable()), 14u);
    EXPECT_FALSE(members().getFullReload()) << "the first answer reloaded everything";
    UIScrollFactionMemberList* first = draw(0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isValidUI());
    EXPECT_EQ(text(first, UIScrollFactionMemberList::Name), "M1");
    EXPECT_EQ(text(first, UIScrollFactionMemberList::Level), "21");
    EXPECT_EQ(text(first, UIScrollFactionMemberList::Title), "T1");
    EXPECT_EQ(text(first, UIScrollFactionMemberList::Contribution), "100");
    EXPECT_EQ(first->getLabel(UIScrollFactionMemberList::Name)->getColor(),
              UIScrollFactionMemberList::kOnLineColor);
    EXPECT_EQ(draw(1)->getLabel(UIScrollFactionMemberList::Job)->getColor(),
              UIScrollFactionMemberList::kOffLineColor);

    // Row 7 is on page 2, which is asked once however often its rows are drawn.
    EXPECT_FALSE(draw(7)->isValidUI());
    draw(8);
    EXPECT_EQ(pending(), std::set<int>{2});
    EXPECT_TRUE(list()->getTable()->getReloadIndices().count(7));
    answerPage(2, 2, 8, 3);
    EXPECT_TRUE(pending().empty());
    EXPECT_EQ(text(draw(9), UIScrollFactionMemberList::Name), "M10");
    // Cells 10 to 13 lie past page 2's members: they stay empty and ask page 2
    // again whenever no request for it is pending.
    for (unsigned int cell = 10; cell < 14; ++cell)
        EXPECT_FALSE(draw(cell)->isValidUI()) << cell;
    EXPECT_EQ(pending(), std::set<int>{2});
    EXPECT_EQ(server.bodies(51035),
              (std::vector<std::string>{WireBytes().u8(2).i16(7).i16(1), WireBytes().u8(2).i16(7).i16(2),
                                        WireBytes().u8(2).i16(7).i16(2)}));
    // Out of the page range nothing is asked.
    members().getPageInfo(3);
    members().getPageInfo(0);
    EXPECT_EQ(pending(), std::set<int>{2});
}

TEST_F(GuildMemberListTest, APageAnsweredOutOfOrderIsStoredAndTheAskedOneStaysPending) {
    openList(kOwnGuild);
    ASSERT_EQ(pending(), std::set<int>{1});
    answerPage(3, 4, 15, 7);
    EXPECT_EQ(members().getPages().count(3), 1u);
    EXPECT_EQ(members().getLastPage(), 3);
    EXPECT_EQ(members().getPageCount(), 4);
    EXPECT_EQ(pending(), std::set<int>{1});
    // An answer without its list changes nothing.
    Events::EVENTPARAM empty;
    empty.nParam1[1] = 1;
    raise(Events::CE_UI_FACTIONMEMBERLIST_SETCONTENT, &empty);
    EXPECT_EQ(pending(), std::set<int>{1});
    EXPECT_EQ(members().getPages().size(), 1u);
}

TEST_F(GuildMemberListTest, AnotherGuildShowsItsCoreMembersWithoutAsking) {
    const struct {
        int cores;
        unsigned int cells;
    } cases[] = {{3, 7}, {9, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cores);
        WalkServer server;
        openList(kOtherGuild, c.cores);
        EXPECT_EQ(members().numberOfCellsInTableView(list()->getTable()), c.cells);
        for (unsigned int cell = 0; cell < c.cells; ++cell) {
            UIScrollFactionMemberList* row = draw(cell);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->isValidUI(), static_cast<int>(cell) < c.cores) << cell;
            EXPECT_EQ(row->getLabel(UIScrollFactionMemberList::Name)->getColor(), row->getDefaultColor())
                << "no on-line colours for another guild";
        }
        EXPECT_TRUE(server.bodies(51035).empty());
        EXPECT_TRUE(pending().empty());
        raise(Events::CE_UI_FACTIONMEMBERLIST_CLOSE);
    }
}

TEST_F(GuildMemberListTest, TouchingAFilledRowOpensTheMemberMenuWithTheRowsOwnCopy) {
    joinGuild(kOwnGuild, 3);
    openList(kOtherGuild, 3);
    Raised menu({Events::CE_UI_FACTIONMEMBERLOOKMENU_OPEN});
    engine::TableViewCell* empty = members().tableCellAtIndex(list()->getTable(), 5);
    members().tableCellTouched(list()->getTable(), empty);
    EXPECT_TRUE(menu.order.empty()) << "an empty row does nothing";

    engine::TableViewCell* cell = members().tableCellAtIndex(list()->getTable(), 1);
    auto* row = dynamic_cast<UIScrollFactionMemberListTableViewCell*>(cell)->getContent();
    members().tableCellTouched(list()->getTable(), cell);
    ASSERT_EQ(menu.order, std::vector<int>{Events::CE_UI_FACTIONMEMBERLOOKMENU_OPEN});
    EXPECT_EQ(menu.payloads[0].nParam1[1], 0) << "another guild";
    EXPECT_EQ(menu.payloads[0].nParam1[2], 3) << "the player's post";
    EXPECT_EQ(menu.payloads[0].pParam[0], row->getFactionPlayer());
    EXPECT_EQ(row->getFactionPlayer()->m_strPlayerName, "Core1");

    // A refresh resets the paging; the row keeps its member until it is drawn again.
    raise(86);
    EXPECT_EQ(row->getFactionPlayer()->m_strPlayerName, "Core1");

    // The highlight zoom runs under its tag and a new one replaces it.
    members().tableCellHighlight(list()->getTable(), cell);
    members().tableCellUnhighlight(list()->getTable(), cell);
    EXPECT_EQ(row->numberOfRunningActions(), 1u);
    ASSERT_NE(row->getActionByTag(static_cast<int>(0xCCCB0001u)), nullptr);
    frames.step(0.1f);
    EXPECT_FLOAT_EQ(row->getScale(), 1.0f);
}

TEST_F(GuildMemberListTest, AddMemberIsForTheMasterAndOpeningTwiceHides) {
    const struct {
        int guild;
        int post;
        bool enabled;
    } cases[] = {{kOwnGuild, 1, true}, {kOwnGuild, 2, false}, {kOtherGuild, 1, false}};
    for (const auto& c : cases) {
        joinGuild(kOwnGuild, c.post);
        openList(c.guild);
        EXPECT_EQ(list()->getAddMemberBtn()->isEnabled(), c.enabled) << c.guild << " " << c.post;
        raise(Events::CE_UI_FACTIONMEMBERLIST_OPEN);
        EXPECT_FALSE(list()->isVisible()) << "the open event toggles";
        raise(Events::CE_UI_FACTIONMEMBERLIST_CLOSE);
        EXPECT_EQ(list(), nullptr);
    }
    // The button opens the player search and closes the list.
    openList(kOwnGuild);
    Raised search({Events::CE_UI_FACTIONSEARCHPLAYER_OPEN});
    press(*list(), "onClickFactionMemberListAddMemberBtn:");
    EXPECT_EQ(search.order, std::vector<int>{Events::CE_UI_FACTIONSEARCHPLAYER_OPEN});
    EXPECT_EQ(members().getUI(), nullptr);
}
