// The game scene's figures entering and leaving, its touch and its targets,
// over a map, the combat registry and the HUD.
#include "FightFixture.h"
#include "common/Event/EventInterface.h"
#include "data/map/NetMonsterData.h"
#include "data/npc/NpcData.h"
#include "data/other/OtherPlayerData.h"
#include "engine/base/AutoreleasePool.h"
#include "manager/UIManager.h"
#include "manager/map/GameCamera.h"
#include "manager/map/RouteSet.h"
#include "manager/scene/game/GameScene.h"
#include "manager/sprite/ai/AIManager.h"
#include "manager/sprite/ai/NPC/NPC.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Tips/UITips2.h"
#include "support/TipsLayouts.h"
#include "support/TouchInjector.h"

namespace {
constexpr engine::ControlEvent kUp = engine::kControlEventTouchUpInside;

// Only the id and the cell are filled in, and the cell is the same for each record. Tests that
// need more, such as a grade or another position, set it on the figure once it has entered.
OtherPlayerData* playerRecord(int id) {
    OtherPlayerData* record = OtherPlayerData::create();
    record->m_nRoleID = id;
    record->m_pos = engine::Point(3, 3);
    return record;
}

// The level is fixed at 10 and the model id is free. The name colour test relies on both: the
// model picks the database row that gives the kind, and the level is set against the own grade.
NetMonsterData* monsterRecord(int id, int model) {
    NetMonsterData* record = NetMonsterData::create();
    record->m_nMonsterID = id;
    record->m_nModelID = model;
    record->m_nLevel = 10;
    record->m_pos = engine::Point(4, 4);
    return record;
}
} // namespace

class SceneFiguresTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The HUD objects are shared instances that outlive a test, so they are dropped before the
        // scene is built. The hud pointer is fetched after this, because one taken earlier would
        // belong to the purged instance.
        resetHud();
        testsupport::writeTipsLayouts(temp);
        map = world(open(80, 40));
        game = GameScene::create();
        scene->addChild(game);
        hud = UIMain_0316::getInstance()->getUIMainLogic();
        registry = FightManager::getInstance();
        own = ownPlayer(map, 10, 10);
        registry->setPlayer(own);
    }
    void TearDown() override {
        // The simulated players and their routes sit in the shared AI manager, so releasing it
        // keeps them out of the next test. It goes before the base class takes the world down.
        AIManager::relese();
        resetHud();
        WorldTest::TearDown();
    }
    // Runs at both ends of a test. The drain comes last, so objects that the releases above leave
    // in the autorelease pool go here and not in the middle of a test.
    static void resetHud() {
        UIManager::purgeSharedUIManager();
        UIMain_0316::purgeSharedUIMain();
        CCBLoader::Release();
        Events::EventInterface::Release();
        engine::AutoreleasePool::instance().drain();
    }
    // A live monster of the registry at that distance to the right of the own player.
    RecordingMonster* monsterAway(int id, float distance, int kind = 2) {
        RecordingMonster* monster = RecordingMonster::make(&calls, id, 1, kind);
        monster->setPosition(own->getPosition() + engine::Point(distance, 0));
        // In view, as the registry's own add leaves it.
        monster->setIsFree(false);
        // Goes straight into the registry's dictionary and skips monsterIntoScene, so no record or
        // model row is needed. The id is the key; a test that passes 60 again stores the new
        // monster under the same key.
        registry->getCurrentMonsters()->setObject(monster, id);
        return monster;
    }

    GameMap* map = nullptr;
    GameScene* game = nullptr;
    UIMainLogic* hud = nullptr;
    FightManager* registry = nullptr;
    MyPlayer* own = nullptr;
    // Handed by address to the recording figures, so it is a member and not a local of a test: the
    // figures live on until TearDown.
    CallLog calls;
};

