// What the server orders over a game scene: automatic fighting, gathering,
// lines and the world map's transport.
#include <string>
#include <utility>
#include <vector>

#include "FightFixture.h"
#include "HudReset.h"
#include "Packets/AutoPlayer/GCAutoMonsterPosition.h"
#include "Packets/AutoPlayer/GCAutoReplaceTarget.h"
#include "Packets/AutoPlayer/GCAutoState.h"
#include "Packets/AutoPlayer/GCAutoUpdateTime.h"
#include "Packets/Collect/GCColletDelayed.h"
#include "Packets/Collect/GCColletResult.h"
#include "Packets/SubLine/GCOutTown.h"
#include "Packets/SubLine/GCSubLine.h"
#include "Packets/scene/GCInquireMap.h"
#include "common/Event/EventInterface.h"
#include "common/custom/CustomProgressBar.h"
#include "data/map/MapTransportData.h"
#include "engine/base/Value.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "manager/fight/AutoPlayerManager.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UIMainHostTable.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/map/UIMapLogic.h"
#include "support/LayoutSource.h"
#include "support/ScreenMessages.h"
#include "support/TipsLayouts.h"

namespace {

// The callback events heard, each with the first two integers of its payload.
class Heard : public engine::Ref {
public:
    // Registers this object under each id, so a Heard records what is raised from its construction
    // on. Tests therefore create it before they run the handler.
    explicit Heard(std::vector<int> ids) {
        for (int id : ids)
            Events::EventInterface::PushCallbackEvent(id, this,
                                                      static_cast<Events::EVENT_EXE>(&Heard::onRaise));
    }
    // Tests keep a Heard on the stack, so its registrations have to go with it; an event raised
    // later would otherwise call a destroyed object.
    ~Heard() override { Events::EventInterface::DelCallbackEventByObject(this); }
    int onRaise(Events::EventInfo& info) {
        const Events::EVENTPARAM* p = info.executeParam;
        // An event without parameters is recorded as -1, -1, which keeps it apart from a payload
        // of zeros.
        raised.push_back({info.eventID, p ? p->nParam1[0] : -1, p ? p->nParam1[1] : -1});
        // Slot 5 is expected to hold a Ref or null. The dynamic cast then picks out strings, so an
        // event carrying another kind of object adds to raised but not to texts.
        if (p && p->pParam[5])
            if (auto* text = dynamic_cast<engine::String*>(static_cast<engine::Ref*>(p->pParam[5])))
                texts.push_back(text->getString());
        return 1;
    }
    struct Raise {
        int id, first, second;
        // Lets EXPECT_EQ compare a whole list of raises at once, which checks their number, order
        // and payload together.
        bool operator==(const Raise& o) const { return id == o.id && first == o.first && second == o.second; }
    };
    std::vector<Raise> raised;
    std::vector<std::string> texts;
};

// The chat line a message of display kind 1 becomes.
constexpr int kChatLineEvent = 388;

// An empty window that takes the place of the real map window, so the inquiry test can host
// "UIMap" without the game's own layout.
class TestMapWindow : public UIBaseLayer {
public:
    UI_LAYOUT_CREATOR(TestMapWindow)
};
// Provides the TestMapWindowLoader that the inquiry test registers under the name "UIMap".
UI_LAYOUT_LOADER(TestMapWindow, engine::LayerLoader)
UI_LAYOUT_CREATE(TestMapWindow)

// Orders that need no game scene: the running scene holds only the map.
class OffSceneOrdersTest : public FightTest {};

} // namespace

