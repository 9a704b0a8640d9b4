// The city war's windows over the HUD: the war window's figures and buttons,
// the group list and the bracket, the result popup's countdown and the rules
// and daily award windows.
#include <string>
#include <vector>

#include "GuildWindowFixture.h"
#include "data/DataManager.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/actions/CompositeActions.h"
#include "manager/ui/uimain/faction/UIFactionWar.h"
#include "manager/ui/uimain/faction/UIFactionWarGroup.h"
#include "manager/ui/uimain/faction/UIFactionWarRule.h"
#include "support/FrameStepper.h"
#include "support/ImageFixtures.h"

using namespace guildwin;
using testsupport::WireBytes;

namespace {

// Message numbers used to pick out of the test server the bodies that the client sent.
constexpr int kCityMasterAsk = 51171;
constexpr int kWarEnter = 61315;
constexpr int kLookAward = 51175;
constexpr int kTakeAward = 51173;
constexpr int kInstanceOff = 10725;

// Turns pairs of guild name and state into the two parallel vectors of a group. The tests use a
// state other than 0 for a guild that won. The count is a single byte taken from the list's size,
// so lists must stay below 256 entries.
FactionWarGroup group(const std::vector<std::pair<std::string, int>>& guilds) {
    FactionWarGroup out;
    for (const auto& guild : guilds) {
        out.m_vecFactionName.push_back(guild.first);
        out.m_vecState.push_back(static_cast<uint8_t>(guild.second));
    }
    out.m_nCount = static_cast<uint8_t>(guilds.size());
    return out;
}

// The count normally agrees with the list; a test that needs a false count overwrites it
// afterwards.
FactionWarGroupList groups(const std::vector<FactionWarGroup>& list) {
    FactionWarGroupList out;
    out.m_vecList = list;
    out.m_nCount = static_cast<uint8_t>(list.size());
    return out;
}

// Most of these windows are looked up in the window manager, while the result popup is hosted by
// the HUD and has to be fetched from there. The static helpers pack event parameters the way each
// window's handler reads them.
class GuildWarTest : public GuildWindowTest {
protected:
    // Besides the item name, these are the texts for an empty post, a bracket slot still waiting
    // for a guild, and the post named in the daily award.
    std::string extraRows() const override {
        return "INSERT INTO t_language_flash (id, f_text) VALUES (100114, 'Vacant'), (3417, 'Awaiting'), "
               "(2340, 'Lord of the city');"
               "INSERT INTO t_goodmodel (f_id, f_name_i18n) VALUES (4001, 'Token');";
    }
    void SetUp() override {
        GuildWindowTest::SetUp();
        for (const char* name :
             {"Faction/UIFactionWar", "Faction/UIFactionWarRule", "Faction/UIScrollFactionWarRule",
              "Faction/UIFactionWarDailyAward", "Faction/UIFactionWarResult", "Faction/UIFactionWarGroup",
              "Faction/UIScrollFactionWarGroup03", "Faction/UIFactionWarGroup01",
              "Faction/UIScrollFactionWarGroup01Item", "Action/UIItemAction1"})
            testsupport::writeStandinLayout(temp, name);
        // The figures' frames: job 0 of each post, and jobs 1 and 2 of the master and the elders.
        for (const char* frame :
             {"FactionWarPlayer_f1_1.png", "FactionWarPlayer_f1_2.png", "FactionWarPlayer_m1_1.png",
              "FactionWarPlayer_m1_2.png", "FactionWarPlayer_m2_1.png", "FactionWarPlayer_m2_2.png",
              "FactionWarPlayer_m3_1.png", "FactionWarPlayer_m3_2.png", "FactionWarPlayer_f3_1.png",
              "FactionWarPlayer_f3_2.png"})
            addFrame(frame);
    }
    // Writes a small picture into the package folder, loads it through the texture cache and
    // registers a frame under the bare file name. The figures' animations look their frames up by
    // that name, so this has to happen before a war window is filled.
    void addFrame(const std::string& name) {
        temp.write("package/frames/" + name, testsupport::asText(testsupport::makePng(8, 8)));
        engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage("frames/" + name);
        ASSERT_NE(texture, nullptr);
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 8, 8)), name);
    }

    static UIFactionWar* war() { return open<UIFactionWar>(UIFactionWarLogic::kWindowID); }
    static UIFactionWarGroup* groupList() {
        return open<UIFactionWarGroup>(UIFactionWarGroupLogic::kWindowID);
    }
    static UIFactionWarGroup01* bracket() {
        return open<UIFactionWarGroup01>(UIFactionWarGroup01Logic::kWindowID);
    }
    // Asks the controller and not the table, so it gives the row count that the data source
    // reports. The group list must be open, as the pointer is used unchecked.
    static unsigned cells() {
        return groupList()->getLogic()->numberOfCellsInTableView(groupList()->getTable());
    }
    static UIFactionWarRule* rules() { return open<UIFactionWarRule>(UIFactionWarRuleLogic::kWindowID); }
    static UIFactionWarDailyAward* award() {
        return open<UIFactionWarDailyAward>(UIFactionWarDailyAwardLogic::kWindowID);
    }
    // Null once the popup has closed, which is how the countdown tests notice the end.
    UIFactionWarResult* result() const {
        return dynamic_cast<UIFactionWarResult*>(hud->getHostedWindow("UIFactionWarResult"));
    }

    // Both arguments are taken by value, so the parameter can point at them for the length of the
    // raise. The time in slot 2 is a plain zero that these tests do not look at.
    static void cityMaster(std::string name, FactionCorePlayerList list) {
        Events::EVENTPARAM param;
        double seconds = 0;
        param.pParam[1] = &name;
        param.pParam[2] = &seconds;
        param.pParam[3] = &list;
        raise(UIFactionWarLogic::kContentEvent, &param);
    }
    // Serves both the group list and the bracket, which take the same slots: time, kind, first
    // list, second list. The second list defaults to empty, as the group list tests have no use
    // for it.
    static void draw(int event, double seconds, int kind, FactionWarGroupList first,
                     FactionWarGroupList second = FactionWarGroupList()) {
        Events::EVENTPARAM param;
        param.pParam[0] = &seconds;
        param.nParam1[1] = kind;
        param.pParam[2] = &first;
        param.pParam[3] = &second;
        raise(event, &param);
    }
    // The end of the war arrives as event 0, so a test must call registerEvent() on the HUD before
    // using this. Here the name travels as an engine string, unlike the std::string pointer in
    // cityMaster().
    static void warEnd(const std::string& name, int first, int second, int countdown) {
        Events::EVENTPARAM param;
        param.nParam1[0] = first;
        param.nParam1[1] = second;
        param.nParam1[2] = countdown;
        param.pParam[3] = engine::String::create(name);
        raise(0, &param);
    }
    // The first frame of the animation figure k runs, or null.
    static engine::SpriteFrame* figureFrame(unsigned k) {
        // The figure runs an endless repeat around an animation. A missing action or one of
        // another type makes the cast null, and the null is passed on instead of being
        // dereferenced.
        auto* repeat = dynamic_cast<engine::RepeatForever*>(
            war()->getPlayerImage(k)->getActionByTag(UIFactionWar::kFigureActionTag));
        auto* animate = repeat ? dynamic_cast<engine::Animate*>(repeat->getInnerAction()) : nullptr;
        return animate ? animate->getAnimation()->getFrameAt(0) : nullptr;
    }
    // The cache hands out the registered frame itself, so tests can compare frames by pointer.
    static engine::SpriteFrame* frame(const char* name) {
        return engine::SpriteFrameCache::getInstance()->spriteFrameByName(name);
    }
};

