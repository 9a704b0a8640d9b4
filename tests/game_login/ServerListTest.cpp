/*
 * Checks how the server-list page filters its servers, sizes its table and decides which row is
 * selected and marked. A test installs servers with setServers(), written as id, type, area and
 * optionally name and head, with the last server's id as a second argument. It then opens the page
 * and reads the result from the logic and the rows. The selection can sit in two places, a
 * separate last-server row or the table, and most of the rules tested concern the hand-over
 * between them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoginFixture.h"
#include "common/custom/ui/CCSpriteButton.h"
#include "common/utils/Utils.h"
#include "engine/base/Array.h"
#include "engine/base/Value.h"
#include "manager/scene/login/PlatformLogin.h"
#include "manager/scene/login/UILoginServerBar.h"
#include "net/NetManager.h"
#include "net/ServerItem.h"

using logintest::LoginTest;
using logintest::Server;

namespace {

// The cast is unchecked, so the array must hold ServerItem objects and nothing else. List order
// and duplicates are kept, which lets callers compare order too.
std::vector<int> idsOf(engine::Array* list) {
    std::vector<int> ids;
    for (engine::Ref* object : list->data())
        ids.push_back(static_cast<ServerItem*>(object)->serverId);
    return ids;
}

class ServerListTest : public LoginTest {
protected:
    // This row is a node of its own outside the table, so markedRows() never reports its mark.
    UILoginServerBar* lastRow() { return node<UILoginServerBar>("LoginServerLastSelectNode"); }
    // Returns an id once per marked row, so a server listed twice gives two entries. Null entries
    // in the table's rows are skipped.
    std::vector<int> markedRows() {
        std::vector<int> marked;
        for (UILoginServerBar* row : tableRows())
            if (row && row->isSelectEffect())
                marked.push_back(row->getServerID());
        return marked;
    }
    void openPage() { logic->replaceSubLayer(LoginLogic::KSubLayer_ServerList); }
};

} // namespace

TEST_F(ServerListTest, ListsChooseRecommendedTypesOrOneAreaInListOrder) {
    setServers({{1, 1, 1}, {2, 3, 2}, {3, 2, 1}, {4, 0, 2}, {5, 2, 3}});
    // The recommended flag wins over the area: area 2 with the flag gives the same 2, 3 and 5 as
    // area -1. Those are the servers of type 2 or 3. Without the flag only the area counts, and an
    // unknown area such as 9 gives an empty list.
    struct Case {
        int area;
        bool recommended;
        std::vector<int> ids;
    } cases[] = {
        {-1, true, {2, 3, 5}}, {2, true, {2, 3, 5}}, {1, false, {1, 3}}, {2, false, {2, 4}}, {9, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.area) + (c.recommended ? " recommended" : ""));
        EXPECT_EQ(idsOf(getServerListBySelect(c.area, c.recommended)), c.ids);
    }
    EXPECT_EQ(logic->getAreaIDByServerList(LoginLogic::SERVERLIST_RECOMMEND), -1);
    EXPECT_EQ(logic->getAreaIDByServerList(LoginLogic::SERVERLIST_AREA3), 3);
    EXPECT_EQ(logic->getAreaIDByServerList(LoginLogic::SERVERLIST_AREA1), 1);
}

TEST_F(ServerListTest, OnlyThePresentAreasButtonShowsWithItsNameInThreeStates) {
    // Both servers are in area 2, so the buttons of areas 1 and 3 have nothing to list.
    setServers({{21, 1, 2, "a"}, {22, 1, 2, "b"}});
    openPage();
    EXPECT_FALSE(node<CCSpriteButton>("LoginServerAreaBtn01")->isVisible());
    EXPECT_FALSE(node<CCSpriteButton>("LoginServerAreaBtn03")->isVisible());
    auto* second = node<CCSpriteButton>("LoginServerAreaBtn02");
    EXPECT_TRUE(second->isVisible());
    for (engine::ControlState state :
         {engine::kControlStateNormal, engine::kControlStateHighlighted, engine::kControlStateDisabled}) {
        ASSERT_NE(second->getTitleForState(state), nullptr);
        // The std::string on the right makes this a comparison of characters rather than of
        // pointers.
        EXPECT_EQ(second->getTitleForState(state)->getCString(), std::string("Areas 21-22"));
    }
}

TEST_F(ServerListTest, SwitchingListsResizesAndRebuildsAndTheShownListChangesNothing) {
    // Only server 1 has a recommended type, so that list has one row. Area 1 has three servers and
    // area 2 has one.
    setServers({{1, 2, 1}, {2, 0, 1}, {3, 0, 1}, {4, 0, 2}}, 1);
    openPage();
    CustomTableView* table = serverTable();
    EXPECT_EQ(tableRows().size(), 1u) << "the recommended list";
    EXPECT_EQ(logic->getSelectedServerId(), 1) << "the last server's row";

    // The list already shown: neither the size nor the selection changes.
    table->setViewSize(engine::Size(LoginLogic::kServerCellWidth, 10));
    // The odd height of 10 acts as a marker: a rebuild would replace it, so finding it again
    // proves that the press did nothing.
    logic->onClickButtonCallBack_LoginServerRecommendBtn(nullptr, 0);
    EXPECT_EQ(table->getViewSize().height, 10);

    logic->onClickButtonCallBack_LoginServerAreaBtn01(nullptr, 0);
    EXPECT_EQ(logic->getSelectServerList(), 1);
    // The height depends on the kind of list and not on its rows: three rows here get 5 * 58 =
    // 290, and the single recommended row gets 3 * 58 = 174.
    EXPECT_EQ(table->getViewSize().height, 5 * 58);
    EXPECT_EQ(table->getViewSize().width, 592);
    EXPECT_FALSE(lastRow()->isVisible()) << "areas have no last-server row";
    EXPECT_EQ(tableRows().size(), 3u);
    EXPECT_EQ(logic->getSelectedServerId(), 1) << "the first cell once the last row is hidden";
    // The selected id is still 1, but the mark is now in the table, as the last-server row is
    // hidden.
    EXPECT_EQ(markedRows(), std::vector<int>{1});

    logic->onClickButtonCallBack_LoginServerAreaBtn02(nullptr, 0);
    EXPECT_EQ(logic->getSelectedServerId(), 4);
    logic->onClickButtonCallBack_LoginServerRecommendBtn(nullptr, 0);
    EXPECT_EQ(table->getViewSize().height, 3 * 58);
    EXPECT_EQ(logic->getSelectedServerId(), 1);
}

TEST_F(ServerListTest, LastServerRowIsSelectedWhenListedElseTheFirstCell) {
    // Server 6 is not of a recommended type, yet its last-server row shows because it is in the
    // full list; the table holds only 5 and stays unmarked. Id 99 is in no list, so the row hides
    // and the first cell, 5, is selected.
    struct Case {
        int last;
        bool rowShown;
        int selected;
    } cases[] = {{6, true, 6}, {99, false, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.last);
        setServers({{5, 2, 1}, {6, 0, 1}}, c.last);
        openPage();
        // In the second round the list page is already up, so leaving it and coming back makes it
        // open anew with this round's servers.
        logic->replaceSubLayer(LoginLogic::KSubLayer_Account);
        logic->replaceSubLayer(LoginLogic::KSubLayer_ServerList);
        EXPECT_EQ(lastRow()->isVisible(), c.rowShown);
        EXPECT_EQ(logic->getSelectedServerId(), c.selected);
        EXPECT_EQ(logic->isSelectLastLoginServer(), c.rowShown);
        EXPECT_EQ(markedRows(), c.rowShown ? std::vector<int>{} : std::vector<int>{5});
    }
}

TEST_F(ServerListTest, SelectingARowHidesTheLastRowsMarkAndMarksEveryRowOfThatId) {
    // Server 3 is listed twice; the last server is 9.
    setServers({{3, 2, 1}, {9, 3, 1}, {3, 2, 1}}, 9);
    openPage();
    ASSERT_TRUE(lastRow()->isSelectEffect());
    // Server 9 also has a row in the table, and that row stays unmarked while the last-server row
    // has the selection.
    EXPECT_EQ(markedRows(), std::vector<int>{}) << "the last row carries the mark";

    std::vector<UILoginServerBar*> rows = tableRows();
    ASSERT_EQ(rows.size(), 3u);
    // Marks go by server id and not by row, so touching the first cell marks the third one as
    // well.
    logic->tableCellTouched(serverTable(), serverTable()->cellAtIndex(0));
    EXPECT_EQ(logic->getSelectedServerId(), 3);
    EXPECT_FALSE(lastRow()->isSelectEffect());
    EXPECT_EQ(markedRows(), (std::vector<int>{3, 3}));

    // The last row's own button selects it again and clears the table's marks.
    logic->onClickServerCallback(lastRow()->getButton(), 0);
    EXPECT_EQ(logic->getSelectedServerId(), 9);
    EXPECT_EQ(markedRows(), std::vector<int>{});
}

TEST_F(ServerListTest, RowsShowFlagSuffixAndHeadByTypeAndPicture) {
    // Type 1 shows the flag, type 2 adds the suffix, type 3 does both and type 0 neither. The head
    // picture is independent of the type: heads 7 and 4 have one, while 5, 10 and -3 have none.
    struct Case {
        int type;
        int head;
        bool flag;
        const char* name;
        int picture; // 0: no head picture
    } cases[] = {
        {3, 7, true, "s(new)", 5130}, {1, 5, true, "s", 0},    {2, 10, false, "s(new)", 0},
        {0, -3, false, "s", 0},       {1, 4, true, "s", 5132},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.head));
        setServers({{1, c.type, 1, "s", c.head}});
        logic->replaceSubLayer(LoginLogic::KSubLayer_Account);
        // The area list is needed because types 0 and 1 are not recommended and would have no row
        // in the other list.
        logic->onClickButtonCallBack_LoginServerAreaBtn01(nullptr, 0);
        logic->replaceSubLayer(LoginLogic::KSubLayer_ServerList);
        std::vector<UILoginServerBar*> rows = tableRows();
        ASSERT_EQ(rows.size(), 1u);
        UILoginServerBar* row = rows[0];
        EXPECT_EQ(row->getFlag()->isVisible(), c.flag);
        EXPECT_EQ(row->getNameLabel()->getString(), c.name);
        EXPECT_EQ(row->getHeadPicture()->isVisible(), c.picture != 0);
        if (c.picture) {
            // Checked only when a picture is expected, since otherwise the last entry would not
            // belong to this row.
            EXPECT_EQ(Utils::m_vectUIIcon.back(), c.picture);
        }
        EXPECT_FALSE(row->getButton()->isEnabled()) << "the table takes the touches";
    }
}

TEST_F(ServerListTest, StatusShowsExactlyItsLabel) {
    UILoginServerBar* bar = lastRow();
    ASSERT_NE(bar, nullptr);
    // 5 and -1 match no label, so all five must be hidden for them.
    for (int status : {0, 3, 4, 5, -1}) {
        bar->setServerStatus(status);
        for (int label = 0; label < 5; ++label)
            EXPECT_EQ(bar->getStatusLabel(label)->isVisible(), label == status) << status << " " << label;
    }
}

TEST_F(ServerListTest, AnEmptyListShowsNothingSelectsNothingAndEnterDoesNothing) {
    setServers({}, 4);
    openPage();
    EXPECT_EQ(tableRows().size(), 0u);
    EXPECT_EQ(logic->numberOfCellsInTableView(serverTable()), 0u);
    for (const char* name : {"LoginServerAreaBtn01", "LoginServerAreaBtn02", "LoginServerAreaBtn03"})
        EXPECT_FALSE(node<CCSpriteButton>(name)->isVisible()) << name;
    EXPECT_FALSE(lastRow()->isVisible());
    // -1 means that no server is selected, here and in NetManager below.
    EXPECT_EQ(logic->getSelectedServerId(), -1);

    testsupport::GameServerPeer peer;
    logic->onClickButtonCallBack_LoginServerEnterBtn(nullptr, 0);
    EXPECT_EQ(platform_serverid, "");
    EXPECT_EQ(net().getSelectServerID(), -1);
    // Proving that nothing connects takes the whole waiting time, so it is kept short.
    EXPECT_FALSE(peer.waitForConnections(1, 100));
}
