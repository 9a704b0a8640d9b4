// The contribution list over the HUD: pages asked as their rows are drawn,
// rows filled with on-line colours or left empty, the donation buttons and
// a fresh start on every opening.
#include <set>
#include <string>
#include <vector>

#include "GuildWindowFixture.h"
#include "common/utils/LanguageEx.h"
#include "manager/ui/uimain/faction/UIFactionDonateList.h"

using namespace guildwin;
using testsupport::WireBytes;

namespace {

// The gift values all differ from one another, so a number shown in the wrong column can't pass
// unnoticed. The name is made from the id, which ties a drawn row to its member.
FactionPlayerContribution giver(int id, bool onLine) {
    FactionPlayerContribution member;
    member.m_nPlayerID = id;
    member.m_strPlayerName = "Giver" + std::to_string(id);
    member.m_nPlayerLv = 30;
    member.m_nPost = 1;
    member.m_nOnLine = onLine ? 1 : 0;
    member.m_nMoney = 400000;
    member.m_nItemNum = 3;
    member.m_nContribution = 12;
    member.m_nProsperous = 8;
    member.m_nJuyuanLingNum = 2;
    return member;
}

class GuildDonateListTest : public GuildWindowTest {
protected:
    void SetUp() override {
        GuildWindowTest::SetUp();
        for (const char* name : {"Faction/UIFactionDonateList", "Faction/UIScrollFactionDonateList"})
            testsupport::writeStandinLayout(temp, name);
    }
    // The tests reach past the window to the logic because the logic also serves as the table's
    // data source.
    UIFactionDonateListLogic& list() const {
        return logic<UIFactionDonateListLogic>(UIFactionDonateListLogic::UILOGIC_SLOT);
    }
    static UIFactionDonateList* view() {
        return open<UIFactionDonateList>(UIFactionDonateListLogic::kWindowID);
    }
    // Page `page` of `pageCount` with `count` members, the first on line.
    static void answerPage(int page, int pageCount, int count) {
        FactionPlayerContributionList members;
        // Ids run on across pages of seven: the first member of page 2 gets (2 - 1) * 7 + 0 + 1 =
        // 8.
        for (int i = 0; i < count; ++i)
            members.m_vecList.push_back(giver((page - 1) * 7 + i + 1, i == 0));
        members.m_nCount = count;
        // The list goes by pointer and lives on this stack, so it has to be used up before raise()
        // returns.
        Events::EVENTPARAM param(&members);
        param.nParam1[1] = page;
        param.nParam1[2] = pageCount;
        raise(UIFactionDonateListLogic::kPageEvent, &param);
    }
    // Asks the data source for a cell just as the table would when the row scrolls into view. That
    // also makes the logic request a page not yet received. The result is null if the cell is of
    // another type.
    UIScrollFactionDonateList* draw(unsigned int index) {
        engine::TableViewCell* cell = list().tableCellAtIndex(view()->getTable(), index);
        // Keeps the cell alive until the fixture goes, since callers hold bare pointers to its
        // content and compare several rows.
        drawn.push_back(engine::RefPtr<engine::TableViewCell>(cell));
        auto* holder = dynamic_cast<UIScrollFactionDonateListTableViewCell*>(cell);
        return holder ? holder->getContent() : nullptr;
    }
    // Body of a page request, with the seven rows per page first and then the page number, counted
    // from 1.
    static std::string page(int number) { return WireBytes().i16(7).i16(number).u8(2); }
    std::vector<engine::RefPtr<engine::TableViewCell>> drawn;
};

} // namespace