TEST_F(SceneFiguresTest, OtherPlayersAreCappedByTheDevicesMemory) {
    // Each pair sits on both sides of a cap. At 512 MB, 15 in view leave room for a sixteenth and
    // 16 do not; at 1024 MB the cap is 26. The rows for 1025 MB show that the next cap, 31, starts
    // right above 1024.
    const struct {
        int memory, inView;
        bool added;
    } cases[] = {{512, 15, true},   {512, 16, false}, {1024, 25, true},
                 {1024, 26, false}, {1025, 30, true}, {1025, 31, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.memory << " MB, " << c.inView << " in view");
        // Clears the crowd of the former case and also player 77, who would otherwise still be
        // found after a case that refuses him.
        registry->removeAllOtherPlayer();
        DataManager::getInstance()->totalMemoryMb = c.memory;
        for (int id = 1; id <= c.inView; ++id)
            registry->addOtherPlayer(RecordingOther::make(&calls, 1000 + id));
        game->playerIntoScene(playerRecord(77));
        EXPECT_EQ(registry->getOtherPlayer(77) != nullptr, c.added);
    }
    // Nor does the own player enter as another player.
    game->playerIntoScene(playerRecord(own->getID()));
    EXPECT_EQ(registry->getOtherPlayer(own->getID()), nullptr);
}

TEST_F(SceneFiguresTest, PendingPlayersEnterOnePer80MillisecondsNewestFirst) {
    for (int id : {21, 22, 23})
        game->playerIntoSceneAdd(playerRecord(id));
    game->updateOtherPlayerAdd(0.05f);
    game->updateOtherPlayerAdd(0.03f);
    EXPECT_EQ(registry->getOtherPlayerSize(), 0) << "0.08 s is not above 0.08 s";
    // The time adds up over calls: 0.05 + 0.03 + 0.01 is 0.09 s, above the threshold. One player
    // enters, and it is 23, the last one queued.
    game->updateOtherPlayerAdd(0.01f);
    EXPECT_EQ(registry->getOtherPlayerIDs(), std::vector<int>({23}));
    game->updateOtherPlayerAdd(0.09f);
    EXPECT_EQ(registry->getOtherPlayerIDs(), std::vector<int>({23, 22}));
    EXPECT_NE(map->getOtherPlayer(22), nullptr);
    // Player 21, queued first, is the one still waiting after two entries.
    EXPECT_EQ(game->getPendingPlayers()->count(), 1u);
}

TEST_F(SceneFiguresTest, AMonsterAnnouncedTwiceIsAddedOnceAndKind3IsNamedAsFarBelow) {
    openDb("INSERT INTO t_monster_model (f_id, f_type, f_head_icon_id, f_avatar_id, f_name_i18n, f_shadow) "
           "VALUES (701, 3, 1, 1, 'Boss', 0), (702, 2, 1, 1, 'Wolf', 0);");
    // With grade 40 against level 10 the Wolf, kind 2, is coloured by the difference of 30. The
    // Boss, kind 3, has the same level but gets the colour for -10 instead.
    own->setGrade(40);
    game->monsterIntoScene(monsterRecord(60, 701));
    // The second record is a new object with the same id, so a repeat has to be recognised by the
    // id and not by the pointer.
    game->monsterIntoScene(monsterRecord(60, 701));
    game->monsterIntoScene(monsterRecord(61, 702));
    EXPECT_EQ(registry->getCurrentMonsters()->count(), 2u);
    // The pool is counted too. A second figure made for the repeat could replace the first under
    // key 60 and leave the count above at 2, but it would show here as a third.
    EXPECT_EQ(registry->getMonsterPool()->count(), 2u);
    EXPECT_EQ(map->getMonster(60), registry->getCurrentMonster(60));
    EXPECT_EQ(registry->getCurrentMonster(60)->getNameColour(), Utils::monsterNameColour(-10));
    EXPECT_EQ(registry->getCurrentMonster(61)->getNameColour(), Utils::monsterNameColour(30));
}

