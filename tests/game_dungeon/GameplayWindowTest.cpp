// The daily gameplay window, its rows and boss tips, and the escort window,
// over their stand-in layouts and the HUD.
#include <string>
#include <vector>

#include "DungeonFixture.h"
#include "Packets/gamePlay/GamePlayLists.h"
#include "common/custom/ui/CustomLabelLinkManage.h"
#include "db/DBManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/graphics/TextureCache.h"
#include "game_map/WorldFixture.h"
#include "manager/ui/UIMainHostTable.h"
#include "manager/ui/uimain/Gameplay/UIGRHS.h"
#include "manager/ui/uimain/Gameplay/UIGameplay.h"
#include "manager/ui/uimain/Gameplay/UIGameplayBossTips.h"
#include "manager/ui/uimain/Gameplay/UIGameplayPart.h"
#include "manager/ui/uimain/Tips/UITips2.h"
#include "support/HudLayout.h"
#include "support/ImageFixtures.h"
#include "support/TipsLayouts.h"

using namespace dungeon_test;
using namespace Packets;

namespace {

// A null label yields a text that no expectation uses, so the comparison fails without a crash.
std::string textOf(engine::LabelTTF* label) {
    return label ? label->getString() : "(none)";
}

// The icon id also forms the name, which keeps the rows of a list distinct. State 1 gives an
// enabled button, while 0 and 2 give a disabled one. The pair text holds up to two pieces
// separated by ",,".
GamePlayBiZuoRecord must(int icon, int code, int state, const std::string& pair) {
    GamePlayBiZuoRecord record;
    record.m_nIconID = icon;
    record.m_nActivityCode = code;
    record.m_strName = "Act " + std::to_string(icon);
    record.m_nState = state;
    record.m_strPairText = pair;
    return record;
}

// The id decides the kind of row: 204 becomes a UIGameplayPart01, while 201, 202 and 203 become a
// UIGameplayPart02. The model is 501 throughout, so rows that show the dungeon's name read "Cave".
GamePlayFBRecord daily(int id, int count) {
    GamePlayFBRecord record;
    record.m_nIconID = id;
    record.m_nInstanceModelID = 501;
    record.m_nValueF = 1;
    record.m_nCount = count;
    record.m_strText3 = "Daily " + std::to_string(id);
    return record;
}

} // namespace

// Hosts the gameplay and escort windows in a real HUD. Lists are raised as events straight into
// the open window, while requests to the server are read back from a WalkServer that each test
// creates.
class GameplayWindowTest : public DungeonTest {
protected:
    // The layouts and the database must be ready before the scene runs, and the HUD's events must
    // be registered before a test raises a list.
    void SetUp() override {
        DungeonTest::SetUp();
        for (const char* name :
             {"Gameplay/UIGameplay", "Gameplay/UIGameplayPart01", "Gameplay/UIGameplayPart02",
              "Gameplay/UIGameplayPart03", "Gameplay/UIGameplayBossTips", "Gameplay/UIGRHS",
              "Gameplay/UIGRHSPerson", "Gameplay/UIGRHSDescribe"})
            testsupport::writeStandinLayout(temp, name);
        testsupport::writeHudLayout(temp);
        testsupport::writeTipsLayouts(temp);
        DBManager::purgeSharedDBManager();
        std::remove(testsupport::workingGameDb().c_str());
        // The leading "|" matters: the row must show "Cave", the first piece that is not empty,
        // rather than an empty name.
        packageDb("INSERT INTO t_instance (instance_model_id, f_name, f_level, f_daily_times, f_desc) VALUES"
                  "(501, '|Cave|of old', 10, 1, 'A cave');"
                  "INSERT INTO t_language_flash (id, f_text) VALUES (100214, 'Boss news'),"
                  "(100335, 'Pay %d?');");
        ASSERT_NE(runGameScene(), nullptr);
        hud = UIMain_0316::getExistingInstance()->getUIMainLogic();
        hud->registerEvent();
        tick();
    }
    // Closed windows and their rows may still wait in the pool, so it is drained after the host
    // table and the player are reset and before the base class tears down.
    void TearDown() override {
        hostedWindowTable().reset();
        FightManager::getInstance()->setPlayer(nullptr);
        engine::AutoreleasePool::instance().drain();
        DungeonTest::TearDown();
        DBManager::purgeSharedDBManager();
    }