// A fight map with a GameScene, its HUD and an own player on top of it. Tests call the packet
// handlers directly and then look at the scene, the HUD, the player or the stored data.
class ServerOrdersTest : public FightTest {
protected:
    // The base fixture comes first because the map, scene, registry and temp directory used below
    // are its members. The HUD is reached through a singleton, so its state is reset before a new
    // scene is created.
    void SetUp() override {
        FightTest::SetUp();
        resetHudState();
        testsupport::writeTipsLayouts(temp);
        // Texts the tests expect to see filled in: 113 with the minutes of the time notice, 7017
        // with the inquiry's cost, 2965 with its level, and 3101 with the argument of a failed
        // gathering.
        openDb("INSERT INTO t_language_flash (id, f_text) VALUES (113, 'Fighting on for %d min, 100%%'), "
               "(7017, 'Costs %d'), (2965, 'Level %d');"
               "INSERT INTO t_language (id, f_key, f_text, f_value, f_color) VALUES (3101, 'c', 'No $1 "
               "here', 0, 0);");
        // The scene's automatic-fighting and automatic-path marks.
        addFrame("effect_zidongzhandou.png");
        addFrame("effect_zidongxulu.png");
        game = GameScene::create();
        // Under the running scene the game scene receives the orders. OffSceneOrdersTest leaves
        // this step out, and GameScene::getRunningGameScene() is null there.
        scene->addChild(game);
        hud = UIMain_0316::getInstance()->getUIMainLogic();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on with a
        // null hud.
        ASSERT_NE(hud, nullptr);
        player = ownPlayer(map, 10, 10);
        // The orders change the player held by the registry, so it has to be the same one the
        // tests look at.
        registry->setPlayer(player);
    }
    // The HUD is reset while the base fixture's objects still exist; the base teardown has to stay
    // last.
    void TearDown() override {
        resetHudState();
        FightTest::TearDown();
    }
    // Runs the time in frames of kStep instead of one long frame, so walking and timers advance as
    // they would in play.
    void settle(float seconds) { frames.advance(seconds, kStep); }

    GameScene* game = nullptr;
    UIMainLogic* hud = nullptr;
    MyPlayer* player = nullptr;
};

using AutoBattleTest = ServerOrdersTest;
using GatheringTest = ServerOrdersTest;
using SubLineTest = ServerOrdersTest;

namespace {

// Like the helpers after it, this fills a packet and calls its handler without a network, passing
// on the handler's result, which these tests expect to be 0 even when the order is not taken.
int autoState(int state) {
    Packets::GCAutoState message;
    message.m_nState = static_cast<uint8_t>(state);
    return Packets::GCAutoStateHandler::ExecuteHandler(&message);
}
int replaceTarget(int id) {
    Packets::GCAutoReplaceTarget message;
    message.m_nMonsterID = id;
    return Packets::GCAutoReplaceTargetHandler::ExecuteHandler(&message);
}
// The fields are signed 16-bit, so a negative cell reaches the handler as a negative number.
int walkTo(int column, int row) {
    Packets::GCAutoMonsterPosition message;
    message.m_nX = static_cast<int16_t>(column);
    message.m_nY = static_cast<int16_t>(row);
    return Packets::GCAutoMonsterPositionHandler::ExecuteHandler(&message);
}
// Fixed map facts with a variable list of lines. Each pair yields three texts and a value: {2,
// "b"} becomes "b1", "b2", "b3" and 20. The count always matches the arrays, as long as there are
// at most 255 lines.
int inquire(const std::string& name, const std::vector<std::pair<int, std::string>>& lines) {
    Packets::GCInquireMap message;
    message.m_nSceneID = 20010;
    message.m_strMapName = name;
    message.m_nLevel = 35;
    message.m_strMonsterLevel = "30-40";
    message.m_strLevel2 = "41";
    message.m_strBoss = "Boar King";
    message.m_strBossFreshTime = "12:00";
    message.m_strGoods = "herbs";
    message.m_nCost = 500;
    message.m_lines.m_nCount = static_cast<uint8_t>(lines.size());
    for (const auto& [line, text] : lines) {
        message.m_lines.m_arrLine.push_back(static_cast<uint8_t>(line));
        message.m_lines.m_arrText1.push_back(text + "1");
        message.m_lines.m_arrText2.push_back(text + "2");
        message.m_lines.m_arrText3.push_back(text + "3");
        message.m_lines.m_arrValue.push_back(line * 10);
    }
    return Packets::GCInquireMapHandler::ExecuteHandler(&message);
}
// Gives the shared record itself, not a copy. The inquiry test keeps the reference over several
// inquiries and so relies on the handler refilling this object instead of putting a new one in its
// place.
MapTransportData& transport() {
    return *DataManager::getInstance()->m_pMapTransportData.get();
}

} // namespace