FactionCorePlayerList core(const std::vector<FactionCorePlayer>& members) {
    FactionCorePlayerList list;
    list.m_vecList = members;
    list.m_nCount = static_cast<uint8_t>(members.size());
    return list;
}

// member() sets job 1, which is replaced here because the job decides which picture a figure gets.
FactionCorePlayer leader(int id, const std::string& name, int post, int job = 0) {
    FactionCorePlayer player = member(id, name, post);
    player.m_nJob = static_cast<uint8_t>(job);
    return player;
}

} // namespace

TEST_F(GuildWarTest, TheWarWindowShowsTheCityMasterAndItsLeaders) {
    WalkServer server;
    raise(UIFactionWarLogic::kOpenEvent);
    ASSERT_NE(war(), nullptr);
    ASSERT_TRUE(war()->isVisible());
    // Exactly one message with an empty body, sent by opening alone.
    EXPECT_EQ(server.bodies(kCityMasterAsk), std::vector<std::string>{""}) << "opening asks for the master";

    // The four figures stand for master (post 1), deputy (post 2) and two elders (post 3). A post
    // without a member shows "Vacant" with the job 0 picture. In the second case Bo comes before
    // Ava in the list but still lands in the first elder place, and Ed, a second master, is left
    // out.
    const struct {
        const char* what;
        std::string winner;
        std::vector<FactionCorePlayer> members;
        std::vector<std::string> names;
        // The first frame of each figure's animation.
        std::vector<const char*> frames;
    } cases[] = {
        {"no deputy, one elder",
         "Oakhold",
         {leader(1, "Ava", 1, 1), leader(3, "Elm", 3, 2)},
         {"Ava", "Vacant", "Elm", "Vacant"},
         {"FactionWarPlayer_f1_1.png", "FactionWarPlayer_m2_1.png", "FactionWarPlayer_f3_1.png",
          "FactionWarPlayer_m3_1.png"}},
        {"two elders in list order, two masters",
         "Oakhold",
         {leader(7, "Bo", 3), leader(1, "Ava", 1), leader(2, "Cy", 2), leader(8, "Di", 3),
          leader(9, "Ed", 1)},
         {"Ava", "Cy", "Bo", "Di"},
         {"FactionWarPlayer_m1_1.png", "FactionWarPlayer_m2_1.png", "FactionWarPlayer_m3_1.png",
          "FactionWarPlayer_m3_1.png"}},
        {"no winner", "", {}, {"Vacant", "Vacant", "Vacant", "Vacant"}, {}},
    };
    // The window stays open between the cases, so each one also proves that names left by the case
    // before are overwritten.
    for (const auto& row : cases) {
        cityMaster(row.winner, core(row.members));
        // An empty winner is shown as "Vacant", and that same text is what gets stored in the game
        // state.
        const std::string shown = row.winner.empty() ? "Vacant" : row.winner;
        EXPECT_EQ(war()->getWinnerName()->getString(), shown) << row.what;
        EXPECT_EQ(state().getFactionWarWinnerName(), shown) << row.what;
        for (unsigned k = 0; k < 4; ++k) {
            EXPECT_EQ(war()->getPlayerName(k)->getString(), row.names[k]) << row.what << " " << k;
            // The last case gives no frames, so just its names are checked.
            if (!row.frames.empty()) {
                EXPECT_EQ(figureFrame(k), frame(row.frames[k])) << row.what << " " << k;
            }
        }
    }

    // Hiding stops the figures; 111 on the open window hides it without asking again.
    raise(UIFactionWarLogic::kOpenEvent);
    // Still the single request from the first opening.
    EXPECT_EQ(server.bodies(kCityMasterAsk).size(), 1u);
    ASSERT_NE(war(), nullptr);
    EXPECT_FALSE(war()->isVisible());
    EXPECT_EQ(war()->getPlayerImage(0)->numberOfRunningActions(), 0u);
}

