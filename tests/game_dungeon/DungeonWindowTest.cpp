// The dungeon window over its stand-in layouts and the HUD: the entry-item
// rule of entering and sweeping, the list and the selection, the sweep
// result, the team confirmation with its two countdowns, the count panel
// inside the HUD layout and the DDDX popup.
#include <string>
#include <vector>

#include "DungeonFixture.h"
#include "data/instance/InstanceData.h"
#include "data/team/TeamInformationData.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "game_map/WorldFixture.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/UIInstanceCount.h"
#include "manager/ui/UIMainHostTable.h"
#include "manager/ui/uimain/Gameplay/UIDDDXDescribe.h"
#include "manager/ui/uimain/Tips/UITips2.h"
#include "manager/ui/uimain/instance/UIInstanceNew.h"
#include "manager/ui/uimain/instance/UIInstanceNewBar.h"
#include "manager/ui/uimain/instance/UIInstanceNewScroll.h"
#include "manager/ui/uimain/instance/UIInstanceNewScrollText.h"
#include "manager/ui/uimain/instance/UIInstanceReward3.h"
#include "manager/ui/uimain/instance/UIInstanceTeamTrans.h"
#include "support/HudLayout.h"
#include "support/ScreenMessages.h"
#include "support/TipsLayouts.h"

using namespace dungeon_test;

namespace {

// The NPC the lists are sent for unless a test names another; the enter message and the list
// requests are checked to carry this id back.
constexpr int kListNpc = 1060;
constexpr int kTicket = UIInstanceNewLogic::kEntryItem;

// One dungeon of the list message: its model id, entry id, limit and the
// easy, normal and hard counts.
std::string instanceRow(int model, int entry, int limit, int easy, int normal, int hard) {
    // Rows follow one another in the message body without separators, so each must be written to
    // its full length. The last three fields stay zero or empty here, but leaving one out would
    // shift the rows after it.
    return int32(model) + int32(entry) + int16(limit) + int16(easy) + int16(normal) + int16(hard) + int16(0) +
           int8(0) + text("");
}

// A null label becomes "(none)", so a missing label fails the comparison with a readable text
// instead of crashing the test.
std::string textOf(engine::LabelTTF* label) {
    return label ? label->getString() : "(none)";
}

} // namespace

// Brings up the game scene with its HUD for each test and opens the dungeon window through the
// list message rather than building it by hand. The accessors look the window up anew on each
// call, so they follow it through closing and reopening.
class DungeonWindowTest : public DungeonTest {
protected:
    // Layouts and database rows have to be in place before runGameScene(), since the scene and the
    // windows opened later are built from them. registerEvent() comes before any message, because
    // the list reaches the window through an event.
    void SetUp() override {
        DungeonTest::SetUp();
        for (const char* name :
             {"Action/UIItemActionClick", "Instance/UIInstanceNew", "Instance/UIInstanceNewBar",
              "Instance/UIInstanceNewScroll", "Instance/UIInstanceNewScrollText",
              "Instance/UIInstanceReward3", "Instance/UIInstanceTeamTrans", "Gameplay/UIDDDXDescribe"})
            testsupport::writeStandinLayout(temp, name);
        testsupport::writeHudLayout(temp);
        testsupport::writeTipsLayouts(temp);
        // The shared manager and its working file are both dropped before the new rows are
        // supplied, so no data of an earlier test's database is left to be read.
        DBManager::purgeSharedDBManager();
        std::remove(testsupport::workingGameDb().c_str());
        // The expected texts and numbers come from these rows. "Cave|of old" is shown as "Cave",
        // the daily times 1, 2 and 0 enter the ticket line, a ticket costs 25 each, and the
        // language rows give the difficulty names, the prompt and the answer states. Changing a
        // row here changes the expectations of several tests.
        packageDb("INSERT INTO t_goodmodel (f_id, f_name_i18n, f_big_ico) VALUES (1207, 'Ticket', 11),"
                  "(3001, 'Gem', 12), (3002, 'Ore', 13);"
                  "INSERT INTO t_instance (instance_model_id, f_name, f_level, f_daily_times, f_desc) VALUES"
                  "(501, 'Cave|of old', 10, 1, 'A cave'), (502, 'Tower', 20, 2, 'A tower'),"
                  "(503, 'Pit', 30, 0, 'A pit');"
                  "INSERT INTO t_rewards (f_id, f_key, f_value) VALUES (1, 'instance.reward.501', '3001*2'),"
                  "(2, 'instance.reward.502', 'none');"
                  "INSERT INTO t_shop (f_id, f_goodmodel_id, f_sale_type, f_c3, f_c4, f_price) VALUES"
                  "(1, 1207, 1, 0, 0, 25);"
                  "INSERT INTO t_language_flash (id, f_text) VALUES (5258, 'Easy'), (5259, 'Normal'),"
                  "(5260, 'Hard'), (100333, 'Pay %d?'), (1246, 'Waiting'), (2297, 'Ready'),"
                  "(2632, 'Refused'), (6803, 'Wait '), (538, 'Transfer');");
        // If this fails, SetUp ends with hud still null; the test body is then skipped but
        // TearDown still runs, so TearDown must not touch hud.
        ASSERT_NE(runGameScene(), nullptr);
        hud = UIMain_0316::getExistingInstance()->getUIMainLogic();
        hud->registerEvent();
        tick();
    }
    // Windows and the player go first, then the pool is drained so that objects waiting for
    // release die while the fixture still stands. The database manager is purged last, after the
    // base class has finished.
    void TearDown() override {
        hostedWindowTable().reset();
        FightManager::getInstance()->setPlayer(nullptr);
        engine::AutoreleasePool::instance().drain();
        DungeonTest::TearDown();
        DBManager::purgeSharedDBManager();
    }

