// The open-server activity and the open-server notice as their messages
// arrive: the stores, the list, the content layouts, claims, and the notice's
// pages and boss flags.
#include <algorithm>
#include <string>
#include <vector>

#include "ActivityFixture.h"
#include "data/DataManager.h"
#include "data/OpenServer/OSData.h"
#include "data/OpenServer/OpenServerDB.h"
#include "db/DBManager.h"
#include "engine/base/Array.h"
#include "manager/fight/FightManager.h"
#include "manager/sprite/player/MyPlayer.h"
#include "manager/ui/uimain/Activity/UIOSN.h"
#include "manager/ui/uimain/Activity/UIOSNLogic.h"
#include "manager/ui/uimain/Activity/UIOpenServerActivity.h"
#include "manager/ui/uimain/Activity/UIOpenServerActivityLogic.h"
#include "manager/ui/uimain/Activity/UIScrollLimitedTimeActivity01.h"

using namespace activity_test;

namespace {

// Numbers the messages of the open-server activity and of the notice. Each builder below writes
// the body of one of them; receive() passes it on, which fills the data stores and then the
// window, and the tests compare the two with each other and with the requests in sent(). The
// activity merges its lists and keeps content by type and page, while a new notice replaces the
// one before.
constexpr int kList = 51712;
constexpr int kAsk = 51713;
constexpr int kType1 = 51714;
constexpr int kType2 = 51716;
constexpr int kType3 = 51718;
constexpr int kClaimed = 51720;
constexpr int kNotice = 51722;
constexpr int kAskBosses = 51723;
constexpr int kBosses = 51724;

std::string list(const std::vector<std::pair<int, std::string>>& entries) {
    WireBytes body;
    body.u8(static_cast<int>(entries.size()));
    for (const auto& [id, name] : entries)
        body.u8(id).text(name);
    return body;
}

// The page byte comes first and decides which of the two pages is filled, followed by the player's
// own rank and value. The rows have fixed values 5 and 6, so a test only chooses their ranks.
std::string ranking(int page, int ownRank, int ownValue, const std::vector<int>& ranks) {
    WireBytes body;
    body.u8(page).u8(ownRank).i32(ownValue).f64(0).u8(static_cast<int>(ranks.size()));
    for (int rank : ranks)
        body.u8(rank).text("p").i32(5).i32(6);
    return body;
}

// State 0 shows the goal's button switched off, 1 shows it switched on, and 2 shows the flag in
// its place. The index is the goal's own number, not its place in the list.
struct Goal {
    int index;
    int state;
};

// A top-four (or guild) ranking: rows of (value, player id), the main goal's
// state and the goal rows.
std::string goals(int type, const std::vector<std::pair<int, int>>& rows, int mainState,
                  const std::vector<Goal>& bars, bool guilds = false) {
    WireBytes body;
    body.u8(type).u8(static_cast<int>(rows.size()));
    for (const auto& [value, id] : rows) {
        // The two row forms differ in order: a guild's id comes before its name and its level 3
        // before the value, while a player's value and id both follow the name.
        if (guilds)
            body.u8(1).i32(id).text("guild").u8(3).i32(value).u8(1);
        else
            body.u8(1).text("p").i32(value).i32(id);
    }
    // The main goal stands apart from the goal rows and has its own state; claims refer to it as
    // goal 0.
    body.text("main").i32(7101).u8(1).u8(mainState).u8(static_cast<int>(bars.size()));
    for (const Goal& bar : bars)
        body.u8(bar.index).text("goal").i32(7102).u8(2).u8(bar.state);
    body.text("time").f64(0);
    return body;
}

// A notice entry. Each pair holds a reward strip such as "7101*1;7102*2" and a line of text; on a
// boss page one pair stands for one boss.
struct Entry {
    int id;
    std::vector<std::pair<std::string, std::string>> pairs;
};

std::string notice(const std::vector<Entry>& entries) {
    WireBytes body;
    body.u8(static_cast<int>(entries.size()));
    for (const Entry& entry : entries) {
        body.i32(entry.id).text("name").text("describe").u8(static_cast<int>(entry.pairs.size()));
        for (const auto& [reward, line] : entry.pairs)
            body.text(reward).text(line);
    }
    body.text("period").f64(0);
    return body;
}

// One byte for each boss, in the order of the notice's pairs.
std::string states(const std::vector<int>& values) {
    WireBytes body;
    body.u8(static_cast<int>(values.size()));
    for (int value : values)
        body.u8(value);
    return body;
}

class OpenServerTest : public ActivityTest {
protected:
    void SetUp() override {
        ActivityTest::SetUp();
        for (const char* folder : {"Files", "Files_mini"})
            for (const char* layout :
                 {"Activity/UIOpenServerActivity", "Activity/UIOpenServerLayer1",
                  "Activity/UIOpenServerLayer2", "Activity/UIOpenServerLayer3",
                  "Activity/UIScrollOpenServerLayer1", "Activity/UIScrollOpenServerLayer2",
                  "Activity/UIScrollOpenServerLayer3", "Activity/UIScrollOpenServerBar", "Activity/UIOSN",
                  "Activity/UIOSNLayer01", "Activity/UIOSNLayer02", "Activity/UIScrollOSN",
                  "Activity/UIScrollOSNLayer01", "Activity/UIScrollOSNLayer02"})
                testsupport::writeStandinLayout(temp, layout, folder);
    }
    UIOpenServerActivityLogic* logic() const { return hud()->getUIOpenServerActivityLogic(); }
    UIOpenServerActivity* window() const { return logic()->getWindow(); }
    // The button of the list's k-th row, or null when the row is of another type. The list is
    // rebuilt with each list message, so a button should be fetched again after one.
    CCSpriteButton* listButton(int k) const {
        auto* row = dynamic_cast<UIScrollLimitedTimeActivity01*>(
            window()->getList()->getContainer()->getChildren()->objectAtIndex(static_cast<std::size_t>(k)));
        return row ? row->getButton() : nullptr;
    }
    UIOSNLogic* notices() const { return hud()->getUIOSNLogic(); }
    UIOSN* noticeWindow() const { return notices()->getWindow(); }
    engine::Array* bossRows() const {
        return noticeWindow()->getPage2()->getScroll()->getContainer()->getChildren();
    }
    // Looks a row up by its child index, which need not be its place from left to right.
    UIScrollOSNLayer02* boss(int i) const {
        return dynamic_cast<UIScrollOSNLayer02*>(bossRows()->objectAtIndex(static_cast<std::size_t>(i)));
    }
};

TEST_F(OpenServerTest, TheListKeepsItsOrderRenamesInPlaceAndPicksTheFirstEachTime) {
    connect();
    receive(kList, list({{1, "Rank"}, {2, "Level"}}));
    // Id 2 is renamed where it stands and 7 goes to the end. Id 1 stays although this message
    // leaves it out, so three entries remain.
    receive(kList, list({{2, "Level up"}, {7, "Guilds"}}));
    engine::Array* stored = DataManager::getInstance()->getOpenServerDataArray();
    ASSERT_EQ(stored->count(), 3u);
    EXPECT_EQ(static_cast<OpenServerItemDB*>(stored->objectAtIndex(1))->m_strTitle, "Level up");
    EXPECT_EQ(static_cast<OpenServerItemDB*>(stored->objectAtIndex(2))->m_nActivityID, 7);
    ASSERT_TRUE(window()->isVisible());
    EXPECT_EQ(window()->getList()->getContainer()->getChildrenCount(), 3u) << "rebuilt, not appended";
    EXPECT_EQ(logic()->getSelectedButton(), listButton(0));
    EXPECT_TRUE(listButton(0)->isHighlighted());
    // Each list message picks the first entry again and asks for page 1 of type 1, which makes two
    // equal requests.
    EXPECT_EQ(sent(kAsk), (std::vector<std::string>{WireBytes().u8(1).u8(1), WireBytes().u8(1).u8(1)}));
    // No content has arrived yet, and its arrival is what ends the wait.
    EXPECT_TRUE(logic()->isWaiting());
}

TEST_F(OpenServerTest, ASecondPressOfPageTwoFillsFromTheStoreWhilePickingAlwaysAsks) {
    connect();
    receive(kList, list({{1, "Rank"}}));
    receive(kType1, ranking(1, 0, 0, {1, 2}));
    EXPECT_FALSE(logic()->isWaiting());
    UIOpenServerLayer1* layer = window()->getLayer1();
    // Page two is not stored yet, so this press asks for it; the same press after the answer adds
    // no request.
    layer->onClickButtonCallBack_OSL1Btn2(nullptr, engine::kControlEventTouchUpInside);
    receive(kType1, ranking(2, 4, 30, {3}));
    layer->onClickButtonCallBack_OSL1Btn2(nullptr, engine::kControlEventTouchUpInside);
    // Picking the entry asks for page 1 again although that page is stored. This request gets no
    // answer here, so the layer still shows page two in the checks below.
    logic()->onClickCallBack_UIActivity(listButton(0));
    EXPECT_EQ(sent(kAsk), (std::vector<std::string>{WireBytes().u8(1).u8(1), WireBytes().u8(1).u8(2),
                                                    WireBytes().u8(1).u8(1)}));
    EXPECT_TRUE(layer->isVisible());
    // The argument true stands for page two, false for page one.
    EXPECT_EQ(layer->getOwnRank(true)->getString(), "4");
    EXPECT_EQ(layer->getOwnValue(true)->getString(), "30");
    EXPECT_TRUE(layer->getPageNode(true)->isVisible());
    EXPECT_FALSE(layer->getPageNode(false)->isVisible());
}

TEST_F(OpenServerTest, OwnStandingOfZeroShowsTheUnrankedTextAndAZeroValue) {
    receive(kList, list({{1, "Rank"}}));
    receive(kType1, ranking(1, 0, 0, {0, 11, 3}));
    UIOpenServerLayer1* layer = window()->getLayer1();
    EXPECT_EQ(layer->getOwnRank(false)->getString(), DBManager::getInstance()->queryLanguage(411));
    EXPECT_EQ(layer->getOwnValue(false)->getString(), "0");
    // This row has rank 0 and still shows its values: 5 as it is, and 6 with text 6004 after it.
    EXPECT_EQ(layer->getRow(0)->getFirst()->getString(), "5");
    EXPECT_EQ(layer->getRow(0)->getSecond()->getString(),
              "6" + DBManager::getInstance()->queryLanguage(6004));
}

TEST_F(OpenServerTest, TopFourRowsShowTheirMeasureAndOnlyRankedPlayersGetAFigure) {
    receive(kList, list({{2, "Level"}}));
    // The first row has value 0 and id 0, an unfilled place: its text is empty and it gets no
    // figure. The second has level 12 and id 55, and the id becomes the button's tag. Nothing is
    // sent for the third place, whose tag is -1.
    receive(kType2, goals(2, {{0, 0}, {12, 55}}, 0, {}));
    UIOpenServerLayer2* layer = window()->getLayer2();
    ASSERT_TRUE(layer->isVisible());
    EXPECT_EQ(layer->getValue(0)->getString(), "");
    EXPECT_EQ(layer->getButton(0)->getTag(), 0);
    EXPECT_FALSE(layer->getAvatar(0)->isVisible());
    EXPECT_EQ(layer->getAvatar(0)->getChildrenCount(), 0u);
    EXPECT_EQ(layer->getValue(1)->getString(), "LV:12");
    EXPECT_EQ(layer->getButton(1)->getTag(), 55);
    EXPECT_TRUE(layer->getAvatar(1)->isVisible());
    EXPECT_EQ(layer->getButton(2)->getTag(), -1) << "slots beyond the rows stay cleared";

    receive(kType2, goals(6, {{40, 1}}, 0, {}));
    EXPECT_EQ(layer->getValue(0)->getString(), "") << "type 6 shows no value";
}

TEST_F(OpenServerTest, GoalStatesShowTheirControlsAndClaimsRefreshTheirOwnLayout) {
    connect();
    receive(kList, list({{6, "Power"}}));
    // The goals are numbered 1, 3 and 4, so a lookup by list position instead of by number would
    // find the wrong bar.
    receive(kType2, goals(6, {}, 1, {{1, 0}, {3, 1}, {4, 2}}));
    UIOpenServerLayer2* layer = window()->getLayer2();
    UIScrollOpenServerLayer2* content = layer->getContent();
    struct Case {
        int index;
        bool button;
        bool enabled;
    };
    for (const Case& c : {Case{1, true, false}, Case{3, true, true}, Case{4, false, false}}) {
        SCOPED_TRACE(c.index);
        UIScrollOpenServerBar* bar = layer->getUIScrollOpenServerBar(c.index);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->getButton()->isVisible(), c.button);
        EXPECT_EQ(bar->getFlag()->isVisible(), !c.button);
        if (c.button) {
            EXPECT_EQ(bar->getButton()->isEnabled(), c.enabled);
        }
    }
    EXPECT_TRUE(content->getGoalButton()->isEnabled());
    press(layer->getUIScrollOpenServerBar(3)->getButton());
    // The claim names the type first and then the goal: 6 and 3.
    EXPECT_EQ(sent(51719), std::vector<std::string>{WireBytes().u8(6).u8(3)});