// Drawing a row is what triggers a request, and a page already asked for must not be asked for
// again while its rows are still empty.
TEST_F(GuildDonateListTest, PagesAreAskedOnceAsTheirRowsAreDrawn) {
    WalkServer server;
    raise(UIFactionDonateListLogic::kOpenEvent);
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(server.bodies(51081), std::vector<std::string>{page(1)});

    answerPage(1, 3, 7);
    // Three pages of seven rows are laid out at once, though only page 1 has data; the other 14
    // rows are drawn empty.
    EXPECT_EQ(list().numberOfCellsInTableView(view()->getTable()), 21u);
    int empty = 0;
    for (unsigned int row = 0; row < 21; ++row)
        empty += draw(row)->isValidUI() ? 0 : 1;
    EXPECT_EQ(empty, 14);
    // Row 7 is the first of page 2, which the loop has already requested, so drawing it again must
    // send nothing.
    draw(7);
    EXPECT_EQ(server.bodies(51081), (std::vector<std::string>{page(1), page(2), page(3)}))
        << "each page once";

    answerPage(2, 2, 3);
    EXPECT_EQ(list().numberOfCellsInTableView(view()->getTable()), 14u)
        << "a smaller count shrinks the table";
    // The answer takes page 2 out of the set, and page 3 stays because its answer hasn't come.
    EXPECT_EQ(list().getRequestedPages(), std::set<int>{3});
    // Row 12 belongs to page 2 (12 / 7 + 1), but its three members fill only rows 7 to 9, so the
    // row is still empty.
    draw(12);
    EXPECT_EQ(list().getRequestedPages(), (std::set<int>{2, 3})) << "the page just received is only marked";
    EXPECT_EQ(server.bodies(51081).size(), 3u);

    raise(UIFactionDonateListLogic::kCloseEvent);
    EXPECT_EQ(view(), nullptr);
    raise(UIFactionDonateListLogic::kOpenEvent);
    // The pages received and marked before must be forgotten on closing, or page 1 would not be
    // asked for again.
    EXPECT_EQ(server.bodies(51081).back(), page(1)) << "reopening starts from page 1";
    EXPECT_EQ(list().getPageCount(), 1);
}

TEST_F(GuildDonateListTest, RowsShowTheGiftsInOnLineColours) {
    raise(UIFactionDonateListLogic::kOpenEvent);
    answerPage(1, 1, 2);
    UIScrollFactionDonateList* onLine = draw(0);
    UIScrollFactionDonateList* offLine = draw(1);
    // Row 2 lies on page 1 but past its two members, so it exists without any data.
    UIScrollFactionDonateList* none = draw(2);
    // Listed in label order, which isn't the order of the fields in giver(): the 2 stands before
    // the contribution of 12.
    const std::vector<std::string> values = {
        "Giver1", "30", LanguageEx::GetFactionPostName(1), "400000", "3", "2", "12", "8"};
    for (int i = 0; i < UIScrollFactionDonateList::LabelCount; ++i) {
        EXPECT_EQ(onLine->getLabel(i)->getString(), values[i]) << i;
        EXPECT_EQ(onLine->getLabel(i)->getColor(), faction_ui::kOnLineColor) << i;
        EXPECT_EQ(offLine->getLabel(i)->getColor(), faction_ui::kOffLineColor) << i;
        // An empty row has to go back to its default colour, neither of the two on-line colours.
        EXPECT_EQ(none->getLabel(i)->getColor(), none->getDefaultColor()) << i;
        EXPECT_EQ(none->getLabel(i)->getString(), "") << i;
    }
    EXPECT_EQ(onLine->getFactionPlayerContribution()->m_nPlayerID, 1);
}

TEST_F(GuildDonateListTest, TheButtonsOpenTheDonationsAndCloseCloses) {
    raise(UIFactionDonateListLogic::kOpenEvent);
    // Must be listening before the first press; it keeps the order as well as the numbers of the
    // events.
    Raised events({90, 92, 94});
    for (const char* button : {"onClickFactionDonateListCopperBtn:", "onClickFactionDonateListItemBtn:",
                               "onClickFactionDonateListItem2Btn:"})
        press(*view(), button);
    EXPECT_EQ(events.order, (std::vector<int>{90, 92, 94}));
    press(*view(), "onClickFDLCloseBtn:");
    EXPECT_EQ(view(), nullptr);
}