    // The list message of the NPC with these rows; event 279 opens the window.
    void list(const std::vector<std::string>& rows, int npc = kListNpc) {
        // The NPC id and a 16-bit row count precede the rows. The count is taken from the vector,
        // so the header and the rows cannot disagree.
        std::string body = int32(npc) + int16(static_cast<int>(rows.size()));
        for (const std::string& row : rows)
            body += row;
        receive(10712, body);
    }
    // Null means the window is closed, not merely hidden: while the team confirmation is up, this
    // still returns the dungeon window with isVisible() false.
    UIInstanceNew* window() const {
        return dynamic_cast<UIInstanceNew*>(hud->getHostedWindow("UIInstanceNew"));
    }
    // This and the two accessors below pass a missing window on as null. The tests mostly
    // dereference the result directly, so a test should assert the window or panel once before it
    // goes on.
    UIInstanceNewLogic* logic() const { return window() ? window()->getUIInstanceNewLogic() : nullptr; }
    UIInstanceNewScroll* panel() const { return logic() ? logic()->getScroll() : nullptr; }
    UIInstanceNewBar* bar(int i) const { return logic() ? logic()->getBar(i) : nullptr; }
    // The tips box is shared, so its existence says nothing about a question being open. A hidden
    // box is reported as null, which lets a test tell "no prompt" from "prompt waiting".
    static UITips2* prompt() {
        UITips2* box = UITips2::getShared();
        return box && box->isVisible() ? box : nullptr;
    }

    // Borrowed from the shared UIMain and fetched once in SetUp. A test that purges UIMain must
    // not use it afterwards, as nothing refreshes it.
    UIMainLogic* hud = nullptr;
};