TEST_F(GuildWarTest, TheWarWindowsButtonsLeadOnAndEnterGoesAtOnce) {
    WalkServer server;
    raise(UIFactionWarLogic::kOpenEvent);
    ASSERT_NE(war(), nullptr);
    // Records the two listed events, so their order can be checked after the presses.
    Raised raised({UIFactionWarLogic::kCityTaxEvent, UIFactionWarLogic::kPrestigeEvent});
    press(*war(), "onClickFactionWarEnterBtn:");
    EXPECT_EQ(server.bodies(kWarEnter), std::vector<std::string>{WireBytes().i32(20244)});
    press(*war(), "onClickFactionWarGetAwardBtn:");
    EXPECT_EQ(server.bodies(kLookAward), std::vector<std::string>{""});
    press(*war(), "onClickFactionWarCityTaxBtn:");
    press(*war(), "onClickFactionWarGroupBtn:");
    // The tax press raises 76 and the group press 280, in the order pressed.
    EXPECT_EQ(raised.order, (std::vector<int>{76, 280}));
    press(*war(), "onClickFactionWarRuleBtn:");
    ASSERT_NE(rules(), nullptr);
    EXPECT_TRUE(rules()->isVisible());
    // The window has to survive the presses before this one, since each of them looks it up again;
    // the close button is what removes it.
    press(*war(), "onClickFactionWarCloseBtn:");
    EXPECT_EQ(war(), nullptr);
}