TEST_F(SceneFiguresTest, TheNearestMonsterWithin120BecomesTheDisplayedTargetUnlessOneWasChosen) {
    monsterAway(60, 120);
    game->updateTargetMonsters(0.03f);
    EXPECT_EQ(game->getTargetCacheId(), 0) << "120 is not nearer than 120";
    monsterAway(61, 119);
    monsterAway(62, 60, 14);
    // Two nearer monsters have to be passed over before 61 at 119 can win: 62 at 60 is of kind 14,
    // and 63 at 30 is dead.
    monsterAway(63, 30)->setDeath();
    game->updateTargetMonsters(0.03f);
    EXPECT_EQ(game->getTargetCacheId(), 61);
    EXPECT_EQ(game->getTargetCacheKind(), 2);
    // Two ids are in play: the cache id is the target shown in the HUD, the target id the one
    // being pursued. The automatic choice sets the first and leaves the second at 0, while a click
    // sets both.
    EXPECT_EQ(game->getTargetId(), 0) << "the automatic choice does not walk to it";
    EXPECT_EQ(hud->getKillFunction(), 1);
    // A monster chosen by hand stays chosen.
    RecordingMonster* chosen = monsterAway(64, 100);
    game->clickMonsterCallBack(chosen);
    // At 10 this one is far nearer than the chosen 64 at 100, so a pass that ignored the choice
    // would switch to it.
    monsterAway(65, 10);
    game->updateTargetMonsters(0.03f);
    EXPECT_EQ(game->getTargetCacheId(), 64);
    EXPECT_EQ(game->getLockedTargetId(), 64);
    // So does another player: its head stays with its social buttons.
    game->clearTarget();
    game->playerIntoScene(playerRecord(30));
    game->clickOtherPlayercallBack(registry->getOtherPlayer(30));
    // Monster 65 is still only 10 away, so the pass has a candidate and must leave it alone
    // because a player is selected.
    game->updateTargetMonsters(0.03f);
    EXPECT_EQ(game->getTargetCacheKind(), 1);
    EXPECT_EQ(game->getTargetCacheId(), 30);
    EXPECT_TRUE(hud->getTargetHeadWithStamina());
}

TEST_F(SceneFiguresTest, AMonsterGoingBackToItsPoolInThePassIsNotPicked) {
    monsterAway(60, 100);
    RecordingMonster* leaving = monsterAway(61, 50);
    // At 50 it would beat 60 at 100. The mark makes the coming pass take it out of the registry.
    leaving->setIsFree(true);
    engine::AutoreleasePool::instance().drain(); // the registry holds the last reference
    // The pass looks for the nearest monster and removes the marked one in the same run. Removal
    // drops the last reference, so the pass must not keep its pointer, and the test must not use
    // leaving after this call.
    game->updateTargetMonsters(0.03f);
    EXPECT_EQ(registry->getCurrentMonster(61), nullptr);
    EXPECT_EQ(game->getTargetCacheId(), 0) << "the nearer one left; the next pass picks again";
    game->updateTargetMonsters(0.03f);
    EXPECT_EQ(game->getTargetCacheId(), 60);
}

TEST_F(SceneFiguresTest, ClickingAMonsterDuringADoubleSitAsksFirst) {
    RecordingMonster* monster = monsterAway(60, 200);
    // While the own player sits with another, the click is held back: no target is set until the
    // box is confirmed.
    own->setIsDoubleSit(1);
    game->clickMonsterCallBack(monster);
    EXPECT_EQ(game->getTargetId(), 0);
    UITips2* box = UITips2::getShared();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    // The handler is called directly, without a sender. Confirming ends the double sit and then
    // carries out the click that was held back, so monster 60 is pursued without a second click.
    box->onClickButtonCallBack_Tips2Btn1(nullptr, kUp);
    EXPECT_EQ(own->getIsDoubleSit(), 0);
    EXPECT_EQ(game->getTargetId(), 60);
    EXPECT_EQ(game->getTargetCacheId(), 60);
    EXPECT_EQ(hud->getKillFunction(), 1);
}

TEST_F(SceneFiguresTest, ALeaveClearsTheTargetTheAttackerAndThePendingRecord) {
    game->playerIntoScene(playerRecord(30));
    OtherPlayer* player = registry->getOtherPlayer(30);
    ASSERT_NE(player, nullptr);
    own->setAttacked(player);
    game->pursueTarget(player);
    ASSERT_EQ(game->getTargetCacheId(), 30);
    // Player 30 is now in view and queued at once. If the leave cleared only the figure, the
    // queued record would bring him back a moment later; 31 is there to show that other records
    // stay.
    game->playerIntoSceneAdd(playerRecord(30));
    game->playerIntoSceneAdd(playerRecord(31));
    game->netPlayerLeave(engine::Integer::create(30));
    // From here the checks go by id. The figure has left the registry and the map, so the player
    // pointer may no longer be valid.
    EXPECT_EQ(game->getTargetCacheId(), 0);
    EXPECT_EQ(game->getTargetId(), 0);
    EXPECT_FALSE(hud->getTargetVisible());
    EXPECT_TRUE(own->getPlayerAttackers().empty());
    EXPECT_EQ(registry->getOtherPlayer(30), nullptr);
    EXPECT_EQ(map->getOtherPlayer(30), nullptr);
    ASSERT_EQ(game->getPendingPlayers()->count(), 1u);
    EXPECT_EQ(static_cast<OtherPlayerData*>(game->getPendingPlayers()->objectAtIndex(0))->m_nRoleID, 31);
}