// Runs the price rule over several stocks and counts, then follows the prompt's confirm for
// entering and for sweeping. The server's recorded messages prove that each accepted action was
// sent once and each refused one not at all.
TEST_F(DungeonWindowTest, EnteringAndSweepingSendAtOnceOrPromptForTheMissingItems) {
    WalkServer server;
    struct Case {
        int held;
        int cost;
        int price; // 0: sent at once
    };
    // The prices fit (cost - 1 - held) x 25, where nothing is asked at zero or below. Held 1 with
    // cost 3 lacks one ticket and asks 25; held 0 with cost 3 lacks two and asks 50; held 2 with
    // cost 3 lacks none and is sent at once.
    const Case cases[] = {{2, 3, 0}, {0, 1, 0}, {0, 0, 0}, {1, 3, 25}, {0, 3, 50}};
    int sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("held " + std::to_string(c.held) + ", cost " + std::to_string(c.cost));
        // Without this, tickets from the previous case would still count and lower the next price.
        goods().clearGoods(GOODS_TYPE_PACKAGE);
        if (c.held > 0)
            put(GOODS_TYPE_PACKAGE, 0, kTicket, c.held);
        // Easy is the difficulty a new list starts with. The 9s for normal and hard make a mix-up
        // visible: taking one of them would ask for tickets in the cases that should send at once.
        list({instanceRow(501, 20225, 5, c.cost, 9, 9)});
        ASSERT_NE(window(), nullptr);
        ASSERT_TRUE(window()->isVisible());
        press(panel()->getEnterBtn());
        if (c.price == 0) {
            ++sent;
            EXPECT_EQ(prompt(), nullptr);
            EXPECT_EQ(window(), nullptr) << "entering closes the window";
        } else {
            ASSERT_NE(prompt(), nullptr);
            EXPECT_EQ(textOf(prompt()->getLabel()), "Pay " + std::to_string(c.price) + "?");
            EXPECT_NE(window(), nullptr) << "the window waits for the answer";
            // The handler is called directly with a null sender. This is the refusing button, so
            // the total checked after the loop must not grow by this case.
            prompt()->onClickButtonCallBack_Tips2Btn2(nullptr, engine::kControlEventTouchUpInside);
            EXPECT_NE(window(), nullptr) << "the other button does nothing";
        }
        frames.step(1.0f / 60);
    }
    // Three of the five cases are sent at once. An equal total shows that asking and then refusing
    // sent nothing.
    EXPECT_EQ(server.bodies(10721).size(), static_cast<std::size_t>(sent));

    // The prompt's confirm sends without counting again, and closes.
    goods().clearGoods(GOODS_TYPE_PACKAGE);
    // The wanted count 3 stands in the second row under hard, among 9s. Only that row and
    // difficulty give (3 - 1 - 0) x 25 = 50; any other pair would ask for 200. Hard is pressed
    // before the row, so the difficulty must also survive a change of dungeon.
    list({instanceRow(502, 20226, 5, 9, 9, 9), instanceRow(501, 20225, 5, 9, 9, 3)});
    press(panel()->getHardBtn());
    press(bar(1)->getBtn());
    press(panel()->getEnterBtn());
    ASSERT_NE(prompt(), nullptr);
    EXPECT_EQ(textOf(prompt()->getLabel()), "Pay 50?");
    prompt()->onClickButtonCallBack_Tips2Btn1(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(window(), nullptr);
    const std::vector<std::string> entries = server.bodies(10721);
    ASSERT_EQ(entries.size(), static_cast<std::size_t>(sent + 1));
    // The body holds the NPC of the list, the entry id rather than the model id 501, and the
    // difficulty counted from zero, so hard is 2.
    EXPECT_EQ(entries.back(), int32(kListNpc) + int32(20225) + int8(2));
    frames.step(1.0f / 60);

    // The sweep counts only unexpired stacks and keeps the window open.
    list({instanceRow(501, 20225, 5, 3, 9, 9)});
    put(GOODS_TYPE_PACKAGE, 0, kTicket, 1);
    // An expiry of 1 lies long in the past. If these five counted, six tickets would be held and
    // no prompt would come; with the one valid ticket the price is (3 - 1 - 1) x 25 = 25.
    put(GOODS_TYPE_PACKAGE, 1, kTicket, 5)->setExpire(1);
    press(panel()->getAutoBtn());
    ASSERT_NE(prompt(), nullptr);
    EXPECT_EQ(textOf(prompt()->getLabel()), "Pay 25?");
    prompt()->onClickButtonCallBack_Tips2Btn1(nullptr, engine::kControlEventTouchUpInside);
    // A second valid ticket covers both missing ones, so the next sweep goes out without a
    // question. It was added while the window stood open, so the stock must be counted at the
    // press and not when the list arrived.
    put(GOODS_TYPE_PACKAGE, 2, kTicket, 1);
    press(panel()->getAutoBtn());
    EXPECT_EQ(prompt(), nullptr);
    EXPECT_NE(window(), nullptr);
    // One sweep came from the prompt's confirm and one straight from the button. Both carry just
    // the model id, unlike the enter message.
    EXPECT_EQ(server.bodies(10741), (std::vector<std::string>{int32(501), int32(501)}));
}