// ---- Auto-battle ----

TEST_F(AutoBattleTest, TheFightButtonAsksAgainUntilTheServerAnswers) {
    WalkServer server;
    hud->onClickButtonCallBack_fightbutton(nullptr, 0);
    hud->onClickButtonCallBack_fightbutton(nullptr, 0);
    // Both requests carry 1. The automatic flag is still false after the first press, so the
    // second does not turn into the 0 that the client search sends when it ends.
    EXPECT_EQ(server.bodies(50583),
              (std::vector<std::string>{std::string(1, '\x01'), std::string(1, '\x01')}));
    EXPECT_FALSE(player->getAutomatic()) << "a request changes nothing here";
}

TEST_F(AutoBattleTest, TheStateTakesOverFromTheWalkAndShowsTheMark) {
    // Set beforehand so that the state order has a running automatic path to switch off.
    game->setAuatoPath(true);
    // A walk of 30 columns is still going on after the 0.2 seconds that follow, as the assertion
    // on the walking state confirms.
    ASSERT_EQ(map->movePlayerTo(engine::Point(40, 20), false), GameMap::kWalkStarted);
    settle(0.2f);
    ASSERT_EQ(player->getState(), SPRITE_STATE_WALK);

    EXPECT_EQ(autoState(1), 0);
    EXPECT_TRUE(player->getAutomatic());
    EXPECT_FALSE(game->getAuatoPath());
    EXPECT_TRUE(game->getAutoFightMark()->isVisible());
    EXPECT_EQ(player->getState(), SPRITE_STATE_STAND);
    // The standing state alone could hide a walk that goes on underneath; an unchanged position
    // after more frames shows that the walk has really ended.
    const engine::Point stopped = player->getPosition();
    settle(0.2f);
    EXPECT_EQ(player->getPosition(), stopped);

    EXPECT_EQ(autoState(0), 0);
    EXPECT_FALSE(player->getAutomatic());
    EXPECT_FALSE(game->getAutoFightMark()->isVisible());
}

TEST_F(OffSceneOrdersTest, WithoutAGameSceneTheStateOnlySetsTheFlagAndATargetIsNotTaken) {
    ASSERT_EQ(GameScene::getRunningGameScene(), nullptr);
    MyPlayer* walker = ownPlayer(map, 10, 10);
    registry->setPlayer(walker);
    ASSERT_EQ(map->movePlayerTo(engine::Point(40, 20), false), GameMap::kWalkStarted);
    // The status has to be that of an existing path, otherwise finding the same value at the end
    // would prove nothing about the walk.
    const int walking = map->getWalkGrid().getPathStatus(GameMap::kPlayerPathfinder);
    ASSERT_NE(walking, GameMap::kNonexistent);

    // With a game scene this same id is accepted, as the target test below shows, so here it is
    // the missing scene that makes the order fail.
    EXPECT_EQ(replaceTarget(kMonster), 0);
    EXPECT_FALSE(walker->getAutomatic()) << "the flag follows only a target the scene takes";
    EXPECT_EQ(autoState(1), 0);
    EXPECT_TRUE(walker->getAutomatic());
    EXPECT_EQ(map->getWalkGrid().getPathStatus(GameMap::kPlayerPathfinder), walking) << "the walk is kept";
}

TEST_F(AutoBattleTest, ANewTargetIsTakenOnlyWhenTheRegistryHoldsIt) {
    // The value is remembered instead of assumed to be 0; the check is that an id unknown to the
    // registry leaves it alone.
    const int targetBefore = game->getTargetCacheId();
    EXPECT_EQ(replaceTarget(999), 0);
    EXPECT_FALSE(player->getAutomatic());
    EXPECT_EQ(game->getTargetCacheId(), targetBefore);

    EXPECT_EQ(replaceTarget(kMonster), 0);
    EXPECT_TRUE(player->getAutomatic());
    EXPECT_EQ(game->getTargetCacheId(), kMonster);
    EXPECT_EQ(game->getTargetCacheKind(), 2);
    // A new target turns the automatic flag on but does not show the mark, which follows the state
    // order.
    EXPECT_FALSE(game->getAutoFightMark()->isVisible()) << "the scene's display is the state's";
}