TEST_F(GuildWarTest, TheRulesShowTheStoredCityMaster) {
    raise(UIFactionWarRuleLogic::kOpenEvent);
    ASSERT_NE(rules(), nullptr);
    // The rules window takes the name from the game state, which nothing in this test has filled
    // so far.
    EXPECT_EQ(rules()->getWinnerName()->getString(), "") << "no war window has shown a master yet";
    raise(UIFactionWarRuleLogic::kOpenEvent);
    EXPECT_FALSE(rules()->isVisible()) << "114 on the open window hides it";

    // Written while the war window is closed.
    cityMaster("Oakhold", core({leader(1, "Ava", 1)}));
    // The window was merely hidden above, so it is closed first and the next event opens it
    // instead of toggling it.
    raise(UIFactionWarRuleLogic::kCloseEvent);
    raise(UIFactionWarRuleLogic::kOpenEvent);
    ASSERT_NE(rules(), nullptr);
    EXPECT_EQ(rules()->getWinnerName()->getString(), "Oakhold");

    // Has to exist before the call below, so that the report falls within the capture.
    engine::LogCapture log;
    // A null name empties the stored "Oakhold" and leaves a report in the log.
    state().setFactionWarWinnerName(nullptr);
    EXPECT_EQ(state().getFactionWarWinnerName(), "");
    EXPECT_TRUE(log.contains("function:setFactionWarWinnerName"));
}