// Follows one window through a first list, a selection, a difficulty change and a shorter list.
// The counts differ between rows and difficulties, so a value taken from the wrong place shows up
// in the texts.
TEST_F(DungeonWindowTest, TheListReusesItsRowsAndTheSelectionSurvivesADifficultyChange) {
    list({instanceRow(501, 20225, 5, 2, 3, 4), instanceRow(502, 20226, 6, 0, 1, 7),
          instanceRow(503, 20227, 7, 1, 1, 1)});
    ASSERT_NE(panel(), nullptr);
    ASSERT_EQ(logic()->getBarCount(), 3);
    // Rows from the top of a container as high as the view when they fit.
    const float rowHeight = bar(0)->getContentSize().height;
    const float viewHeight = panel()->getView()->getViewSize().height;
    EXPECT_EQ(panel()->getView()->getContentSize().height, viewHeight);
    // The y axis points up, so row i sits at the view height minus (i + 1) row heights: the first
    // row one height below the top, the third three heights below it.
    EXPECT_EQ(bar(0)->getPosition().y, viewHeight - rowHeight);
    EXPECT_EQ(bar(2)->getPosition().y, viewHeight - 3 * rowHeight);
    EXPECT_EQ(textOf(bar(0)->getName()), "Cave");
    EXPECT_EQ(textOf(bar(1)->getLevel()), "20");
    // The left number is the count for the chosen difficulty, here easy with 0, and the right one
    // is the dungeon's limit.
    EXPECT_EQ(textOf(bar(1)->getNum()), "0/6");
    // The tag carries the row's index, which ties a pressed button to its dungeon.
    EXPECT_EQ(bar(2)->getBtn()->getTag(), 2);

    // The first dungeon is selected: its detail, ticket line and reward.
    EXPECT_TRUE(bar(0)->getSelect()->isVisible());
    EXPECT_EQ(textOf(panel()->getName()), "Cave");
    EXPECT_EQ(textOf(panel()->getDifficulty()), "Easy");
    // The button of the chosen difficulty is disabled, and that is how the choice is marked.
    EXPECT_FALSE(panel()->getEasyBtn()->isEnabled());
    auto* desc = dynamic_cast<UIInstanceNewScrollText*>(panel()->getDesc()->getContainer());
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(textOf(desc->getLabel()), "A cave");
    EXPECT_EQ(textOf(panel()->getItem()), "Ticket x 2"); // 2 - 1 + 1
    // The 2 comes from the part after "*" in the reward text "3001*2".
    EXPECT_EQ(panel()->getReward()->m_nItemNum, 2);

    // A reward without "*" keeps the slot; a count below the daily entries shows 0.
    press(bar(1)->getBtn());
    EXPECT_FALSE(bar(0)->getSelect()->isVisible());
    EXPECT_TRUE(bar(1)->getSelect()->isVisible());
    // The formula would give 0 - 2 + 1 = -1 for this dungeon, and the line shows 0 instead of a
    // negative count.
    EXPECT_EQ(textOf(panel()->getItem()), "Ticket x 0");
    // The reward text of 502 is "none", so the slot still shows the amount that dungeon 501 left
    // there.
    EXPECT_EQ(panel()->getReward()->m_nItemNum, 2);

    // The difficulty keeps the dungeon and rewrites every row's count.
    press(panel()->getHardBtn());
    EXPECT_EQ(logic()->getSelectIndex(), 1);
    EXPECT_TRUE(bar(1)->getSelect()->isVisible());
    EXPECT_EQ(textOf(panel()->getDifficulty()), "Hard");
    EXPECT_TRUE(panel()->getEasyBtn()->isEnabled());
    EXPECT_FALSE(panel()->getHardBtn()->isEnabled());
    EXPECT_EQ(textOf(bar(0)->getNum()), "4/5");
    // The count may exceed the limit and is printed as it came, without being cut to 6.
    EXPECT_EQ(textOf(bar(1)->getNum()), "7/6");
    EXPECT_EQ(textOf(bar(2)->getNum()), "1/7");
    EXPECT_EQ(textOf(panel()->getItem()), "Ticket x 6"); // 7 - 2 + 1

    // An index beyond the rows changes nothing.
    logic()->selectLeft(3);
    EXPECT_EQ(logic()->getSelectIndex(), 1);
    EXPECT_TRUE(bar(1)->getSelect()->isVisible());

    // A shorter list hides the surplus rows and starts again at easy.
    list({instanceRow(503, 20227, 7, 1, 1, 1)});
    // The bar count stays at 3 because surplus rows are hidden and kept for reuse. Code that needs
    // the number of listed dungeons must not take it from here.
    ASSERT_EQ(logic()->getBarCount(), 3);
    EXPECT_TRUE(bar(0)->isVisible());
    EXPECT_FALSE(bar(1)->isVisible());
    EXPECT_FALSE(bar(2)->isVisible());
    // The selection stood at index 1 and the difficulty at hard. Index 1 no longer exists in a
    // list of one, so both have to start again.
    EXPECT_EQ(logic()->getSelectIndex(), 0);
    EXPECT_EQ(textOf(panel()->getName()), "Pit");
    EXPECT_EQ(textOf(panel()->getDifficulty()), "Easy");

    // The close button closes.
    press(window()->getCloseBtn());
    EXPECT_EQ(window(), nullptr);
}