TEST_F(AutoBattleTest, TheServerCellGoesToTheMapAsGiven) {
    // A negative cell lies off the map, so the map refuses it; a cell moved
    // onto the map would have been walked to.
    for (const auto& cell : {std::make_pair(-1, 5), std::make_pair(30, -1)}) {
        SCOPED_TRACE(cell.first);
        EXPECT_EQ(walkTo(cell.first, cell.second), 0);
        // The map's target point stays at (0, 0) while no walk has been accepted.
        EXPECT_EQ(map->getTargetPoint(), engine::Point(0, 0));
    }
    // The valid cell has to come last: it sets a target point, and the checks for (0, 0) above
    // would then fail.
    EXPECT_EQ(walkTo(30, 5), 0);
    const engine::Point target = map->getTargetPoint();
    EXPECT_EQ(map->getWalkGrid().cellColumn(target.x), 30);
    // The grid has 40 rows counted from the other end, so server row 5 is grid row 34.
    EXPECT_EQ(map->getWalkGrid().cellRow(target.y), 40 - 1 - 5) << "server rows count from the top";
}

TEST_F(AutoBattleTest, TheTimeNoticeFillsText113WithTheValueAndIgnoresTheFirstByte) {
    Heard heard({kChatLineEvent});
    // Three different first bytes have to give the same line, and each notice has to give one.
    for (int first : {0, 9, 255}) {
        Packets::GCAutoUpdateTime message;
        message.m_nKind = static_cast<uint8_t>(first);
        message.m_nValue = 30;
        EXPECT_EQ(Packets::GCAutoUpdateTimeHandler::ExecuteHandler(&message), 0);
    }
    // The text is used as a format, so %d takes the 30 and the doubled percent sign comes out as
    // one.
    EXPECT_EQ(heard.texts, std::vector<std::string>(3, "Fighting on for 30 min, 100%"));
}

TEST_F(AutoBattleTest, TheUnusedClientSearchTakesTheNearestMonsterAndStopsAfterItsLimit) {
    WalkServer server;
    // Nothing schedules this manager here; the test calls AutoPlayer itself and passes the seconds
    // gone by.
    AutoPlayerManager search;
    search.init();
    EXPECT_EQ(search.getSearchRadius(), 20 * kCell);
    const engine::Point at = player->getPosition();
    // The distances are 120 for monster and 80 for both monster2 and the third one, so the choice
    // falls between the last two. On a tie this search takes the later, whereas the registry's
    // isAttackEnemys keeps the first.
    monster->setPosition(at + engine::Point(120, 0));
    monster2->setPosition(at + engine::Point(0, 80));
    RecordingMonster* third = addMonster(52, 9001);
    third->setPosition(at + engine::Point(-80, 0));
    search.AutoPlayer(1.0f);
    EXPECT_TRUE(player->getAutomatic());
    EXPECT_EQ(game->getTargetId(), 52) << "of two at the same distance the later one";
    EXPECT_EQ(game->getTargetKind(), 2);

    // The seconds add up over the calls: 1 + (kTimeLimit - 2) is one short of the limit, so
    // nothing is sent yet. The next second reaches it, and the request with 0 goes out.
    search.AutoPlayer(AutoPlayerManager::kTimeLimit - 2.0f);
    EXPECT_TRUE(server.bodies(50583).empty());
    search.AutoPlayer(1.0f);
    EXPECT_EQ(server.bodies(50583), std::vector<std::string>{std::string(1, '\x00')});
}

TEST_F(AutoBattleTest, TheClientSearchIgnoresMonstersBeyondItsRadius) {
    AutoPlayerManager search;
    search.init();
    // One point past the radius of 20 cells for both monsters, which leaves nothing to find: no
    // target and no automatic flag.
    for (RecordingMonster* far : {monster, monster2})
        far->setPosition(player->getPosition() + engine::Point(20 * kCell + 1, 0));
    search.AutoPlayer(1.0f);
    EXPECT_FALSE(player->getAutomatic());
    EXPECT_EQ(game->getTargetId(), 0);
}