TEST_F(GuildWarTest, TheGroupListPlacesNamesAndMarksByHowManyShow) {
    // The fraction must be dropped: rounding up would show 22:13:21.
    const double seconds = 1700000000.9; // 2023/11/14 22:13:20 in the fixed zone
    // Names stand 170 apart and each mark 90 to the right of the name before it: two guilds give
    // names at 237 and 407 with a mark at 327. A guild on its own is placed at 232 with no mark,
    // and carries the win mark even though its state is 0.
    const struct {
        FactionWarGroup group;
        std::vector<float> names;
        std::vector<float> marks;
        bool winMark;
    } rows[] = {
        {group({{"Oak", 0}}), {232}, {}, true},
        {group({{"Oak", 1}, {"Ash", 0}, {"Elm", 0}, {"Yew", 1}}),
         {62, 232, 402, 572},
         {152, 322, 492},
         false},
        {group({{"Oak", 0}, {"Ash", 1}}), {237, 407}, {327}, false},
    };
    std::vector<FactionWarGroup> list;
    for (const auto& row : rows)
        list.push_back(row.group);
    // Kind 16 selects the first title; the next test uses kind 4 for the second.
    draw(UIFactionWarGroupLogic::kOpenEvent, seconds, 16, groups(list));
    ASSERT_NE(groupList(), nullptr);
    EXPECT_TRUE(groupList()->getTitle(0)->isVisible());
    EXPECT_FALSE(groupList()->getTitle(1)->isVisible());
    EXPECT_EQ(groupList()->getBeginTime()->getString(), "2023/11/14 22:13:20");

    for (unsigned i = 0; i < 3; ++i) {
        auto* cell =
            dynamic_cast<UIScrollFactionWarGroupTableViewCell*>(groupList()->getTable()->cellAtIndex(i));
        ASSERT_NE(cell, nullptr) << i;
        UIScrollFactionWarGroupDelegate* row = cell->getContent();
        // Just the visible labels are collected, so comparing the vectors checks how many show as
        // well as where they stand.
        std::vector<float> names, marks;
        for (int b = 0; b < 4; ++b)
            if (row->getName(b)->isVisible())
                names.push_back(row->getName(b)->getPosition().x);
        for (int m = 0; m < 3; ++m)
            if (row->getVSFlag(m)->isVisible())
                marks.push_back(row->getVSFlag(m)->getPosition().x);
        EXPECT_EQ(names, rows[i].names) << i;
        EXPECT_EQ(marks, rows[i].marks) << i;
        EXPECT_EQ(row->getWinFlag()->isVisible(), rows[i].winMark) << i;
        // A guild whose state is not 0 is drawn in orange, the others in the row's normal colour.
        // The four-guild row has a winner at each end, so a colour applied to the wrong label
        // would be noticed.
        for (int b = 0; b < static_cast<int>(rows[i].names.size()); ++b)
            EXPECT_EQ(row->getName(b)->getColor(),
                      rows[i].group.m_vecState[b] ? engine::Colour3B(255, 127, 0) : row->getNormalColor())
                << i << " " << b;
    }

    // 118 on the open window hides it.
    draw(UIFactionWarGroupLogic::kOpenEvent, seconds, 16, groups(list));
    EXPECT_FALSE(groupList()->isVisible());
}

TEST_F(GuildWarTest, MoreGroupsThanTheStageAreLoggedAndShown) {
    engine::LogCapture log;
    // Sixteen groups are sent with kind 4, more than that stage takes. The surplus is reported,
    // yet the table still offers all sixteen rows.
    std::vector<FactionWarGroup> list(16, group({{"Oak", 0}, {"Ash", 1}}));
    draw(UIFactionWarGroupLogic::kOpenEvent, 0, 4, groups(list));
    ASSERT_NE(groupList(), nullptr);
    EXPECT_TRUE(log.contains("UIFactionWarGroupLogic function:setContent"));
    EXPECT_TRUE(groupList()->getTitle(1)->isVisible());
    EXPECT_EQ(cells(), 16u);
    // A list that claims more groups than it holds shows only those held.
    FactionWarGroupList claimed = groups({group({{"Oak", 0}})});
    // The count says 9 while the vector holds one group; trusting the count would read past the
    // end of the vector.
    claimed.m_nCount = 9;
    // Opening again while the list is shown would hide it, so it is closed before the next list is
    // sent.
    draw(UIFactionWarGroupLogic::kCloseEvent, 0, 0, FactionWarGroupList());
    draw(UIFactionWarGroupLogic::kOpenEvent, 0, 16, claimed);
    ASSERT_NE(groupList(), nullptr);
    EXPECT_EQ(cells(), 1u);
}