// Sends a result of three items and then one of a single item to the same window, which shows
// whether slots filled by the first are cleared by the second.
TEST_F(DungeonWindowTest, ASweepResultFillsOneWindowAndAsksForTheShownNpcsList) {
    WalkServer server;
    list({instanceRow(501, 20225, 5, 0, 0, 0)});
    // The body is experience, copper, an 8-bit item count, then an id and a 16-bit amount for each
    // item. The count must match the pairs that follow.
    receive(10742, int32(300) + int32(40) + int8(3) + int32(3001) + int16(2) + int32(3002) + int16(5) +
                       int32(1207) + int16(1));
    UIInstanceReward3* result = logic()->getReward3();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->isVisible());
    EXPECT_EQ(textOf(result->getExpLabel()), "300");
    EXPECT_EQ(textOf(result->getCopperLabel()), "40");
    EXPECT_EQ(textOf(result->getItemLabel(1)), "Ore");
    EXPECT_EQ(result->getItem(1)->m_nItemNum, 5);
    EXPECT_TRUE(result->getItem(2)->isVisible());
    // Slots are counted from zero, so three items fill 0 to 2, and slot 3 must be hidden together
    // with its label.
    EXPECT_FALSE(result->getItem(3)->isVisible());
    EXPECT_FALSE(result->getItemLabel(3)->isVisible());

    press(result->getConfirmBtn());
    EXPECT_FALSE(result->isVisible());
    // The item count drops from three to one. Slots 1 and 2 still hold the earlier items and have
    // to be hidden, or the player would see rewards that were not given.
    receive(10742, int32(10) + int32(20) + int8(1) + int32(3002) + int16(1));
    EXPECT_EQ(logic()->getReward3(), result) << "one result window";
    EXPECT_TRUE(result->isVisible());
    EXPECT_TRUE(result->getItem(0)->isVisible());
    EXPECT_FALSE(result->getItem(1)->isVisible());
    EXPECT_FALSE(result->getItem(2)->isVisible());
    press(result->getCloseBtn());
    EXPECT_FALSE(result->isVisible());
    EXPECT_NE(window(), nullptr) << "a sweep keeps the window";

    // Two results lead to two requests. The result message names no NPC, so the id must come from
    // the list that the window is showing.
    EXPECT_EQ(server.bodies(10711), (std::vector<std::string>{int32(kListNpc), int32(kListNpc)}));
}

