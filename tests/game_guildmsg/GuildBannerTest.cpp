// The guild banner window and the cheering window over a game scene and its
// HUD, fed by the loopback game server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GuildWorld.h"
#include "Packets/Faction/GCFactionFlagUI.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/uimain/faction/UIFactionBanner.h"
#include "manager/ui/uimain/faction/UIFactionEncourage.h"
#include "net/socket/SocketClient.h"
#include "support/FrameStepper.h"
#include "support/LayoutSource.h"
#include "support/RaisedEvents.h"
#include "support/WireBytes.h"

namespace {

using testsupport::WireBytes;

// Ids of the two server messages that open the windows under test.
constexpr int kFlagPage = 51080;
constexpr int kCheering = 61320;

// The part of a banner row that the tests vary; flagPage fills the remaining fields with fixed
// values.
struct Banner {
    int scene;
    int x;
    int y;
    int seconds;
};

// A banner page: the header with every bonus `bonus`, then the banners.
std::string flagPage(int bonus, std::initializer_list<Banner> banners) {
    // The calls follow the order in which the message is read, so none may be moved. The 4 comes
    // back as the level label, and the bonus is written six times, once for each bonus label.
    WireBytes body;
    body.u8(0)
        .text("Oak banner")
        .i32(4)
        .i16(bonus)
        .i16(bonus)
        .i16(bonus)
        .i32(0)
        .i16(bonus)
        .i16(bonus)
        .i16(bonus);
    // The number of rows comes before the rows and is taken from the list, so the two agree even
    // for an empty page.
    body.i32(static_cast<int32_t>(banners.size()));
    // The 15 is the figure shown as "15%", and the remaining seconds close the row.
    for (const Banner& b : banners)
        body.i32(0).i32(b.scene).i16(b.x).i16(b.y).i32(7).text("Post").i32(15).i32(b.seconds);
    return body.str();
}

// A cheering answer: own number, the ranking (ids 1.., names G1..), the three options.
std::string cheering(int ranked, int ownId = 0) {
    WireBytes body;
    // The 9 is the own number shown in the window. The count that follows tells the reader how
    // many ranking entries to expect.
    body.i32(9).i16(ranked);
    // Only the fifth entry can carry ownId; the others have 100 + i. With cheering(8, 31) the own
    // guild is therefore fifth, and with cheering(3, 31) it is not in the ranking at all.
    for (int i = 1; i <= ranked; ++i)
        body.i32(i == 5 ? ownId : 100 + i).text("G" + std::to_string(i)).i32(10 * i);
    return body.i32(111).i32(222).i32(333).str();
}

// Prepares the picture, texts and layouts, builds the game scene and keeps its HUD, through which
// the tests reach the windows that a delivered message opens.
class GuildBannerTest : public guildmsg::GuildWorldTest {
protected:
    void SetUp() override {
        GuildWorldTest::SetUp();
        picture("images/icon1/5559-09_0_00_00_00_0_0_1_0.png", 8, 8);
        openDb("INSERT INTO t_language_flash (id, f_text) VALUES (411, 'Unranked'), (100326, 'Gold'), "
               "(100327, 'Silver'), (100328, 'Copper');");
        for (const char* name :
             {"UIFactionBanner", "UIFactionBannerRule", "UIScrollBannerList", "UIFactionEncourage",
              "UIFactionEncourageList", "UIScrollFactionEncourageList"})
            testsupport::writeStandinLayout(temp, std::string("Faction/") + name);
        // Comes after the database and the layout files, so that they are in place for whatever
        // the scene and its windows load.
        buildGame();
        hud = game->getUIMainLogic();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use hud
        // without a check.
        ASSERT_NE(hud, nullptr);
    }
    UIFactionBannerLogic* banner() const { return hud->getExistingUIFactionBannerLogic(); }
    // Gives null when the table has no cell at the index or one of another type. The window itself
    // is not checked, so a page must have been delivered and not closed since.
    UIScrollBannerList* row(unsigned int index) const {
        CustomTableView* table = banner()->getBanner()->getTable();
        auto* cell = dynamic_cast<UIScrollBannerListTableViewCell*>(table->cellAtIndex(index));
        return cell ? cell->getContent() : nullptr;
    }
    static std::string time(UIScrollBannerList* row) {
        return row->getLabel(UIScrollBannerList::Time)->getString();
    }
    // The bare cell, as the touch handler expects it, where row() gives the content inside.
    engine::TableViewCell* cell(unsigned int index) const {
        return banner()->getBanner()->getTable()->cellAtIndex(index);
    }