    // The answer holds a success byte, the type as an i32 and the goal's number.
    receive(kClaimed, WireBytes().u8(1).i32(6).u8(0));
    EXPECT_TRUE(content->getGoalFlag()->isVisible());
    EXPECT_TRUE(layer->getUIScrollOpenServerBar(3)->getButton()->isVisible())
        << "goal 0 marks the main goal only";
    receive(kClaimed, WireBytes().u8(1).i32(6).u8(3));
    EXPECT_TRUE(layer->getUIScrollOpenServerBar(3)->getFlag()->isVisible());
    // The success byte is 0 here, so goal 1 keeps its button.
    receive(kClaimed, WireBytes().u8(0).i32(6).u8(1));
    EXPECT_TRUE(layer->getUIScrollOpenServerBar(1)->getButton()->isVisible())
        << "a failed claim changes nothing";

    const float height = content->getContentSize().height;
    // The old goal rows must go, but the content's height is not recomputed to nothing for an
    // empty list.
    receive(kType2, goals(6, {}, 0, {}));
    EXPECT_EQ(content->getBars()->getChildrenCount(), 0u);
    EXPECT_FLOAT_EQ(content->getContentSize().height, height) << "no goal rows keep the size";
}

TEST_F(OpenServerTest, TheGuildJoinButtonIsOffForAPlayerWithAGuildAndAMismatchedTypeIsIgnored) {
    receive(kList, list({{7, "Guilds"}}));
    // This message is meant for type 7. With type 3 in its body it is not stored at all, so the
    // window has nothing of it to show.
    receive(kType3, goals(3, {{10, 4}}, 0, {}, true));
    EXPECT_EQ(DataManager::getInstance()->getOpenServerContentData(3, 0), nullptr);
    receive(kType3, goals(7, {{10, 4}}, 0, {}, true));
    UIOpenServerLayer3* layer = window()->getLayer3();
    ASSERT_TRUE(layer->isVisible());
    EXPECT_EQ(layer->getButton(0)->getTag(), 4);
    // A guild's text comes from its level byte, 3, and not from the value 10.
    EXPECT_EQ(layer->getValue(0)->getString(), "LV:3");
    EXPECT_TRUE(layer->getContent()->getJoinButton()->isEnabled());
    auto* me = dynamic_cast<MyPlayer*>(FightManager::getInstance()->getCurrentPlayer());
    ASSERT_NE(me, nullptr);
    me->setFactionID(9);
    // The same content is sent once more after the guild id is set, so that the layout is filled
    // again and the button's state is worked out from the new id.
    receive(kType3, goals(7, {{10, 4}}, 0, {}, true));
    EXPECT_FALSE(layer->getContent()->getJoinButton()->isEnabled());
}