// ---- Gathering ----

TEST_F(GatheringTest, ASuccessHidesTheStripAndTheObjectForFourSeconds) {
    // The object has to be on the map, because its visibility is what the result changes.
    map->addGeneralMonster(monster, engine::Point(5, 5));
    Packets::GCColletDelayed delayed;
    delayed.m_nObjectID = kMonster;
    delayed.m_nSeconds = 3;
    EXPECT_EQ(Packets::GCColletDelayedHandler::ExecuteHandler(&delayed), 0);
    EffectLayer* effects = EffectLayer::getInstance();
    ASSERT_NE(effects->getRightBar(), nullptr);
    EXPECT_TRUE(effects->getRightBar()->isVisible());
    EXPECT_EQ(effects->getTotalTime(), 3);

    Packets::GCColletResult result;
    result.m_nObjectID = kMonster;
    result.m_nResult = 1;
    EXPECT_EQ(Packets::GCColletResultHandler::ExecuteHandler(&result), 0);
    EXPECT_FALSE(effects->getRightBar()->isVisible());
    EXPECT_FALSE(monster->isVisible());
    // The other monster shows that just the object named in the result is hidden.
    EXPECT_TRUE(monster2->isVisible());
    // Checks both sides of the four seconds: still hidden at 3.9, back at 4.1.
    settle(3.9f);
    EXPECT_FALSE(monster->isVisible());
    settle(0.2f);
    EXPECT_TRUE(monster->isVisible());
}

TEST_F(GatheringTest, AFailureShowsTheServersTextAndKeepsTheObject) {
    // Counts from what is already there, so messages from the set-up do not matter.
    const std::size_t before = testsupport::screenMessages().size();
    Packets::GCColletResult result;
    result.m_nObjectID = kMonster;
    result.m_text.textID = 3101;
    result.m_text.argCount = 1;
    // An argument made of printf directives would be altered if it were treated as a format. Put
    // in for $1 of text 3101 it has to come out unchanged.
    result.m_text.args = {"%s%n"};
    EXPECT_EQ(Packets::GCColletResultHandler::ExecuteHandler(&result), 0);
    EXPECT_TRUE(monster->isVisible());
    ASSERT_EQ(testsupport::screenMessages().size(), before + 1);
    EXPECT_EQ(testsupport::screenMessages().back()->m_strText, "No %s%n here")
        << "the server's argument is put in as text";
}

TEST_F(GatheringTest, AStripOfNoSecondsEndsAtTheNextPass) {
    Packets::GCColletDelayed delayed;
    delayed.m_nObjectID = kMonster;
    EXPECT_EQ(Packets::GCColletDelayedHandler::ExecuteHandler(&delayed), 0);
    EffectLayer* effects = EffectLayer::getInstance();
    // The strip does appear even with no duration set, so it is the scene's pass that ends it and
    // not the handler.
    ASSERT_TRUE(effects->getRightBar()->isVisible());
    // A single frame slightly longer than the gate is enough for one pass of the scene.
    frames.step(GameScene::kPassGate + 0.01f);
    EXPECT_FALSE(effects->getRightBar()->isVisible());
}

// ---- Lines and the world map ----

TEST_F(SubLineTest, TheLineIsStoredAndAnnouncedWithoutAWindow) {
    Heard heard({Events::CE_UI_CHANGE_LINE});
    Packets::GCSubLine line;
    line.m_nLine = 4;
    line.m_strLineName = "Line 4";
    EXPECT_EQ(Packets::GCSubLineHandler::ExecuteHandler(&line), 0);
    EXPECT_EQ(transport().m_nLine, 4);
    EXPECT_EQ(transport().m_strLineText, "Line 4");
    ASSERT_EQ(heard.raised.size(), 1u);

    Heard leave({467});
    Packets::GCOutTown out;
    out.m_nLine = 3;
    EXPECT_EQ(Packets::GCOutTownHandler::ExecuteHandler(&out), 0);
    // The new line number travels as the second integer of the payload; the first is 0.
    EXPECT_EQ(leave.raised, (std::vector<Heard::Raise>{{467, 0, 3}}));
}