// Adds a team, an own player and the server's announcement to the open dungeon window. The
// confirmation is reached through that window's logic, so it cannot be found once the dungeon
// window has closed.
class DungeonTeamTest : public DungeonWindowTest {
protected:
    void SetUp() override {
        DungeonWindowTest::SetUp();
        // The window must be open before announce(), because teamWindow() asks its logic for the
        // confirmation.
        list({instanceRow(501, 20225, 5, 0, 0, 0)});
    }
    // The captain and the other members, in server order (the captain second).
    void team(int captain, const std::vector<int>& roles) {
        // The team is replaced as a whole, so a test may call this repeatedly. The captain is set
        // by id apart from the list, as the position in the list does not tell who leads. Names
        // follow from the ids: role 22 becomes "P22".
        TeamInformationData* data = state().getTeamData();
        data->removeAllTeam();
        data->m_nCaptainID = captain;
        for (int role : roles) {
            TeamItem* member = TeamItem::create();
            member->m_nRoleID = role;
            member->m_strName = "P" + std::to_string(role);
            member->m_nLevel = static_cast<int16_t>(role % 100);
            data->addTeamItem(member);
        }
    }
    void ownPlayer(int id) {
        MyPlayer* player = MyPlayer::createPlayer();
        player->setID(id);
        FightManager::getInstance()->setPlayer(player);
    }
    // The difficulty is counted from one here: 3 is shown as "Hard", while the enter message sends
    // hard as 2.
    void announce() { receive(10704, int32(501) + int8(3) + int32(20225)); }
    UIInstanceTeamTrans* teamWindow() const { return logic() ? logic()->getTeamTrans() : nullptr; }
    // Hidden rows are skipped, so comparing the result checks the names, their order and the
    // number of rows shown at once. It needs an existing confirmation.
    std::vector<std::string> memberNames() const {
        std::vector<std::string> names;
        for (int row = 0; row < UIInstanceTeamTrans::kMembers; ++row)
            if (teamWindow()->getMemberNode(row)->isVisible())
                names.push_back(textOf(teamWindow()->getMemberName(row)));
        return names;
    }
    std::string waitLabel() const { return textOf(teamWindow()->getInstanceTime()); }
};

// The same announcement is seen first as captain and then as member, in one window. The checks
// after the loop work on the rows that the second announcement filled.
TEST_F(DungeonTeamTest, TheCaptainSeesTips1AndTheMembersFillThreeRowsWithTheirAnswers) {
    for (int own : {11, 22}) {
        SCOPED_TRACE("own player " + std::to_string(own));
        ownPlayer(own);
        // Of the five, the captain is left out and the remaining members keep their order. 22, 33
        // and 44 take the three rows and 55 finds none.
        team(11, {22, 11, 33, 44, 55});
        announce();
        ASSERT_NE(teamWindow(), nullptr);
        EXPECT_TRUE(teamWindow()->isVisible());
        EXPECT_FALSE(window()->isVisible()) << "the dungeon window gives way";
        EXPECT_EQ(teamWindow()->getTips1()->isVisible(), own == 11);
        EXPECT_EQ(teamWindow()->getTips2()->isVisible(), own != 11);
        EXPECT_EQ(textOf(teamWindow()->getCaptainName()), "P11");
        // The part of the name before "|" and the difficulty text are joined without a space.
        EXPECT_EQ(textOf(teamWindow()->getInstanceName()), "CaveHard");
        EXPECT_EQ(memberNames(), (std::vector<std::string>{"P22", "P33", "P44"}));
        EXPECT_EQ(textOf(teamWindow()->getMemberCondition(2)), "Waiting");
    }
    logic()->refreshTeamState(33, 1);
    logic()->refreshTeamState(44, 2);
    EXPECT_EQ(textOf(teamWindow()->getMemberCondition(1)), "Ready");
    EXPECT_EQ(textOf(teamWindow()->getMemberCondition(2)), "Refused");
    // No row holds the fifth member or the captain; a state outside 1 to 3 is no answer.
    logic()->refreshTeamState(55, 1);
    logic()->refreshTeamState(11, 1);
    logic()->refreshTeamState(22, 7);
    EXPECT_EQ(textOf(teamWindow()->getMemberCondition(0)), "Waiting");
    // State 3 takes an answer back: role 44 had refused and is shown as waiting again.
    logic()->refreshTeamState(44, 3);
    EXPECT_EQ(textOf(teamWindow()->getMemberCondition(2)), "Waiting");

    // A team of one refills nothing and starts no countdown.
    team(11, {11});
    // The earlier countdown reaches 0 after 16 seconds. It has to run out first, otherwise the
    // label would change by itself and the comparison below would prove nothing.
    frames.advance(16.5, 0.25f);
    const std::string before = waitLabel();
    announce();
    // Had a new countdown begun, the label would read "Wait 14" after these two seconds.
    frames.advance(2.0, 0.25f);
    EXPECT_EQ(waitLabel(), before);
    EXPECT_EQ(memberNames(), (std::vector<std::string>{"P22", "P33", "P44"}));
}