TEST_F(OpenServerTest, ReleasingWithoutAWindowStillEmptiesEverything) {
    receive(kList, list({{1, "Rank"}}));
    receive(kType1, ranking(1, 1, 1, {}));
    // Kept in a local variable because the checks go on using the logic after its window has been
    // released.
    UIOpenServerActivityLogic* held = logic();
    // Turns the wait on, so that the later check of isWaiting() has something to clear.
    held->openWait();
    held->releaseUI();
    EXPECT_EQ(held->getWindow(), nullptr);
    // Fills the stores again after the first release. The second releaseUI() empties them, and the
    // third runs with no window and nothing stored.
    receive(kList, list({{2, "Level"}}));
    receive(kType2, goals(2, {}, 0, {}));
    held->releaseUI();
    held->releaseUI();
    EXPECT_EQ(held->getSelectedType(), 0);
    EXPECT_EQ(held->getSelectedButton(), nullptr);
    EXPECT_FALSE(held->isWaiting());
    EXPECT_EQ(DataManager::getInstance()->getOpenServerDataArray()->count(), 0u);
    // Content is kept by type and page; this is the ranking received before the first release.
    EXPECT_EQ(DataManager::getInstance()->getOpenServerContentData(1, 1), nullptr);
}

TEST_F(OpenServerTest, AnEmptyNoticeOpensAnEmptyListAndASecondReplacesTheFirst) {
    // An entry count of 0 is valid: the window opens, and there is no button to select.
    receive(kNotice, notice({}));
    ASSERT_TRUE(noticeWindow()->isVisible());
    EXPECT_EQ(noticeWindow()->getList()->getContainer()->getChildrenCount(), 0u);
    EXPECT_EQ(notices()->getSelectedButton(), nullptr);

    receive(kNotice, notice({{200, {{"7101*1", "a"}}}, {201, {}}}));
    receive(kNotice, notice({{202, {}}}));
    EXPECT_EQ(DataManager::getInstance()->getOSData()->m_nCount, 1);
    // -1 means that the id is not in the stored notice. Entry 200 came with the message before and
    // is gone with it.
    EXPECT_EQ(notices()->getItemIndex(200), -1);
    EXPECT_EQ(noticeWindow()->getList()->getContainer()->getChildrenCount(), 1u);
}