TEST_F(GuildWarTest, TheBracketShowsWinnersAndTheChampion) {
    // Group 1 has a winner in Oak, while Elm is alone in group 2 and has not won. This one list
    // therefore covers a decided group, an open one and an empty slot.
    const FactionWarGroupList first = groups({group({{"Oak", 1}, {"Ash", 0}}), group({{"Elm", 0}})});
    // The second list carries the final. In the last case Oak is listed second with state 2, so
    // the champion must be found by a state other than 0 and not by position or by the value 1.
    const struct {
        const char* what;
        int kind;
        FactionWarGroupList second;
        const char* champion;
        bool championWin;
        // Whether each winner slot is highlighted.
        bool winners[2];
    } cases[] = {
        {"kind 2: no champion yet", 2, FactionWarGroupList(), "Vacant", false, {false, false}},
        {"a champion of neither winner", 1, groups({group({{"Yew", 1}})}), "Yew", true, {false, false}},
        {"the first winner is champion",
         1,
         groups({group({{"Elm", 0}, {"Oak", 2}})}),
         "Oak",
         true,
         {true, false}},
    };
    for (const auto& row : cases) {
        draw(UIFactionWarGroup01Logic::kOpenEvent, 0, row.kind, first, row.second);
        UIFactionWarGroup01* view = bracket();
        ASSERT_NE(view, nullptr) << row.what;
        ASSERT_TRUE(view->isVisible()) << row.what;
        EXPECT_EQ(view->getTitle(0)->isVisible(), row.kind == 2) << row.what;
        // The grid: group 2 has one guild, so its second slot waits.
        const std::vector<std::string> grid = {"Oak", "Ash", "Elm", "Awaiting"};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(view->getItem(i)->getText()->getString(), grid[i]) << row.what << " " << i;
        // The lines follow the grid: Oak at item 0 has won and gets one, Ash at item 1 does not.
        EXPECT_TRUE(view->getWinLine(0)->isVisible()) << row.what;
        EXPECT_FALSE(view->getWinLine(1)->isVisible()) << row.what;
        EXPECT_EQ(view->getItem(0)->getText()->getColor(), engine::Colour3B(255, 127, 0)) << row.what;
        EXPECT_EQ(view->getItem(3)->getText()->getColor(), view->getItem(3)->getNormalColor()) << row.what;
        EXPECT_EQ(view->getFaction1GroupMemberName(0), "Oak") << row.what;
        EXPECT_EQ(view->getItem(5)->getText()->getString(), "Awaiting")
            << row.what << ": group 2 has no winner";
        // A winner's slot lights up when that guild is also the champion: its line shows and its
        // background goes from grey 166 to 0. Yew won neither group, so with Yew as champion both
        // slots stay grey.
        for (int d = 0; d < 2; ++d) {
            EXPECT_EQ(view->getWinLine(4 + d)->isVisible(), row.winners[d]) << row.what << " " << d;
            EXPECT_EQ(view->getItem(4 + d)->getBackImage()->getColor(),
                      row.winners[d] ? engine::Colour3B(0, 0, 0) : engine::Colour3B(166, 166, 166))
                << row.what << " " << d;
        }
        EXPECT_EQ(view->getItem(6)->getText()->getString(), row.champion) << row.what;
        // Compares two truth values, so a champion text wrongly drawn in orange fails just like a
        // missing highlight.
        EXPECT_EQ(view->getItem(6)->getText()->getColor() == engine::Colour3B(255, 127, 0), row.championWin)
            << row.what;
        // Each case starts from a closed bracket, so no highlight can carry over from the one
        // before.
        raise(UIFactionWarGroup01Logic::kCloseEvent);
        EXPECT_EQ(bracket(), nullptr) << row.what;
    }
}

TEST_F(GuildWarTest, TheResultCountsDownAndLeavesTheMapOnce) {
    WalkServer server;
    // Connects the HUD to its events; warEnd() relies on this to bring up the popup.
    hud->registerEvent();
    testsupport::FrameStepper frames;
    const struct {
        int countdown;
        const char* shown;
        // Whole seconds until it closes by itself.
        int closesAfter;
    } cases[] = {{1, "0", 1}, {0, "-1", 1}, {3, "2", 3}};
    // The server keeps its messages across the cases, so the expected number grows by one each
    // time.
    std::size_t leaves = 0;
    // The first second is taken off at once: a countdown of 3 shows 2 and closes on the third
    // step. A countdown of 0 shows -1 and still waits for one step before it closes.
    for (const auto& row : cases) {
        warEnd("Oakhold", 12, 3, row.countdown);
        ASSERT_NE(result(), nullptr) << row.countdown;
        EXPECT_TRUE(result()->isVisible());
        EXPECT_EQ(result()->getName()->getString(), "Oakhold");
        EXPECT_EQ(result()->getCount(0)->getString(), "12");
        EXPECT_EQ(result()->getCount(1)->getString(), "3");
        EXPECT_EQ(result()->getTime()->getString(), row.shown) << row.countdown;
        for (int s = 1; s < row.closesAfter; ++s) {
            frames.step(1.0f);
            ASSERT_NE(result(), nullptr) << row.countdown << " after " << s;
        }
        frames.step(1.0f);
        EXPECT_EQ(result(), nullptr) << row.countdown;
        EXPECT_EQ(server.bodies(kInstanceOff).size(), ++leaves) << row.countdown;
    }
    // A timer still running after the close would send another leave message here.
    frames.steps(3, 1.0f);
    EXPECT_EQ(server.bodies(kInstanceOff).size(), leaves) << "no step after the close";
}