    // Borrowed from the game scene and valid once SetUp has built it.
    UIMainLogic* hud = nullptr;
};

TEST_F(GuildBannerTest, APageShowsItsBonusesAndEachBannerCountsDownFromItsTime) {
    testsupport::FrameStepper frames;
    // 3661 seconds are one hour, one minute and one second. The second banner starts at zero and
    // the third reaches zero during the test.
    ASSERT_TRUE(deliver(kFlagPage, flagPage(0, {{20101, 30, 40, 3661}, {20102, 5, 6, 0}, {20104, 5, 6, 2}})));
    ASSERT_NE(banner(), nullptr);
    UIFactionBanner* view = banner()->getBanner();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    // Walks the labels by their enum values, so the bonus labels from Attack to Hp01 have to stay
    // consecutive.
    for (int label = UIFactionBanner::Attack; label <= UIFactionBanner::Hp01; ++label)
        EXPECT_EQ(view->getLabel(label)->getString(), "+0%") << label;
    EXPECT_EQ(view->getLabel(UIFactionBanner::Level)->getString(), "4");

    UIScrollBannerList* counting = row(0);
    UIScrollBannerList* still = row(1);
    ASSERT_NE(counting, nullptr);
    ASSERT_NE(still, nullptr);
    EXPECT_EQ(time(counting), "01:01:01") << "the time shows at once";
    EXPECT_EQ(counting->getLabel(UIScrollBannerList::Percent)->getString(), "15%");
    EXPECT_FALSE(counting->getButton()->isVisible());
    EXPECT_EQ(time(still), "00:00:00");
    // One step of one second: 3661 becomes 3660, while the banner at zero does not go below it.
    frames.advance(1.0, 1.0f);
    EXPECT_EQ(time(counting), "01:01:00");
    EXPECT_EQ(time(still), "00:00:00");
    UIScrollBannerList* ending = row(2);
    // This banner began with 2 seconds and has lost one in the step above.
    EXPECT_EQ(time(ending), "00:00:01");
    // Three more seconds, of which the ending row has only one left. The long one goes from 3660
    // to 3657, that is 01:00:57.
    frames.advance(3.0, 1.0f);
    EXPECT_EQ(time(ending), "00:00:00");
    EXPECT_EQ(ending->getSeconds(), 0) << "it stops at zero";
    EXPECT_EQ(time(counting), "01:00:57");

    // A second page replaces the rows.
    ASSERT_TRUE(deliver(kFlagPage, flagPage(3, {{20103, 1, 2, 10}})));
    // One row and not four: the page replaces the array and does not add to it. The window is the
    // same object as before, while the rows are looked up again.
    EXPECT_EQ(banner()->numberOfCellsInTableView(nullptr), 1u);
    EXPECT_EQ(view->getLabel(UIFactionBanner::Attack)->getString(), "+3%");
    ASSERT_NE(row(0), nullptr);
    EXPECT_EQ(row(0)->getSceneID(), 20103);
    EXPECT_EQ(time(row(0)), "00:00:10");
}

TEST_F(GuildBannerTest, ANullPageLoadsTheViewsAndShowsNothing) {
    UIFactionBannerLogic* logic = hud->getUIFactionBannerLogic();
    // A null page still loads both views but leaves the banner window hidden.
    logic->InitUIFactionBanner(nullptr);
    ASSERT_NE(logic->getBanner(), nullptr);
    ASSERT_NE(logic->getRule(), nullptr);
    EXPECT_FALSE(logic->getBanner()->isVisible());
    // The message handler accepts a null packet too and returns 1.
    EXPECT_EQ(Packets::GCFactionFlagUIHandler::ExecuteHandler(nullptr), 1);
}

TEST_F(GuildBannerTest, TouchingABannerWalksThereAndClosesUnlessItIsGone) {
    ASSERT_TRUE(deliver(kFlagPage, flagPage(1, {{20101, 30, 40, 50}, {0, 8, 9, 50}})));
    UIFactionBannerLogic* logic = banner();
    ASSERT_NE(logic, nullptr);

    // Gone from the array: nothing happens, the window stays.
    engine::TableViewCell* first = cell(0);
    // Empties the data while the cell fetched before is still at hand, so the touch refers to a
    // banner that no longer has an entry.
    DataManager::getInstance()->removeAllBHFlagData();
    {
        // The capture ends with its block, so the one further down sees nothing but its own touch.
        engine::LogCapture log;
        logic->tableCellTouched(nullptr, first);
        EXPECT_FALSE(log.contains("linkHandler"));
    }
    EXPECT_NE(logic->getBanner(), nullptr);

    // Fills the array again, which the removal above had emptied.
    ASSERT_TRUE(deliver(kFlagPage, flagPage(1, {{20101, 30, 40, 50}, {0, 8, 9, 50}})));
    {
        engine::LogCapture log;
        logic->tableCellTouched(nullptr, cell(0));
        // The link is built from the touched row: x 30, y 40, then scene 20101.
        EXPECT_TRUE(log.contains("linkHandler****************************,30__40__20101__2147483647"));
    }
    // Closing drops both views but not the logic object, which is why the same pointer serves for
    // the next page.
    EXPECT_EQ(logic->getBanner(), nullptr) << "closed";
    EXPECT_EQ(logic->getRule(), nullptr);
    EXPECT_EQ(logic->numberOfCellsInTableView(nullptr), 0u) << "closing empties the array";

    // A later page loads the views again; scene 0 closes all the same.
    ASSERT_TRUE(deliver(kFlagPage, flagPage(1, {{20101, 30, 40, 50}, {0, 8, 9, 50}})));
    ASSERT_NE(logic->getBanner(), nullptr);
    // The second row has scene 0.
    logic->tableCellTouched(nullptr, cell(1));
    EXPECT_EQ(logic->getBanner(), nullptr);
}

TEST_F(GuildBannerTest, TheRulesPopupOpensAndCloses) {
    // A page without banners opens the window as well, so the popup needs no rows.
    ASSERT_TRUE(deliver(kFlagPage, flagPage(1, {})));
    UIFactionBannerLogic* logic = banner();
    logic->onClickButtonCallBack_UIFBDescriptionBtn(nullptr, 0);
    // The popup is loaded along with the window; its buttons only show and hide it.
    EXPECT_TRUE(logic->getRule()->isVisible());
    logic->onClickButtonCallBack_UIFactionBannerRuleCloseBtn(nullptr, 0);
    EXPECT_FALSE(logic->getRule()->isVisible());
    logic->onClickButtonCallBack_UIFactionBannerCloseBtn(nullptr, 0);
    // Closing the main window lets go of the view, where closing the popup merely hid it.
    EXPECT_EQ(logic->getBanner(), nullptr);
}

// ---- cheering ----

class GuildCheeringTest : public GuildBannerTest {
protected:
    // Asks the HUD anew at each call, so the result turns null once the window has been removed.
    UIFactionEncourage* window() const {
        return dynamic_cast<UIFactionEncourage*>(hud->getHostedWindow("UIFactionEncourage"));
    }
    // Null without a window. The helpers below use the result unchecked and need a delivered
    // cheering answer first.
    UIFactionEncourageLogic* logic() const { return window() ? window()->getLogic() : nullptr; }
    std::string guild(int i) const { return window()->getGuildName(i)->getString(); }
    // Shows the ranking popup; the own rank it shows.
    std::string rank() const {
        logic()->showFactionEncourageRank();
        return logic()->getRankList()->getOwnRank()->getString();
    }
    int visibleRows() const {
        // Counts visible rows because the array can be longer than the ranking: rows from an
        // earlier, longer answer stay in it, hidden.
        int shown = 0;
        engine::Array* rows = logic()->getRows();
        for (std::size_t i = 0; i < rows->count(); ++i)
            shown += static_cast<engine::Node*>(rows->objectAtIndex(i))->isVisible() ? 1 : 0;
        return shown;
    }
};

TEST_F(GuildCheeringTest, TheWindowShowsTheTopGuildsTheOptionsAndTheBuffs) {
    ASSERT_TRUE(deliver(kCheering, cheering(2)));
    ASSERT_NE(window(), nullptr);
    ASSERT_NE(logic(), nullptr);
    EXPECT_TRUE(window()->isVisible());
    // The captions run from Copper at index 0 to Gold at index 2, the reverse of the order of
    // their text ids.
    EXPECT_EQ(window()->getCaption(0)->getString(), "Copper");
    EXPECT_EQ(window()->getCaption(2)->getString(), "Gold");
    EXPECT_EQ(guild(0), "G1");
    EXPECT_EQ(guild(1), "G2");
    // Only two guilds were sent, so the third place stays blank.
    EXPECT_EQ(guild(2), "");
    EXPECT_EQ(window()->getMyNum()->getString(), "9");
    // Index 1 is the second of the options 111, 222 and 333.
    EXPECT_EQ(window()->getNumber(1)->getString(), "222");
    ASSERT_NE(window()->getBuff(0)->getTexture(), nullptr);

    // The second answer arrives while the window is open and has to clear the names that the first
    // one left.
    ASSERT_TRUE(deliver(kCheering, cheering(0)));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(guild(i), "") << i;
    EXPECT_EQ(rank(), "Unranked");
}

TEST_F(GuildCheeringTest, TheRankingShowsTheOwnRankAndOnlyTheCurrentRows) {
    // Makes the fifth entry of the next answer the player's own guild.
    own->setFactionID(31);
    ASSERT_TRUE(deliver(kCheering, cheering(8, 31)));
    EXPECT_EQ(rank(), "5");
    EXPECT_EQ(visibleRows(), 8);

    // With three entries the own id is not sent, so the rank has to change from 5 back to the text
    // for no rank.
    ASSERT_TRUE(deliver(kCheering, cheering(3, 31)));
    EXPECT_EQ(rank(), "Unranked");
    EXPECT_EQ(visibleRows(), 3) << "a shorter ranking hides the rest";
    // Shorter than the visible area: placed from its top down.
    CustomScrollView* scroll = logic()->getRankList()->getScroll();
    auto* first = static_cast<UIScrollFactionEncourageList*>(logic()->getRows()->objectAtIndex(0));
    // Positions are measured upwards from the bottom. The first row therefore lies one row height
    // below the top edge, and the third lies three below it.
    const float top = scroll->getViewSize().height;
    const float height = first->getContentSize().height;
    EXPECT_FLOAT_EQ(first->getPositionY(), top - height);
    EXPECT_FLOAT_EQ(static_cast<engine::Node*>(logic()->getRows()->objectAtIndex(2))->getPositionY(),
                    top - 3 * height);
    EXPECT_EQ(first->getLabel(UIScrollFactionEncourageList::Name)->getString(), "G1");
}

TEST_F(GuildCheeringTest, ButtonsCheerRaiseTheBuffDescriptionAndClose) {
    ASSERT_TRUE(deliver(kCheering, cheering(1)));
    window()->onClickButtonCallBack_FactionEncourageBtn2(nullptr, 0);
    // The click only queues the message. The queue has to drain and the peer has to settle before
    // its frames are complete.
    testsupport::pollSocketUntil([] { return SocketClient::getInstance()->getSendQueueSize() == 0; });
    peer->settle(2000);
    std::vector<std::string> cheers;
    // The peer keeps the frames of other messages too. Each starts with its id in four bytes, so
    // those are compared first and then cut off to leave the body.
    for (const std::string& frame : peer->frames())
        if (frame.compare(0, 4, testsupport::GameServerPeer::int32(61317)) == 0)
            cheers.push_back(frame.substr(4));
    EXPECT_EQ(cheers, std::vector<std::string>{WireBytes().i32(222).str()}) << "the second option's number";

    // Made before the click, so that it is already listening when the event is raised.
    Raised raised({UIFactionEncourageLogic::kItemInfoEvent});
    window()->onClickButtonCallBack_FactionEncourageBuffBtn2(nullptr, 0);
    // Ends the test if no event came, because the next lines read the first payload.
    ASSERT_EQ(raised.payloads.size(), 1u);
    EXPECT_EQ(raised.payloads[0].nParam1[0], 1);
    EXPECT_EQ(raised.payloads[0].nParam1[1], 67801);
    EXPECT_EQ(raised.payloads[0].nParam1[2], 10000);

    {
        engine::LogCapture log;
        window()->onClickButtonCallBack_FactionEncourageCloseBtn(nullptr, 0);
        EXPECT_TRUE(log.contains("onClickButtonCallBack_onClickButtonCallBack_FactionEncourageCloseBtn"));
    }
    EXPECT_EQ(window(), nullptr) << "the HUD removed it";
}

} // namespace