TEST_F(OpenServerTest, RewardStripsShowTheItemsThatParseInTheirOwnPlaces) {
    // Parts are split at ';' and read as id*count. The second part has no count, so its place
    // stays empty and the third part does not move up. Parts four and five have no place in a
    // strip of three.
    receive(kNotice,
            notice({{140, {{"7101*1;7102;7103*3;7101*4;7102*5", "line"}}}, {150, {{"7102*2", ""}}}}));
    UIOSNLayer01* page = noticeWindow()->getPage1();
    ASSERT_TRUE(page->isVisible());
    EXPECT_TRUE(page->getNode(1)->isVisible());
    EXPECT_FALSE(page->getNode(2)->isVisible());
    EXPECT_TRUE(page->getThreeIcon(0)->isVisible());
    EXPECT_FALSE(page->getThreeIcon(1)->isVisible());
    EXPECT_TRUE(page->getThreeIcon(2)->isVisible());
    EXPECT_EQ(page->getThreeLabel(2)->getString(), "Blade");

    // The second entry, 150, uses the strip of two icons, so node 2 takes over from node 1.
    notices()->selectOSNItem(notices()->getListButtons()->objectAtIndex(1));
    EXPECT_TRUE(page->getNode(2)->isVisible());
    EXPECT_FALSE(page->getNode(1)->isVisible());
    EXPECT_TRUE(page->getTwoIcon(0)->isVisible());
    // The strip names one item, so the second icon stays hidden.
    EXPECT_FALSE(page->getTwoIcon(1)->isVisible());
}