TEST_F(DungeonTeamTest, TheWaitCountsDownFromFifteenAndTheAnswersGoOut) {
    WalkServer server;
    ownPlayer(22);
    team(11, {11, 22});
    announce();
    // The first second still shows 15 and each further second takes one off, so 12 is reached
    // after 4 seconds and 0 after 16.
    frames.advance(1.0, 0.25f);
    EXPECT_EQ(waitLabel(), "Wait 15");
    frames.advance(3.0, 0.25f);
    EXPECT_EQ(waitLabel(), "Wait 12");
    // A second announcement refills and restarts at 15.
    announce();
    // Without a restart the label would read 11 at this point, five seconds after the first
    // announcement.
    frames.advance(1.0, 0.25f);
    EXPECT_EQ(waitLabel(), "Wait 15");
    frames.advance(15.0, 0.25f);
    EXPECT_EQ(waitLabel(), "Wait 0");
    frames.advance(3.0, 0.25f);
    EXPECT_EQ(waitLabel(), "Wait 0") << "the count stops at 0";
    EXPECT_TRUE(teamWindow()->isVisible()) << "and closes nothing";

    press(teamWindow()->getRefuseBtn());
    press(teamWindow()->getCloseBtn());
    press(teamWindow()->getConfirmBtn());
    EXPECT_TRUE(teamWindow()->isVisible()) << "the server's answer decides";
    // Refusing and closing both send 2, and confirming sends 1. Three presses in a row are
    // possible because none of them hides the window.
    EXPECT_EQ(server.bodies(10705), (std::vector<std::string>{int8(2), int8(2), int8(1)}));
}

// Starts the transfer while the confirmation's own countdown is still running, and checks that
// five messages appear and that the dungeon window and the confirmation are both gone afterwards.
TEST_F(DungeonTeamTest, OncePutInFiveMessagesCountDownAndBothWindowsClose) {
    ownPlayer(11);
    team(11, {11, 22});
    announce();
    // The wait would reach 0 after 16 seconds, which is 3.5 seconds into the transfer count.
    frames.advance(12.5, 0.25f); // the wait would end within the transfer count
    // Held by reference, because the confirmation can no longer be reached through the dungeon
    // window once that has closed, yet its parent is checked at the end.
    engine::RefPtr<UIInstanceTeamTrans> confirmation(teamWindow());
    // The scene keeps its floating messages queued.
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    scheduler->pauseTarget(GameScene::getRunningGameScene());
    // Messages queued earlier are left out by remembering how many there were; the comparison
    // below starts from this index.
    const std::size_t before = testsupport::screenMessages().size();
    receive(10708, int32(0));
    EXPECT_FALSE(confirmation->isVisible());
    frames.advance(4.5, 0.25f);
    // The dungeon window has been hidden since the announcement but must stay hosted until the
    // count is over: still there after 4.5 seconds, gone after 5.5.
    EXPECT_NE(window(), nullptr);
    frames.advance(1.0, 0.25f);
    std::vector<std::string> shown;
    const std::vector<MsgData*> now = testsupport::screenMessages();
    for (std::size_t i = before; i < now.size(); ++i)
        shown.push_back(now[i]->m_strText);
    EXPECT_EQ(shown, (std::vector<std::string>{"Transfer:5", "Transfer:4", "Transfer:3", "Transfer:2",
                                               "Transfer:1"}));
    EXPECT_EQ(window(), nullptr);
    // A null parent shows that the confirmation was taken out of the node tree and not just
    // hidden.
    EXPECT_EQ(confirmation->getParent(), nullptr);
    // The scene was paused by hand and must be resumed before the next frame, or its queue would
    // stay stopped.
    scheduler->resumeTarget(GameScene::getRunningGameScene());
    frames.step(1.0f / 60);
}