TEST_F(SceneFiguresTest, TheCachedFiguresEnterThenTheQueuedWindowsOpen) {
    DataManager* state = DataManager::getInstance();
    state->addOtherDataCache(playerRecord(40));
    state->addMonsterDataCache(monsterRecord(70, 9));
    state->getUIOpenActions()->addObject(engine::Integer::create(300));
    // It derives from engine::Ref for two reasons: the RefPtr counts its references, and the cast
    // of onEvent to the callback type needs a class related to the one that type belongs to.
    struct Opened : engine::Ref {
        int onEvent(Events::EventInfo&) {
            ++count;
            return 1;
        }
        int count = 0;
    };
    engine::RefPtr<Opened> listener(new Opened());
    // The object starts with one reference from new and the RefPtr adds its own. Giving up the
    // first leaves the RefPtr as owner, so the listener goes when the test ends.
    listener->release();
    Events::EventInterface::PushCallbackEvent(300, listener.get(),
                                              static_cast<Events::EVENT_EXE>(&Opened::onEvent));
    game->addSceneCache();
    EXPECT_NE(registry->getOtherPlayer(40), nullptr);
    EXPECT_NE(registry->getCurrentMonster(70), nullptr);
    EXPECT_EQ(listener->count, 1);
    // The cache and the window queue are emptied as they are worked off; entries left behind would
    // be replayed at the next call.
    EXPECT_EQ(state->getOtherDataCache()->count(), 0u);
    EXPECT_EQ(state->getUIOpenActions()->count(), 0u);
    // Taken off before the RefPtr goes out of scope, so that event 300 is no longer tied to an
    // object local to this test.
    Events::EventInterface::DelCallbackEventByObject(listener.get());
}

// Adds touch to the figures fixture, so that its tests go through the scene's own touch handling
// instead of calling the click callbacks.
class SceneTouchTest : public SceneFiguresTest {
protected:
    void SetUp() override {
        SceneFiguresTest::SetUp();
        // Mode, swallowing and priority are set before touch is enabled, so they already hold when
        // the scene starts to listen.
        game->setTouchMode(engine::TouchMode::OneByOne);
        game->setSwallowsTouches(true);
        game->setTouchPriority(3);
        game->setTouchEnabled(true);
        frames.step(kStep);
    }
    // Both calls use touch id 1, which makes them one touch. No move is sent between them, so only
    // the distance from start to end tells a swipe from a tap.
    void tap(const engine::Point& from, const engine::Point& to) {
        testsupport::touchBegan(1, from);
        testsupport::touchEnded(1, to);
        frames.step(kStep);
    }
};

TEST_F(SceneTouchTest, ATapOnAnotherPlayerSelectsItOnAScaledMap) {
    game->playerIntoScene(playerRecord(30));
    OtherPlayer* player = registry->getOtherPlayer(30);
    ASSERT_NE(player, nullptr);
    map->setScale(4.0f / 3);
    GameCamera::getInstance()->setCameraPoint(engine::Point(300, 120));
    // Makes sure the camera took the point as given. Had it been limited to the map's edge, the
    // tap position worked out below would rest on a wrong assumption.
    ASSERT_EQ(GameCamera::getInstance()->getCameraPoint(), engine::Point(300, 120));
    frames.step(kStep);
    const engine::Size size = player->getContentSize();
    // The camera point is in unscaled map units and the world position is already scaled, so the
    // camera is multiplied by 4/3 first: (300, 120) becomes (400, 160). A hit test that forgot the
    // scale would look in the wrong place.
    const engine::Point at = player->convertToWorldSpace(engine::Point(size.width / 2, size.height / 3)) -
                             GameCamera::getInstance()->getCameraPoint() * map->getScale();
    tap(at, at);
    EXPECT_EQ(game->getTargetCacheKind(), 1);
    EXPECT_EQ(game->getTargetCacheId(), 30);
}