TEST_F(SubLineTest, AnInquiryReplacesTheRecordAndRefreshesAHostedMapWindow) {
    EXPECT_EQ(inquire("Pine Vale", {{1, "a"}, {2, "b"}}), 0);
    MapTransportData& record = transport();
    EXPECT_EQ(record.m_nMapID, 20010);
    EXPECT_EQ(record.m_strMapName, "Pine Vale");
    // Fatal, because the next line takes the second entry without a further check.
    ASSERT_EQ(record.m_arrSubLine->count(), 2u);
    auto* second = static_cast<SubLineData*>(record.m_arrSubLine->objectAtIndex(1));
    EXPECT_EQ(second->m_nLineID, 2);
    EXPECT_EQ(second->m_strLineText1, "b1");
    EXPECT_EQ(second->m_strLineText2, "b2");
    EXPECT_EQ(second->m_strLineText3, "b3");
    EXPECT_EQ(second->m_nLineValue, 20);

    // A map logic without its window is not reached.
    engine::RefPtr<UIMapLogic> mapLogic(new UIMapLogic);
    // The object starts with one reference from new and RefPtr adds its own; giving up the first
    // leaves RefPtr as the owner in this test.
    mapLogic->release();
    hud->setUIMapLogic(mapLogic.get());
    // The data is replaced even though no window is hosted; just the window's texts stay empty. An
    // empty list of lines must also clear the two from before.
    EXPECT_EQ(inquire("Dry Gulch", {}), 0);
    EXPECT_EQ(record.m_strMapName, "Dry Gulch");
    EXPECT_EQ(record.m_arrSubLine->count(), 0u) << "not the previous map's lines";
    EXPECT_TRUE(mapLogic->getMapTransportTexts().empty());

    // From here on a layout node named "UIMap" is built as a TestMapWindow, the type that attach()
    // below checks for.
    CCBLoader::GetMe()->getNodeLoaderLibrary()->unregisterNodeLoader("UIMap");
    CCBLoader::GetMe()->getNodeLoaderLibrary()->registerNodeLoader("UIMap", TestMapWindowLoader::loader());
    ASSERT_TRUE(hostedWindowTable().attach("UIMap", isKindOf<TestMapWindow>));
    // The layout has to be written before initMap(), which loads the window from it.
    testsupport::writeLayoutSource(temp, "package/20130603/Files/Map/UIMap.ccbi",
                                   "node UIMap\n  size contentSize 300 200\n");
    hud->initMap();
    ASSERT_NE(hud->getHostedWindow("UIMap"), nullptr);
    EXPECT_EQ(inquire("Dry Gulch", {{3, "c"}}), 0);
    // The same map name is sent again, so the texts can come only from the refresh: level 35 goes
    // through text 2965 and cost 500 through 7017.
    const std::map<std::string, std::string> texts = mapLogic->getMapTransportTexts();
    EXPECT_EQ(texts.at("MapTransportName"), "Dry Gulch");
    EXPECT_EQ(texts.at("MapTransportLevel"), "Level 35");
    EXPECT_EQ(texts.at("MapTransportCost"), "Costs 500");
    EXPECT_EQ(texts.at("MapTransportBOSS"), "Boar King");
    EXPECT_EQ(texts.at("MapTransportGoods"), "herbs");
    // The HUD lets go of the logic while the RefPtr still holds it, because TearDown works on the
    // HUD after this test's locals are gone.
    hud->setUIMapLogic(nullptr);
}

TEST_F(OffSceneOrdersTest, WithoutAGameSceneAnInquiryChangesNothing) {
    // A known name in the record makes an unwanted change visible.
    DataManager::getInstance()->m_pMapTransportData->m_strMapName = "Home";
    EXPECT_EQ(inquire("Pine Vale", {{1, "a"}}), 0);
    EXPECT_EQ(transport().m_strMapName, "Home");
    EXPECT_EQ(transport().m_arrSubLine->count(), 0u);
}