// Loads the panel twice: once as part of the HUD with each node of the expected kind, then alone
// with one node changed, to see that a mismatch stays confined to that node.
TEST_F(DungeonWindowTest, TheCountPanelBindsItsNineteenNodesInsideTheHudLayout) {
    std::string source = standinLayoutSource("Main/UIInstanceCount");
    ASSERT_FALSE(source.empty());
    testsupport::writeLayoutSource(temp, std::string(kFolder) + "Main/UIInstanceCount.ccbi", source);
    const std::string hudSource = std::string(testsupport::kHudLayout) +
                                  "  node CCBFile root InstanceCount\n"
                                  "    file ccbFile \"20130603/Files/Main/UIInstanceCount.ccbi\"\n";
    testsupport::writeHudLayout(temp, hudSource);
    // The HUD was already built in SetUp from the layout without the panel. UIMain and the loader
    // are both dropped so that running the scene again builds it from the files just written. The
    // fixture's hud pointer belongs to the old one.
    UIMain_0316::purgeSharedUIMain();
    CCBLoader::Release();
    ASSERT_NE(runGameScene(), nullptr);
    UIInstanceCount* panel = UIMain_0316::getExistingInstance()->m_pInstanceCount.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(uilayout::unboundMembers(*panel, UIInstanceCount::layoutMembers()), std::vector<std::string>{});
    // The check above would also pass for an empty member list, so the number of members is fixed
    // as well.
    EXPECT_EQ(UIInstanceCount::layoutMembers().size(), 19u);
    auto* bar = dynamic_cast<engine::Control*>(panel->getMember("InstanceCountBar"));
    ASSERT_NE(bar, nullptr);
    {
        // The inner block ends this capture before another one is set up further down.
        engine::LogCapture log;
        press(bar);
        EXPECT_EQ(log.count("onClickButtonCallBack_InstanceCountBar"), 1u);
    }

    // A node of the wrong kind is one check line and stays null.
    const std::string label = "node CCLabelTTF root DDDXTxt04";
    const std::size_t at = source.find(label);
    // The replacement needs a valid position; if the layout no longer has this line, the test
    // stops here instead of replacing at npos.
    ASSERT_NE(at, std::string::npos);
    source.replace(at, label.size(), "node CCNode root DDDXTxt04");
    testsupport::writeLayoutSource(temp, std::string(kFolder) + "Main/UIInstanceCount.ccbi", source);
    // The file was rewritten under the same name, so the loader is dropped before the layout is
    // loaded again.
    CCBLoader::Release();
    engine::LogCapture log;
    engine::RefPtr<UIInstanceCount> loaded(dynamic_cast<UIInstanceCount*>(
        CCBLoader::GetMe()->GetNode("20130603/Files/Main/UIInstanceCount.ccbi", nullptr)));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getMember("DDDXTxt04"), nullptr);
    EXPECT_NE(loaded->getMember("DDDXTxt02"), nullptr);
    EXPECT_EQ(uilayout::unboundMembers(*loaded, UIInstanceCount::layoutMembers()),
              std::vector<std::string>{"DDDXTxt04"});
}

// Event 369 opens the popup, and both of its buttons close it. The server's messages tell the two
// apart, since just the enter button sends something.
TEST_F(DungeonWindowTest, TheDDDXPopupOpensOnceEntersTheActivityOrCloses) {
    WalkServer server;
    Events::EventInterface::ExecuteCallbackEvent(369);
    auto* popup = dynamic_cast<UIDDDXDescribe*>(hud->getHostedWindow("UIDDDXDescribe"));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    ASSERT_NE(popup->getLogic(), nullptr);
    Events::EventInterface::ExecuteCallbackEvent(369);
    EXPECT_EQ(hud->getHostedWindow("UIDDDXDescribe"), popup) << "a second 369 changes nothing";
    EXPECT_TRUE(popup->isVisible());

    press(popup->getCloseBtn());
    EXPECT_EQ(hud->getHostedWindow("UIDDDXDescribe"), nullptr);
    // A frame passes before the check, so a message sent slightly later would also be noticed.
    frames.step(1.0f / 60);
    EXPECT_TRUE(server.bodies(85357).empty()) << "close only closes";

    Events::EventInterface::ExecuteCallbackEvent(369);
    // The popup is looked up again because the earlier pointer belongs to the closed window.
    popup = dynamic_cast<UIDDDXDescribe*>(hud->getHostedWindow("UIDDDXDescribe"));
    ASSERT_NE(popup, nullptr);
    press(popup->getEnterBtn());
    EXPECT_EQ(hud->getHostedWindow("UIDDDXDescribe"), nullptr);
    EXPECT_EQ(server.bodies(85357), (std::vector<std::string>{int32(20322)}));
}