TEST_F(SceneTouchTest, ATapWalksASwipeJumpsAndThePadAreaDoesNeither) {
    WalkServer server;
    constexpr int kJumpId = 10063;
    attributes->m_nHp = 100;
    DataManager::getInstance()->getPlayerBaseAttribute()->m_nPp = 10;
    // In the direction-button area the touch steers the pad.
    tap(engine::Point(50, 50), engine::Point(52, 50));
    EXPECT_TRUE(server.bodies(kJumpId).empty());
    // When the touch ends the pad is released and its direction returns to the zero point, so
    // nothing goes on steering the player.
    EXPECT_FALSE(game->getDirPadActive());
    EXPECT_EQ(hud->getDirPosition(), engine::Point());
    // A swipe of at least one cell jumps.
    tap(engine::Point(600, 400), engine::Point(600 + kCell, 400));
    EXPECT_EQ(server.bodies(kJumpId).size(), 1u);
    EXPECT_TRUE(server.walks().empty());
    frames.advance(1.0, kStep);
    // A tap walks.
    tap(engine::Point(700, 400), engine::Point(702, 401));
    // Still the one jump from the swipe: a shift of 2 by 1 is far too short to count as another.
    EXPECT_EQ(server.bodies(kJumpId).size(), 1u);
    EXPECT_FALSE(server.walks().empty());
}

TEST_F(SceneFiguresTest, ACompanionEntersOnlyWithItsOwnerInViewAndLeavesTheRegistryAndTheMap) {
    game->playerIntoScene(playerRecord(30));
    // The row with id 0 is the exception. It enters although its owner 99 is not in view, while id
    // 500 with the same owner is refused. The own player counts as an owner in view.
    const struct {
        int magicId, ownerId;
        bool entered;
    } cases[] = {{500, 99, false}, {501, 30, true}, {502, own->getID(), true}, {0, 99, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.magicId);
        game->magicIntoScene(c.magicId, c.ownerId, "", 1, 5, 5, 100, 1);
        EXPECT_EQ(registry->getMagic(c.magicId) != nullptr, c.entered);
        EXPECT_EQ(map->getMagic(c.magicId) != nullptr, c.entered);
    }
    game->magicLeaveScene(501);
    EXPECT_EQ(registry->getMagic(501), nullptr);
    EXPECT_EQ(map->getMagic(501), nullptr);
}