    UIGameplay* window() const { return dynamic_cast<UIGameplay*>(hud->getHostedWindow("UIGameplay")); }
    UIGameplayLogic* logic() const { return window() ? window()->getLogic() : nullptr; }
    // Opens the window through the HUD's guide call, which also sends the first list request. The
    // result is null if no window was hosted, so callers assert it.
    UIGameplay* open() {
        hud->guideGamePlayBIZUO();
        return window();
    }
    // The event carries the address of the caller's list in slot 1, not a copy. Handlers run
    // inside this call, so a local list is enough, and a test can check the rows directly
    // afterwards.
    template <class List> static void raise(int event, List& list) {
        Events::EVENTPARAM param;
        param.pParam[1] = &list;
        Events::EventInterface::ExecuteCallbackEvent(event, &param);
    }
    // Collected anew on each call in the container's child order. A new list replaces the rows, so
    // pointers from before a raise() must not be used after it. With no window the result is
    // empty.
    std::vector<engine::Node*> rows() const {
        std::vector<engine::Node*> out;
        if (UIGameplay* w = window()) {
            engine::Node* container = w->getPart()->getContainer();
            for (std::size_t i = 0; i < container->getChildrenCount(); ++i)
                out.push_back(dynamic_cast<engine::Node*>(container->getChildren()->objectAtIndex(i)));
        }
        return out;
    }
    // Null stands both for an index past the end and for a row of another kind, so asserting the
    // result also checks which class the list created.
    template <class Row> Row* row(int i) const {
        const std::vector<engine::Node*> all = rows();
        return i < static_cast<int>(all.size()) ? dynamic_cast<Row*>(all[i]) : nullptr;
    }
    UIGRHS* escort() const { return dynamic_cast<UIGRHS*>(hud->getHostedWindow("UIGRHS")); }

    UIMainLogic* hud = nullptr;
};