TEST_F(GuildWarTest, AResultButtonClosesAtOnceAndASecondEndRestarts) {
    WalkServer server;
    hud->registerEvent();
    testsupport::FrameStepper frames;
    for (const char* selector : {"onClickFactionWarResultBtn:", "onClickFactionWarResultCloseBtn:"}) {
        warEnd("Oakhold", 1, 2, 5);
        // 5 shows 4 at first, and two steps bring it down to 2.
        frames.steps(2, 1.0f);
        ASSERT_NE(result(), nullptr);
        EXPECT_EQ(result()->getTime()->getString(), "2");
        // A second end while shown refills the same popup and counts again.
        UIFactionWarResult* shown = result();
        warEnd("Ashgate", 4, 5, 5);
        // The popup is reused, and its count starts over at 4 instead of going on from 2.
        EXPECT_EQ(result(), shown);
        EXPECT_EQ(result()->getName()->getString(), "Ashgate");
        EXPECT_EQ(result()->getTime()->getString(), "4");
        frames.step(1.0f);
        EXPECT_EQ(result()->getTime()->getString(), "3");
        press(*result(), selector);
        // Repeats the press on the popup that has just closed, which must not leave the map a
        // second time.
        press(*shown, selector);
        EXPECT_EQ(result(), nullptr) << selector;
        // Six seconds outlast the restarted count of 5, so a timer left behind by either warEnd()
        // would have fired by now.
        frames.steps(6, 1.0f);
    }
    // Two selectors were tried, so two messages in total, although each round had two war ends and
    // two presses.
    EXPECT_EQ(server.bodies(kInstanceOff).size(), 2u) << "each popup leaves once";
}

TEST_F(GuildWarTest, TheDailyAwardShowsItsItemsAndTakingCloses) {
    WalkServer server;
    FactionWarDailyAward prize;
    prize.m_vecItemID = {4001};
    prize.m_vecItemNum = {3};
    prize.m_nCount = 1;
    Events::EVENTPARAM param;
    // Post 1 picks the "Lord of the city" text; the prize goes in slot 2 as a pointer to the local
    // above.
    param.nParam1[0] = 1;
    param.pParam[2] = &prize;
    raise(UIFactionWarDailyAwardLogic::kOpenEvent, &param);
    ASSERT_NE(award(), nullptr);
    ASSERT_TRUE(award()->isVisible());
    EXPECT_EQ(award()->getPostName()->getString(), "Lord of the city");
    EXPECT_TRUE(award()->getItem(0)->getIcon()->isVisible());
    EXPECT_TRUE(award()->getItem(0)->getNumLabel()->isVisible());
    EXPECT_EQ(award()->getItem(0)->getNumLabel()->getString(), "3");
    // There is one prize, so the next slot must hide both its icon and its number.
    EXPECT_FALSE(award()->getItem(1)->getIcon()->isVisible());
    EXPECT_FALSE(award()->getItem(1)->getNumLabel()->isVisible());
    press(*award(), "onClickFactionWarDailyAwardGetBtn:");
    EXPECT_EQ(award(), nullptr);
    // Taking the award sends one message with an empty body.
    EXPECT_EQ(server.bodies(kTakeAward), std::vector<std::string>{""});
}