TEST_F(OpenServerTest, BossesRunLeftToRightAndTheirFlagsFollowTheirOwnState) {
    connect();
    receive(kNotice, notice({{140, {}}, {161, {{"7101*1", "b0"}, {"7102*1", "b1"}, {"7103*1", "b2"}}}}));
    // Entry 140 is selected at this moment and has no bosses, so the states must not switch the
    // page.
    receive(kBosses, states({0, 1, 0}));
    EXPECT_TRUE(noticeWindow()->getPage1()->isVisible()) << "a boss state on another page changes nothing";

    // Opening the boss page asks for the states once; the flags follow when the answer arrives.
    notices()->selectOSNItem(notices()->getListButtons()->objectAtIndex(1));
    EXPECT_EQ(sent(kAskBosses).size(), 1u);
    ASSERT_EQ(bossRows()->count(), 3u);
    std::vector<std::pair<float, std::string>> placed;
    // Sorting by x gives the order on screen, whatever order the children were added in.
    for (int i = 0; i < 3; ++i)
        placed.push_back({boss(i)->getPositionX(), boss(i)->getName()->getString()});
    std::sort(placed.begin(), placed.end());
    EXPECT_EQ(placed[0].second, "b0");
    EXPECT_EQ(placed[2].second, "b2");

    receive(kBosses, states({0, 1, 0}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(boss(i)->getFlag()->isVisible(), boss(i)->getName()->getString() == "b1");
}

TEST_F(OpenServerTest, NoticesBeyondTheRecordAreRefusedWhole) {
    receive(kNotice, notice({{202, {}}}));
    // 21 entries are more than the record holds, and so are the 21 pairs in a single entry below.
    // Both messages are refused before the stored notice is touched.
    std::vector<Entry> many(21, Entry{203, {}});
    receive(kNotice, notice(many));
    std::vector<std::pair<std::string, std::string>> pairs(21, {"7101*1", "x"});
    receive(kNotice, notice({{204, pairs}}));
    EXPECT_EQ(notices()->getItemIndex(202), 0) << "the stored notice stays";
    // 21 boss states at once, with no check after them: the message only has to be handled without
    // breaking the run.
    receive(kBosses, states(std::vector<int>(21, 1)));
}

} // namespace