// Raises four kinds of list into one window in turn. Each step starts from what the one before
// left, which shows which lists replace the rows and which leave them alone.
TEST_F(GameplayWindowTest, ListsReplaceTheRowsAndSetThePagesAndArrows) {
    WalkServer server;
    ASSERT_NE(open(), nullptr);
    // Opening alone has sent one request, with the value 1 that belongs to the first tab.
    EXPECT_EQ(server.bodies(70077), std::vector<std::string>({int8(1)}));
    EXPECT_FALSE(window()->getTab(0)->isEnabled()) << "the chosen tab is marked";

    CGamePlayBiZuoDataList biZuo;
    for (int i = 0; i < 5; ++i)
        biZuo.m_list.push_back(must(i + 1, 0, 1, ""));
    raise(409, biZuo);
    ASSERT_EQ(rows().size(), 5u);
    const float width = rows()[0]->getContentSize().width;
    EXPECT_EQ(rows()[3]->getPositionX(), 3 * width);
    EXPECT_EQ(window()->getPart()->getContentSize().width, 5 * width);
    EXPECT_TRUE(window()->getArrow01()->isVisible());
    // The view stands at its first page, so the left arrow is shown but cannot be used.
    EXPECT_FALSE(window()->getArrow01()->isEnabled());

    // The everyday list keeps the rows and takes the page count.
    CGamePlayEveryDayDataList everyDay;
    // The two records stay at their defaults, as just their number matters: it becomes the page
    // count while the five rows remain.
    everyDay.m_list.resize(2);
    raise(408, everyDay);
    EXPECT_EQ(rows().size(), 5u);
    EXPECT_EQ(window()->getPart()->getPageNum(), 2);
    EXPECT_TRUE(window()->isVisible());

    // A daily list mixes two row kinds, each at index × its own width.
    CGamePlayFBDataList fb;
    // The counts 1, 0 and -1 cover an available, a used-up and a negative entry, and the ids are
    // chosen to get both kinds of row.
    fb.m_list = {daily(204, 1), daily(201, 0), daily(203, -1)};
    raise(405, fb);
    ASSERT_EQ(rows().size(), 3u);
    auto* first = row<UIGameplayPart01>(0);
    auto* second = row<UIGameplayPart02>(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(row<UIGameplayPart02>(2), nullptr);
    EXPECT_EQ(textOf(first->getText(1)), "Daily 204");
    // The position uses the row's own width and not the width of the row before it. The total
    // below is the sum of the real widths, so the two rules are checked apart.
    EXPECT_EQ(second->getPositionX(), 1 * second->getContentSize().width);
    EXPECT_EQ(row<UIGameplayPart02>(2)->getPositionX(), 2 * second->getContentSize().width);
    EXPECT_EQ(window()->getPart()->getContentSize().width,
              first->getContentSize().width + 2 * second->getContentSize().width);
    EXPECT_EQ(textOf(second->getText(1)), "Cave");
    EXPECT_EQ(textOf(second->getText(3)), "0");
    // A count of 0 disables the button; the negative count further down is printed as it is.
    EXPECT_FALSE(second->getButton()->isEnabled());
    EXPECT_EQ(textOf(row<UIGameplayPart02>(2)->getText(3)), "-1");

    // An empty list empties the area, one view wide, without arrows.
    CGamePlayBossDataList none;
    raise(406, none);
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(window()->getPart()->getContentSize().width, window()->getPart()->getViewSize().width);
    EXPECT_FALSE(window()->getArrow01()->isVisible());
    EXPECT_FALSE(window()->getArrow02()->isVisible());

    // The marked tab pressed again asks again.
    press(window()->getTab(0));
    EXPECT_EQ(server.bodies(70077), std::vector<std::string>({int8(1), int8(1)}));
}

// The guide call asks for page 2, which must be applied to one list and then forgotten. The arrows
// are then tried at both ends, where there is nothing to scroll to.
TEST_F(GameplayWindowTest, TheStartPageScrollsTheNextMustDoListOncePageOn) {
    WalkServer server;
    hud->guideGamePlayBIZUO_right1();
    ASSERT_NE(logic(), nullptr);
    // The start page counts from one and the view's pages from zero, so start page 2 ends on page
    // index 1 below.
    EXPECT_EQ(logic()->getStartPage(), 2);
    CGamePlayBiZuoDataList biZuo;
    for (int i = 0; i < 6; ++i)
        biZuo.m_list.push_back(must(i + 1, 0, 1, ""));
    raise(409, biZuo);
    // A full second gives the scrolling time to finish before the page is read.
    frames.step(1.0f);
    EXPECT_EQ(logic()->getStartPage(), 1);
    EXPECT_EQ(window()->getPart()->getCurrontPageNum(), 1);

    // Arrows at the ends do nothing.
    CustomScrollView* part = window()->getPart();
    part->setContentOffset(engine::Point(0, 0));
    press(window()->getArrow01());
    frames.step(1.0f);
    EXPECT_EQ(part->getCurrontPageNum(), 0);
    const int last = part->getSlideNum();
    // The area is six rows wide, so a sixth of it is one row's width. The offset is negative
    // because the content moves left to reveal later pages.
    part->setContentOffset(engine::Point(-last * part->getContentSize().width / 6, 0));
    press(window()->getArrow02());
    frames.step(1.0f);
    EXPECT_EQ(part->getCurrontPageNum(), last);

    // With no page to go to, the start page only resets.
    logic()->setStartPage(2);
    CGamePlayBiZuoDataList one;
    one.m_list.push_back(must(1, 0, 1, ""));
    raise(409, one);
    frames.step(1.0f);
    EXPECT_EQ(logic()->getStartPage(), 1);
    EXPECT_EQ(window()->getPart()->getCurrontPageNum(), 0);
}

// Checks the must-do rows in three steps: how the pair text splits over two labels, which texture
// an icon id leads to, and what a press does for several activity codes.
TEST_F(GameplayWindowTest, MustDoRowsShowTheirPiecesAndIconsAndRunTheirCodes) {
    WalkServer server;
    ASSERT_NE(open(), nullptr);
    struct Case {
        std::string pair;
        std::string first;
        bool firstShown;
        std::string second;
        bool secondShown;
    };
    const Case cases[] = {
        {"a,,b", "a", true, "b", true}, {"a", "a", true, "", false}, {"", "", false, "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pair);
        CGamePlayBiZuoDataList list;
        // The three states share one list: 1 enables the button of the first row, 2 and 0 leave
        // those of the other two disabled.
        list.m_list = {must(7, 0, 1, c.pair), must(1234, 0, 2, c.pair), must(1, 0, 0, c.pair)};
        raise(409, list);
        auto* r = row<UIGameplayPart01>(0);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->getText(2)->isVisible(), c.firstShown);
        // The text is compared just when the label is shown; what a hidden label holds is left
        // open.
        if (c.firstShown) {
            EXPECT_EQ(textOf(r->getText(2)), c.first);
        }
        EXPECT_EQ(r->getText(5)->isVisible(), c.secondShown);
        if (c.secondShown) {
            EXPECT_EQ(textOf(r->getText(5)), c.second);
        }
        EXPECT_TRUE(r->getButton()->isEnabled());
        EXPECT_FALSE(row<UIGameplayPart01>(1)->getButton()->isEnabled());
        EXPECT_FALSE(row<UIGameplayPart01>(2)->getButton()->isEnabled());
    }
    // Icons are written with at least three digits; a missing one is the white fallback, and the
    // frame covers the whole texture.
    temp.write("package/images/gameplay/icon_act_007.png", testsupport::asText(testsupport::makePng(6, 6)));
    temp.write("package/images/gameplay/icon_act_1234.png", testsupport::asText(testsupport::makePng(5, 5)));
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    CGamePlayBiZuoDataList icons;
    icons.m_list = {must(7, 0, 1, ""), must(1234, 0, 1, ""), must(1, 0, 1, "")};
    raise(409, icons);
    // Asking the cache for the same file gives the texture it already holds, so equal pointers
    // prove which path the row had built: 7 becomes 007, and 1234 keeps its four digits.
    EXPECT_EQ(row<UIGameplayPart01>(0)->getIcon()->getTexture(),
              cache->addImage("images/gameplay/icon_act_007.png"));
    EXPECT_EQ(row<UIGameplayPart01>(0)->getIcon()->getTextureRect().size.width, 6);
    EXPECT_EQ(row<UIGameplayPart01>(1)->getIcon()->getTexture(),
              cache->addImage("images/gameplay/icon_act_1234.png"));
    EXPECT_EQ(row<UIGameplayPart01>(2)->getIcon()->getTexture(),
              cache->addImage(engine::TextureCache::kWhiteImageKey));

    // Codes that do nothing, and 7 and 16 (event 3), only close the window.
    for (int code : {0, 8, 9, 10, 17, 7, 16}) {
        SCOPED_TRACE(code);
        // Each press closes the window, so every pass but the first has to open it again.
        if (!window()) {
            ASSERT_NE(open(), nullptr);
        }
        int raised = 0;
        // The counter and its listener live for one pass, so an event raised by one code is not
        // counted for the next.
        During walk(3, [&](const Events::EVENTPARAM&) { ++raised; });
        CGamePlayBiZuoDataList list;
        list.m_list = {must(1, code, 1, "")};
        raise(409, list);
        press(row<UIGameplayPart01>(0)->getButton());
        EXPECT_EQ(window(), nullptr);
        EXPECT_EQ(raised, code == 7 || code == 16 ? 1 : 0);
        // Releases what the closed window left in the pool before the next pass opens a new one.
        engine::AutoreleasePool::instance().drain();
    }
}

// Presses a daily dungeon row and then boss rows, and checks that a usable button closes the
// window while the disabled state and the boss frame leave it open.
TEST_F(GameplayWindowTest, DungeonAndBossRowsCloseTheWindowThenAskOrWalk) {
    WalkServer server;
    ASSERT_NE(open(), nullptr);
    int npc = 0;
    // Keeps the NPC id that the row asks for; 0 would mean that the event never came.
    During ask(277, [&](const Events::EVENTPARAM& p) { npc = p.nParam1[0]; });
    CGamePlayFBDataList fb;
    fb.m_list = {daily(202, 3)};
    raise(405, fb);
    ASSERT_NE(row<UIGameplayPart02>(0), nullptr);
    EXPECT_TRUE(row<UIGameplayPart02>(0)->getButton()->isEnabled());
    press(row<UIGameplayPart02>(0)->getButton());
    EXPECT_EQ(window(), nullptr);
    // The record carries no NPC id, so 1065 has to be derived from the daily id 202.
    EXPECT_EQ(npc, 1065);
    engine::AutoreleasePool::instance().drain();

    ASSERT_NE(open(), nullptr);
    CGamePlayBossDataList boss;
    GamePlayBossRecord down;
    down.m_nIconID = 1;
    down.m_nMonsterID = 9001;
    down.m_nAlive = 0;
    // The second record copies the first and then changes the alive mark and the place, so a
    // difference between the rows comes from those fields.
    GamePlayBossRecord up = down;
    up.m_nAlive = 1;
    up.m_nMapID = 20218;
    up.m_nX = 30;
    up.m_nY = 40;
    boss.m_list = {down, up};
    raise(406, boss);
    auto* first = row<UIGameplayPart03>(0);
    ASSERT_NE(first, nullptr);
    // With the alive mark at 0 the flag is shown and the button is disabled; with 1 the flag is
    // hidden.
    EXPECT_TRUE(first->getFlag()->isVisible());
    EXPECT_FALSE(first->getButton()->isEnabled());
    EXPECT_FALSE(row<UIGameplayPart03>(1)->getFlag()->isVisible());
    press(first->getBossButton());
    EXPECT_NE(window(), nullptr) << "the boss frame does nothing";
    press(row<UIGameplayPart03>(1)->getButton());
    EXPECT_EQ(window(), nullptr);
}

// Sends an empty list first, so the untouched look of the lines is known, and then a list with
// valid and invalid line numbers.
TEST_F(GameplayWindowTest, BossTipsColourTheLinesTheRecordsName) {
    WalkServer server;
    ASSERT_NE(open(), nullptr);
    CGamePlayBossInfoDataList empty;
    // Even a list without records creates the tips and shows them with their title.
    raise(407, empty);
    UIGameplayBossTips* tips = logic()->getBossTips();
    ASSERT_NE(tips, nullptr);
    EXPECT_TRUE(tips->isVisible());
    EXPECT_EQ(textOf(tips->getTitle()), "Boss news");
    const engine::Colour3B before = tips->getLine(1)->getColor();

    CGamePlayBossInfoDataList list;
    list.m_list = {{3, 2, "third"}, {4, 3, "fourth"}, {5, 255, "fifth"}, {0, 1, "none"}, {7, 1, "none"}};
    raise(407, list);
    EXPECT_EQ(textOf(tips->getLine(3)), "third");
    EXPECT_EQ(tips->getLine(3)->getColor(), engine::Colour3B(0, 222, 47));
    EXPECT_EQ(tips->getLine(4)->getColor(), engine::Colour3B(246, 220, 154));
    // The colour number 255 has no colour of its own and ends up with the same one as 3.
    EXPECT_EQ(tips->getLine(5)->getColor(), engine::Colour3B(246, 220, 154));
    EXPECT_EQ(textOf(tips->getLine(1)), "");
    EXPECT_EQ(tips->getLine(1)->getColor(), before);
    EXPECT_EQ(logic()->getBossTips(), tips) << "made once";
}

// Refills one escort window with different targets and costs, then accepts the task. The count of
// 20007 messages shows which refreshes went out without a question.
TEST_F(GameplayWindowTest, EscortRefreshesForItemsOrAsksAndAcceptsTheTask) {
    WalkServer server;
    // The first value is the person to mark, the third the refresh cost, and the last the id that
    // the refresh and accept messages send back.
    hud->showHuSong(2, 7, 3, 4, 5, 6, 880);
    UIGRHS* window = escort();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->getLogic(), nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->getPerson(2)->getSelected()->isVisible());
    EXPECT_FALSE(window->getPerson(1)->getSelected()->isVisible());
    // Person k shows k stars, so the third has its star 3 but not star 4.
    EXPECT_TRUE(window->getPerson(3)->getStar(3)->isVisible());
    EXPECT_FALSE(window->getPerson(3)->getStar(4)->isVisible());
    EXPECT_EQ(textOf(window->getLabel(3)), "3");

    // One refresh item, cost 3: the box asks for (3 - 1) x 30.
    put(GOODS_TYPE_PACKAGE, 0, UIGRHSLogic::kRefreshGoods, 1);
    press(window->getButton(2));
    UITips2* box = UITips2::getShared();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isVisible());
    EXPECT_EQ(textOf(box->getLabel()), "Pay 60?");
    // Nothing may be sent while the question is open; the message goes out with the confirm below.
    EXPECT_TRUE(server.bodies(20007).empty());
    box->onClickButtonCallBack_Tips2Btn1(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(server.bodies(20007), std::vector<std::string>({int32(880)}));

    // The five-star target and a cost of 0 never ask; an index of 9 marks nothing.
    hud->showHuSong(5, 0, 3, 0, 0, 0, 880);
    EXPECT_EQ(escort(), window) << "a second push refills the open window";
    press(window->getButton(2));
    hud->showHuSong(9, 0, 0, 0, 0, 0, 880);
    for (int k = 1; k <= 5; ++k)
        EXPECT_FALSE(window->getPerson(k)->getSelected()->isVisible());
    press(window->getButton(2));
    // One message from the confirmed box, one for the five-star target and one for the cost of 0.
    EXPECT_EQ(server.bodies(20007).size(), 3u);

    press(window->getButton(3));
    EXPECT_EQ(server.bodies(10261), std::vector<std::string>({int32(880)}));
    // Accepting closes the window, unlike a refresh, which leaves it open for another try.
    EXPECT_EQ(escort(), nullptr);
}