TEST_F(SceneFiguresTest, PursuingAMonsterWalksOnlyWhenOutOfRange) {
    // The default battle distance is 40: in range while distance / 20 is at most 2.
    const struct {
        const char* name;
        float distance;
        int kind;
        // The quotient keeps its fraction: 40 / 20 is 2 and in range, 41 / 20 is 2.05 and not. A
        // gatherable at 10 is well within range, yet the player still walks up to it.
        bool walks;
    } cases[] = {
        {"in range", 40, 2, false}, {"just out of range", 41, 2, true}, {"gatherable", 10, 14, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Ends the walk of the former case, and the target is read after that, so a changed walk
        // target can come only from this pursuit.
        map->setStopPlayerMove();
        const engine::Point before = map->getWalkTarget();
        RecordingMonster* monster = monsterAway(60, c.distance, c.kind);
        own->setAutomatic(true);
        game->pursueTarget(monster);
        EXPECT_EQ(game->getTargetId(), 60);
        EXPECT_EQ(game->getLockedTargetId(), 60);
        EXPECT_EQ(own->getEnemy(), monster);
        EXPECT_EQ(!(map->getWalkTarget() == before), c.walks);
        game->clearTarget();
    }
}

TEST_F(SceneFiguresTest, PursuingAnotherPlayerSetsTheKillButtonByWhetherItMayBeFought) {
    NetPlayerData* record = DataManager::getInstance()->m_pNetPlayerData.get();
    game->playerIntoScene(playerRecord(30));
    OtherPlayer* player = registry->getOtherPlayer(30);
    player->setGrade(30);
    // Mode 0 has to come first, while the button is still at -1. After mode 3 has turned it to 1,
    // a pursuit that keeps the former mode would read 1 as well.
    for (int mode : {0, 3}) {
        SCOPED_TRACE(mode);
        record->m_nPKMode = mode;
        game->clickOtherPlayercallBack(player);
        EXPECT_EQ(game->getTargetCacheKind(), 1);
        EXPECT_TRUE(hud->getTargetHeadWithStamina());
        // Looking at a player (3) keeps the button's former mode.
        EXPECT_EQ(hud->getKillFunction(), mode == 3 ? 1 : -1);
        EXPECT_EQ(own->getAutomatic(), mode == 3);
    }
}

TEST_F(SceneFiguresTest, SimulatedPlayersWaitOnTheirSignThenMoveOnOrAttack) {
    AIManager* ai = AIManager::getInstance();
    std::vector<OtherPlayer*> players;
    std::vector<RouteSet*> routes;
    // Player and route are paired by their index in the two lists, and the sign's tag later
    // carries the same index.
    for (int i = 0; i < 2; ++i) {
        OtherPlayer* player = OtherPlayer::createPlayer();
        player->initAction(0, false);
        ai->getAIList()->addObject(player);
        RouteSet* route = RouteSet::create();
        ai->getAIPathSet()->addObject(route);
        players.push_back(player);
        routes.push_back(route);
    }
    // A route request stores its search result as the route's status.
    constexpr int kUntouched = 99;
    // Reading also resets the mark, so each call tells only of requests since the one before.
    // Asking twice in a row gives false the second time.
    const auto routed = [&](int i) {
        const bool asked = routes[i]->m_nStatus != kUntouched;
        routes[i]->m_nStatus = kUntouched;
        return asked;
    };
    for (RouteSet* route : routes)
        route->m_nStatus = kUntouched;
    game->addAIOtherPlayer();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(players[i]->getParent(), map);
        EXPECT_EQ(players[i]->getSign()->getTag(), i);
        EXPECT_TRUE(routed(i)) << "each starts on its route set";
    }

    // Standing on the point its route heads for, the first waits on its sign,
    // once however often it is asked, and then attacks.
    players[0]->setPosition(own->getPosition() + engine::Point(30, 0));
    RouteSet* route = routes[0];
    // The route's current point is set to where the player already stands, which makes the next
    // update treat the player as arrived.
    route->m_nCurrentX = static_cast<int>(players[0]->getPositionX());
    route->m_nCurrentY = static_cast<int>(players[0]->getPositionY());
    game->updateAI(0.1f);
    game->updateAI(0.1f);
    EXPECT_EQ(players[0]->getSign()->numberOfRunningActions(), 1u);
    frames.advance(4.1, 0.1f);
    // One attack is not above even the lowest draw of 2, so the player stays and asks for no
    // route, whatever is drawn.
    EXPECT_EQ(players[0]->getAIAttackSum(), 1);
    EXPECT_FALSE(routed(0));

    // More attacks than the draw from 2 to 5 move it on and start the count again.
    players[0]->setAIAttackSum(6);
    // A count of 6 beats each possible draw, which keeps the outcome free of chance.
    game->callbackMove(players[0]->getSign());
    EXPECT_TRUE(routed(0));
    EXPECT_EQ(players[0]->getAIAttackSum(), 0);

    // Near an NPC it moves on whatever its count.
    NpcItem* item = NpcItem::createNPCItem();
    item->m_nNpcID = 5;
    NPC* npc = NPC::createNPC(item);
    map->addNPC(npc);
    // The NPC is put 49 away from the player. The attack count was just set back to 0, so only
    // nearness can cause the route request that follows.
    npc->setPosition(players[0]->getPosition() + engine::Point(0, 49));
    game->callbackMove(players[0]->getSign());
    EXPECT_TRUE(routed(0));
    EXPECT_EQ(players[0]->getAIAttackSum(), 0);
    // A sign that names no simulated player does nothing.
    game->callbackMove(own);
    EXPECT_FALSE(routed(0));
    // The second route was last read right after the start, so this also shows that nothing done
    // to the first player sent the second one off.
    EXPECT_FALSE(routed(1));
}
