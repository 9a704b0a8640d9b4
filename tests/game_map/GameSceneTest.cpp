/*
 * Builds a GameScene on a 20 x 20 open map and checks what its init wires up, what its timers and
 * the packet handlers do while it runs, and what its teardown lets go of. The usual path is to
 * prepare the singletons, call run(), put a counting HUD controller in place where needed, step
 * the frame clock, and then read counters, message bodies received by the server, or the log.
 * Order matters: init reads DataManager and FightManager, so records, players and listeners it
 * should meet are set up before run(). That state is shared by the whole process, which is why the
 * fixture cleans up both before and after a test.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Packets/Handler/battle/GCRoleIntoViewHandler.h"
#include "Packets/Handler/scene/GCEntrySceneStatusHandler.h"
#include "Packets/battle/TOC/GCRoleIntoView.h"
#include "Packets/scene/GCEntrySceneStatus.h"
#include "Packets/scene/GCPlayerUpdate.h"
#include "WorldFixture.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/NetData.h"
#include "common/custom/assets/CustomAssetManager.h"
#include "common/utils/SDK_Tlatform.h"
#include "data/DataManager.h"
#include "data/map/NetMonsterData.h"
#include "data/player/NetPlayerData.h"
#include "data/player/PlayerBaseAttribute.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/base/Value.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/TextureCache.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/input/TouchHandler.h"
#include "manager/effect/EffectLayer.h"
#include "manager/effect/ShenTongEffect.h"
#include "manager/fight/FightManager.h"
#include "manager/scene/game/EvenCut.h"
#include "manager/scene/game/GameScene.h"
#include "manager/scene/login/LoginGameScene.h"
#include "manager/sprite/player/OtherPlayer.h"
#include "manager/ui/Guide/UIGuideLogic.h"
#include "manager/ui/UIBaseLayer.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/map/UIMapLogic.h"
#include "net/socket/SocketClient.h"
#include "support/HudLogicDouble.h"
#include "support/RaisedEvents.h"
#include "support/ScreenMessages.h"

using engine::Point;

namespace {

// The HUD controller with the calls the scene makes counted.
class RecordingHud : public UIMainLogic {
public:
    // Calls are counted from here on, so what init did to the earlier controller is not included.
    // The overrides leave out the base versions, so the real HUD work is skipped and a counter is
    // all that changes.
    static RecordingHud* install() { return testsupport::installHudLogic<RecordingHud>(); }
    void keyBackClicked() override { ++backKeys; }
    void updateTipIconTimer() override { ++tipTicks; }
    void updateDrop() override { ++drops; }
    void closeAllAniAndParticle() override { ++closed; }
    void refreshUIAttribute() override { ++attributeRefreshes; }
    void refreshPlayerHead() override { ++headRefreshes; }
    void resetQuickButtonPosition() override { ++quickButtonResets; }
    int backKeys = 0;
    int attributeRefreshes = 0;
    int headRefreshes = 0;
    int quickButtonResets = 0;
    int tipTicks = 0;
    int drops = 0;
    int closed = 0;
};

// The own player with its effect refreshes counted.
class CountingOwn : public MyPlayer {
public:
    // The base version runs first, so the effects are really refreshed and the count only comes on
    // top.
    void magicCallBack(int request) override {
        MyPlayer::magicCallBack(request);
        ++refreshes;
        lastRequest = request;
    }
    int refreshes = 0;
    int lastRequest = 0;
};

// The own player whose attack step hands a built message to its hook.
class AttackingOwn : public MyPlayer {
public:
    // Takes the target and the member pointer stored in the player and calls one on the other, as
    // an attack would. If either is missing, the assertion leaves the function before the call;
    // that works only because the function returns void.
    void fireAttackHook(NetData* built) {
        engine::Ref* target = m_pAttackTarget;
        const SpriteCallback hook = m_attackCallback;
        ASSERT_TRUE(target && hook);
        (target->*hook)(built);
    }
};

// The elements are cast without a check, so the array may hold nodes only.
int visibleCount(engine::Array* nodes) {
    int visible = 0;
    for (std::size_t i = 0; i < nodes->count(); ++i)
        visible += static_cast<engine::Node*>(nodes->objectAtIndex(i))->isVisible() ? 1 : 0;
    return visible;
}

} // namespace

class GameSceneTest : public WorldTest {
protected:
    // The shared HUD is dropped so that a test does not inherit the one before it. The two frames
    // belong to the auto-fight and auto-path marks; init stops early when a mark cannot be made,
    // so both must be there for a complete scene.
    void SetUp() override {
        WorldTest::SetUp();
        UIMain_0316::purgeSharedUIMain();
        addFrame("effect_zidongzhandou.png");
        addFrame("effect_zidongxulu.png");
        picture("images/fabao_zhimang.png", 8, 8);
        SDK_Tlatform::getTlatform()->m_nChannelId = 0;
    }
    // The director changes scenes on the next frame, so the step is needed for the old scene to be
    // gone before the HUD and the guide are destroyed. The channel goes back to 0 because the back
    // key test changes it.
    void TearDown() override {
        // The scene goes while the singletons it resets are still there.
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        frames.step(kStep);
        UIMain_0316::purgeSharedUIMain();
        UIGuideLogic::destroyInstance();
        SDK_Tlatform::getTlatform()->m_nChannelId = 0;
        WorldTest::TearDown();
    }

    // A game scene for the id on a 20 x 20 map, running.
    GameScene* run(int sceneId, const Point& playerPoint = Point(3, 4)) {
        world(open(20, 20));
        engine::Director::getInstance()->replaceScene(GameScene::scene(sceneId, playerPoint));
        frames.step(kStep);
        return GameScene::getRunningGameScene();
    }
};

TEST_F(GameSceneTest, InitAttachesTheSingletonsAndBuildsItsStripsAndMarks) {
    DataManager* state = DataManager::getInstance();
    state->m_pNetPlayerData.hold(NetPlayerData::create());
    // Init takes the scene being left from this record and then writes the new id into it: 20219
    // becomes previousSceneId and the record ends up at 20220.
    state->m_pNetPlayerData->m_nSceneID = 20219;
    state->setInstanceGuide(true);
    engine::RefPtr<UIMapLogic> mapWindow(new UIMapLogic);
    // Gives up the reference that came with new, so that the RefPtr alone owns the window for the
    // length of the test.
    mapWindow->release();
    UIMain_0316::getInstance()->getUIMainLogic()->setUIMapLogic(mapWindow.get());
    // The listener has to exist before run(), because the event is raised while the scene is being
    // built.
    Raised raised({363});
    GameScene* game = run(20220);
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(mapWindow->getJump());
    EXPECT_EQ(game->getTag(), GAME_SCENE_TAG);
    EXPECT_EQ(state->previousSceneId, 20219);
    EXPECT_EQ(state->currentSceneId, 20220);
    EXPECT_EQ(state->m_pNetPlayerData->m_nSceneID, 20220);
    EXPECT_FALSE(state->getInstanceGuide()) << "cleared outside scene 20225";
    EXPECT_EQ(raised.counts[363], 1);

    UIMain_0316* hud = game->getUIMain();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->getParent(), game);
    EXPECT_EQ(hud->getTag(), GameScene::kHudTag);
    EXPECT_EQ(hud->getZOrder(), 11);
    EXPECT_EQ(game->getEffectLayer()->getParent(), game);
    EXPECT_EQ(game->getEffectLayer()->getZOrder(), 1);
    EXPECT_EQ(game->getGameMap()->getParent(), game);
    // Server point (3, 4) of 20 rows is grid row 15.
    ASSERT_NE(game->getGameMap()->getMyPlayer(), nullptr);
    EXPECT_EQ(game->getGameMap()->getMyPlayer()->getPosition(), Point(3 * 15 + 7.5f, 15 * 15 + 7.5f));

    EvenCut* counter = game->getEvenCut();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->getParent(), game->getEffectLayer());
    EXPECT_EQ(counter->getZOrder(), 9);
    // No fight button is laid out in the HUD yet: its place is the origin.
    EXPECT_EQ(counter->getPosition(), Point(150, 0));
    EXPECT_EQ(counter->getCutNum(), 1);
    EXPECT_EQ(counter->getTotalTime(), 15.0f);
    EXPECT_FALSE(counter->isVisible());
    EXPECT_EQ(game->getShenTongEffect()->getZOrder(), 20);
    EXPECT_EQ(game->getShenTongEffect()->getPosition(), Point(640, 240));

    // The labels are made once and start hidden. Messages borrow them later, so their number is
    // also the limit on messages shown at one time.
    ASSERT_EQ(game->getMessageLabels()->count(), 8u);
    EXPECT_EQ(visibleCount(game->getMessageLabels()), 0);
    ASSERT_EQ(game->getSpecialMessageNodes()->count(), 1u);
    EXPECT_EQ(visibleCount(game->getSpecialMessageNodes()), 0);
    EXPECT_EQ(static_cast<engine::Node*>(game->getMessageLabels()->objectAtIndex(0))->getZOrder(), 12);

    EXPECT_EQ(game->getAutoFightMark()->getPosition(), Point(640, 504));
    EXPECT_FALSE(game->getAutoFightMark()->isVisible());
    EXPECT_EQ(game->getAutoPathMark()->getPosition(), Point(640, 504));
    ASSERT_NE(game->getMagicWeaponFlash(), nullptr);
    EXPECT_FALSE(game->getMagicWeaponFlash()->isVisible());
    // 1280 / 50 = 25.6. The divisor is fixed and does not follow the picture, which is only 8 px
    // wide here.
    EXPECT_EQ(game->getMagicWeaponFlash()->getScale(), 1280.0f / 50);

    // The scene is registered through its touch delegate base, so the cast gives the dispatcher a
    // pointer to that same part of the object.
    engine::TouchHandler* touch = engine::Director::getInstance()->getTouchDispatcher()->findHandler(
        static_cast<engine::TargetedTouchDelegate*>(game));
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->getPriority(), 3);
    // The local reference ends with the test body, before TearDown runs, so the HUD is detached
    // from the window first.
    game->getUIMainLogic()->setUIMapLogic(nullptr);
}

TEST_F(GameSceneTest, AStepThatYieldsNothingEndsInitWithTheSceneKept) {
    // SetUp added this frame, so it is taken out again before the scene is built. The flash is
    // made after the marks, so its absence tells how far init got.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName("effect_zidongxulu.png");
    GameScene* game = run(20220);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getMagicWeaponFlash(), nullptr) << "the steps after the marks did not run";
    EXPECT_TRUE(capture.contains("mark sprite"));
    // Every later use of what is missing checks for it.
    game->setVlibleZhiMang(true);
    game->updateGame(0.1f);
    game->setAuatoPath(true);
}

TEST_F(GameSceneTest, TheAccumulatedPassRunsOnceMoreThanThreeHundredthsGathered) {
    // The registry's own player is kept for the new map; its record holds the
    // buff of the persistent skill effect.
    DataManager* state = DataManager::getInstance();
    state->m_pNetPlayerData.hold(NetPlayerData::create());
    state->m_pNetPlayerData->m_dicBuff->setObject(engine::Integer::create(1),
                                                  MyPlayer::kPersistentEffectBuff);
    auto* counting = engine::createNode<CountingOwn>();
    FightManager::getInstance()->setPlayer(counting);
    GameScene* game = run(20220);
    RecordingHud* hud = RecordingHud::install();
    ASSERT_NE(game, nullptr);
    // Stops the scene's own timers, so that only the direct calls below add time or run passes.
    game->unscheduleAllSelectors();
    // The number so far is kept as a base, since running the scene for a frame may already have
    // counted.
    const int passes = game->getPassCount();
    game->updateGame(0.03f);
    EXPECT_EQ(game->getPassCount(), passes) << "exactly 0.03 s is not above the gate";
    // 0.03 + 0.01 = 0.04 is above the gate, so the pass runs. It receives the whole sum, and the
    // accumulator returns to zero with nothing carried over.
    game->updateGame(0.01f);
    EXPECT_EQ(game->getPassCount(), passes + 1);
    EXPECT_FLOAT_EQ(game->getLastPassTime(), 0.04f) << "the pass gets the sum";
    EXPECT_EQ(game->getFrameAccumulator(), 0.0f);
    EXPECT_EQ(hud->drops, 1);
    EXPECT_FLOAT_EQ(hud->m_fRunningTime, 0.04f);

    // The first two passes after the build refresh the player's effects, no more.
    game->updateGame(0.05f);
    game->updateGame(0.05f);
    // Three passes have run by now, one of 0.04 s and two of 0.05 s, each of the latter above the
    // gate by itself. The counter stops at 2, which is what turns the refresh off.
    EXPECT_EQ(game->getNewEffectsCount(), 2);
    EXPECT_EQ(counting->refreshes, 2) << "the third pass leaves the effects";
    EXPECT_EQ(counting->lastRequest, 1);
}

TEST_F(GameSceneTest, TimersTickTheHudEverySecondAndBeatEveryThirty) {
    // The server must be listening before the scene is built, because message 10021 goes out on
    // entry and is checked at the end.
    WalkServer server;
    GameScene* game = run(20220);
    ASSERT_NE(game, nullptr);
    RecordingHud* hud = RecordingHud::install();
    picture("pics/idle.png", 4, 4);
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    // Nothing but the cache uses this texture, which is what makes it idle and lets the beat
    // release it.
    textures->addImage("pics/idle.png");
    // 29.9 s stops just short of the beat, and the 0.2 s further down carries the clock past 30 s.
    // The tick count has only a lower bound, since summed steps of 0.1 s need not land exactly on
    // a second.
    frames.advance(29.9, 0.1f);
    EXPECT_TRUE(server.bodies(40301).empty());
    EXPECT_NE(textures->textureForKey("pics/idle.png"), nullptr);
    EXPECT_GE(hud->tipTicks, 29);
    frames.advance(0.2, 0.1f);
    EXPECT_EQ(server.bodies(40301), std::vector<std::string>{""});
    EXPECT_EQ(server.bodies(10021), std::vector<std::string>{""}) << "sent once the scene entered";
    EXPECT_TRUE(capture.contains("CGheartBeat Msg"));
    EXPECT_EQ(textures->textureForKey("pics/idle.png"), nullptr) << "the beat releases idle art";
}

TEST_F(GameSceneTest, TenMessagesShowEightAtMostOneEveryThreeTenths) {
    GameScene* game = run(20220);
    ASSERT_NE(game, nullptr);
    for (int i = 0; i < 10; ++i)
        game->showMessageForScreen("m" + std::to_string(i), engine::Colour3B(1, 2, 3));
    std::vector<float> shownAt;
    float now = 0;
    int shown = 0;
    // Ten messages at 0.3 s apart need about 3 s, so 3.2 s would be enough for the last two as
    // well if a label were free.
    while (now < 3.2f) {
        frames.step(kStep);
        now += kStep;
        const int visible = visibleCount(game->getMessageLabels());
        // A showing is noted when more labels are visible than a frame ago. The count is then
        // stored whether it rose or fell, so a label that hides does not mask the next showing.
        if (visible > shown)
            shownAt.push_back(now);
        shown = visible;
    }
    ASSERT_EQ(shownAt.size(), 8u);
    // The small allowance covers rounding in the summed frame times.
    for (std::size_t i = 1; i < shownAt.size(); ++i)
        EXPECT_GE(shownAt[i] - shownAt[i - 1], 0.3f - 1e-4f);
    EXPECT_EQ(game->getMessageQueue()->count(), 2u) << "two wait for a free label";
    auto* first = static_cast<engine::LabelTTF*>(game->getMessageLabels()->objectAtIndex(0));
    EXPECT_EQ(first->getString(), "m0");
    // The colour is not the (1, 2, 3) passed in: an ordinary message ignores the caller's colour
    // here, while the special notification in the next test keeps it.
    EXPECT_EQ(first->getColor(), engine::Colour3B(255, 255, 254));
    frames.advance(1.0, kStep);
    EXPECT_EQ(game->getMessageQueue()->count(), 0u) << "labels that reached the top took the rest";
}

TEST_F(GameSceneTest, ASpecialNotificationWaitsWhileTheNodeIsShown) {
    GameScene* game = run(20220);
    ASSERT_NE(game, nullptr);
    game->showSpecialNotification("first", engine::Colour3B(0, 221, 36));
    frames.advance(0.4, kStep);
    auto* node = static_cast<engine::Node*>(game->getSpecialMessageNodes()->objectAtIndex(0));
    auto* label = static_cast<engine::LabelTTF*>(node->getChildByTag(0));
    ASSERT_TRUE(node->isVisible());
    EXPECT_EQ(label->getString(), "first");
    EXPECT_EQ(label->getColor(), engine::Colour3B(0, 221, 36));
    game->showSpecialNotification("second", engine::Colour3B(255, 0, 0));
    // The clock now stands at 0.4 + 3.5 = 3.9 s, before the node hides, so the second text must
    // still be in the queue and the first on the label.
    frames.advance(3.5, kStep);
    EXPECT_EQ(game->getSpecialMessageQueue()->count(), 1u);
    EXPECT_EQ(label->getString(), "first");
    // At 4.3 s the node hides; the next pass shows the second, opaque again.
    frames.advance(1.0, kStep);
    EXPECT_EQ(game->getSpecialMessageQueue()->count(), 0u);
    EXPECT_EQ(label->getString(), "second");
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(label->getOpacity(), 255);
}

TEST_F(GameSceneTest, TheBackKeyGoesToTheHudExceptOnOneChannelAndTheDelayedOneAlways) {
    GameScene* game = run(20220);
    ASSERT_NE(game, nullptr);
    RecordingHud* hud = RecordingHud::install();
    game->keyBackClicked();
    EXPECT_EQ(hud->backKeys, 1);
    SDK_Tlatform::getTlatform()->m_nChannelId = 1021;
    // On this channel the key is not passed on, so the count stays at 1 from the call before.
    game->keyBackClicked();
    EXPECT_EQ(hud->backKeys, 1);
    // The channel is still 1021, so a call that reaches the HUD shows that the delayed path does
    // not look at it. At 0.05 s the delay is still running; the further 0.3 s is long enough to
    // reveal a second call as well.
    game->keyBackClicked2();
    frames.step(0.05f);
    EXPECT_EQ(hud->backKeys, 1);
    frames.advance(0.3, kStep);
    EXPECT_EQ(hud->backKeys, 2) << "once, 0.1 s later";
}

TEST_F(GameSceneTest, ArrivingFromTheArenaQueuesTheWayBackRaisedASecondLater) {
    struct Case {
        const char* name;
        bool frontDuelGuide;
        int duelState;
        int expected;
    };
    // The guide flag wins over everything and queues nothing. Without it the duel state picks the
    // event: 0 leads to 262 and 2 to 264.
    const Case cases[] = {
        {"arena", false, 0, 262},
        {"cross-server duel", false, 2, 264},
        {"front duel guide", true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataManager* state = DataManager::getInstance();
        // The record is made anew for each case because init overwrites its scene id. Without this
        // the second case would arrive from 20220 instead of 20323 and queue nothing.
        state->m_pNetPlayerData.hold(NetPlayerData::create());
        state->m_pNetPlayerData->m_nSceneID = 20323;
        state->setFrontDuelGuide(c.frontDuelGuide);
        state->setTeamServerDuelInto(c.duelState);
        Raised raised({262, 264});
        GameScene* game = run(20220);
        ASSERT_NE(game, nullptr);
        // Init uses the flag up, including in the case that had set it.
        EXPECT_FALSE(state->getFrontDuelGuide());
        EXPECT_EQ(state->getUIOpenActions()->count(), c.expected ? 1u : 0u);
        // 0.9 s is short of the one second delay and the next 0.2 s passes it. The action leaves
        // the queue when it is raised, so the count falls back to 0.
        frames.advance(0.9, kStep);
        EXPECT_TRUE(raised.counts.empty());
        frames.advance(0.2, kStep);
        EXPECT_EQ(raised.counts[262] + raised.counts[264], c.expected ? 1 : 0);
        if (c.expected) {
            EXPECT_EQ(raised.counts[c.expected], 1);
        }
        EXPECT_EQ(state->getUIOpenActions()->count(), 0u);
    }
}

TEST_F(GameSceneTest, TheTeardownClearsTheMapTheEffectLayerAndTheHudsParent) {
    GameScene* game = run(20220);
    ASSERT_NE(game, nullptr);
    RecordingHud* hud = RecordingHud::install();
    GameMap* map = game->getGameMap();
    // This reference keeps the player alive through the teardown, whatever the map and the
    // registry let go of.
    engine::RefPtr<OtherPlayer> other(OtherPlayer::createPlayer());
    map->addOtherPlayer(other.get(), Point(1, 1), 5);
    EffectLayer* effects = game->getEffectLayer();
    effects->addChild(engine::Node::create());
    DataManager::getInstance()->getDropData()->addObject(engine::Integer::create(1));
    FightManager* registry = FightManager::getInstance();
    registry->addOtherPlayer(other.get());
    // Gives the registry a monster to forget. Both the current list and the pool must be empty
    // afterwards, so it may not simply be moved from one to the other.
    registry->getMonster(NetMonsterData::create());
    ASSERT_NE(registry->getCurrentPlayer(), nullptr);
    EXPECT_TRUE(CustomAssetManager::sharedAssetManager()->isInGameScene());

    // Replacing the scene and stepping one frame is what destroys it. The checks that follow read
    // the map and the effect layer through plain pointers, which works because neither dies with
    // the scene.
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    frames.step(kStep);
    EXPECT_EQ(GameScene::getRunningGameScene(), nullptr);
    EXPECT_FALSE(CustomAssetManager::sharedAssetManager()->isInGameScene());
    EXPECT_EQ(registry->getCurrentPlayer(), nullptr) << "the registry forgets the own player";
    EXPECT_EQ(registry->getOtherPlayerSize(), 0);
    EXPECT_EQ(registry->getCurrentMonsters()->count(), 0u);
    EXPECT_EQ(registry->getMonsterPool()->count(), 0u);
    EXPECT_TRUE(capture.contains("GameScene::~GameScene() EXIT!"));
    EXPECT_EQ(map->getOtherPlayer(5), nullptr);
    EXPECT_EQ(map->getMyPlayer(), nullptr) << "the map was reset";
    EXPECT_EQ(map->getParent(), nullptr);
    EXPECT_EQ(effects->getParent(), nullptr);
    EXPECT_EQ(effects->getChildrenCount(), 0u);
    EXPECT_EQ(UIMain_0316::getInstance()->getParent(), nullptr);
    EXPECT_EQ(hud->closed, 1);
    EXPECT_EQ(DataManager::getInstance()->getDropData()->count(), 0u);

    // The map outlives the scene and no longer sends through it.
    WalkServer server;
    // The server was started only now, so the empty list concerns this one send and not the
    // traffic of the scene while it ran.
    map->testWalkSend(1, 1);
    EXPECT_TRUE(server.bodies(10000).empty());
}

TEST_F(GameSceneTest, TheMapsSendHookFramesTheMessageForTheServer) {
    WalkServer server;
    GameScene* game = run(20220);
    ASSERT_NE(game, nullptr);
    game->getGameMap()->testWalkSend(2, 3);
    // Column 2, row 3 of 20 is server row 16.
    EXPECT_EQ(server.bodies(10000), std::vector<std::string>{std::string("\x00\x02\x00\x10", 4)});
    EXPECT_TRUE(capture.contains("GameScene send data .....++++"));
}

TEST_F(GameSceneTest, TheOwnPlayersAttackHookSendsTheBuiltMessage) {
    WalkServer server;
    auto* attacking = engine::createNode<AttackingOwn>();
    // The player is registered before run(), so the scene attaches its attack hook to this object.
    FightManager::getInstance()->setPlayer(attacking);
    ASSERT_NE(run(20220), nullptr);
    // The first four bytes are the message id, 0x2710 = 10000, and the other four are the body.
    // The server files the message under the id, so only the last four bytes come back in the
    // check.
    const std::string message("\x00\x00\x27\x10\x00\x05\x00\x06", 8);
    // The buffer needs room for the header on top of the eight bytes written below.
    NetData* built = NetData::create(static_cast<int>(message.size()) + NetData::HEADER_SIZE);
    for (char byte : message)
        built->putChar(byte);
    attacking->fireAttackHook(built);
    EXPECT_EQ(server.bodies(10000), std::vector<std::string>{std::string("\x00\x05\x00\x06", 4)});
}

TEST_F(GameSceneTest, ARefusedEntryShowsItsTextAndLogsTheReason) {
    // The refusal carries only a text id, so the language table must have row 77 before the
    // handler runs.
    openDb("INSERT INTO t_language (id, f_key, f_text, f_value, f_color) VALUES (77, 'k', 'The map is full', "
           "0, 0);");
    GameScene* game = run(20220);
    ASSERT_NE(game, nullptr);
    UIMainLogic* hud = game->getUIMainLogic();
    ASSERT_NE(hud, nullptr);
    Packets::GCEntrySceneStatus refused;
    // Status 0 stands for a refused entry. Its two texts go different ways: the one found through
    // the text id appears on the screen, and the reason goes to the log.
    refused.m_nStatus = 0;
    refused.m_nTextID = 77;
    refused.m_nHasReason = 1;
    refused.m_strReason = "no room";
    EXPECT_EQ(Packets::GCEntrySceneStatusHandler::ExecuteHandler(&refused), 0);
    ASSERT_EQ(testsupport::screenMessages().size(), 1u);
    EXPECT_EQ(testsupport::screenMessages()[0]->m_strText, "The map is full");
    EXPECT_TRUE(capture.contains("Replace scene FailMsg : no room"));
    EXPECT_EQ(GameScene::getRunningGameScene(), game) << "the player stays in the scene";
}

TEST_F(GameSceneTest, AnOwnLevelUpRefreshesTheHudAndOpensTheGuideStepOfItsLevel) {
    GameScene* game = run(20220);
    ASSERT_NE(game, nullptr);
    RecordingHud* hud = RecordingHud::install();
    MyPlayer* own = game->getGameMap()->getMyPlayer();
    ASSERT_NE(own, nullptr);
    DataManager* state = DataManager::getInstance();
    struct Case {
        const char* name;
        bool guideOff;
        int level;
        int opened;
    };
    const Case cases[] = {
        {"level 30", false, 30, UIGuideLogic::kInstance2},
        {"level 50", false, 50, UIGuideLogic::kInstance3},
        {"another level", false, 31, UIGuideLogic::kNone},
        {"guide off", true, 30, UIGuideLogic::kNone},
    };
    int ups = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new guide starts with no system opened, so kNone in the last two cases is a real
        // result and not left over from level 50.
        UIGuideLogic::destroyInstance();
        state->guideOff = c.guideOff;
        // The level-up raises the own record to the case's level.
        state->getPlayerBaseAttribute()->m_nLevel = static_cast<int16_t>(c.level - 1);
        // The packet names only the player, and the handler works out the level: a record at 29
        // goes to 30. The id must be the own player's for the own record and the HUD to be
        // touched.
        Packets::GCPlayerUpdate up;
        up.m_nPlayerID = own->getID();
        engine::RecordingAudioBackend& sound = *engine::AudioEngine::getInstance()->recorder();
        // Cleared for each case, so the sound found below belongs to this level-up.
        sound.clearCalls();
        EXPECT_EQ(Packets::GCPlayerUpdateHandler::ExecuteHandler(&up), 0);
        ++ups;
        // The figure plays its level-up: the level-up sound at least, whatever the pool holds.
        bool levelUpSound = false;
        for (const engine::AudioCall& call : sound.calls())
            levelUpSound |= call.name == "playEffect" && call.file == "radio/sound/shengji.mp3";
        EXPECT_TRUE(levelUpSound);
        EXPECT_EQ(UIGuideLogic::getInstance()->getOpenedSystem(), c.opened);
        // The HUD double is shared by all cases and not reset, so its counters are compared with
        // the running number of level-ups. The last case shows that turning the guide off does not
        // stop the refresh.
        EXPECT_EQ(hud->attributeRefreshes, ups);
        EXPECT_EQ(hud->headRefreshes, ups);
    }
}

TEST_F(GameSceneTest, LeavingForTheLoginWaitsForTheCounterThenClosesTheConnection) {
    WalkServer server;
    GameScene* game = run(20220);
    ASSERT_NE(game, nullptr);
    RecordingHud* hud = RecordingHud::install();
    Raised raised({207});
    // Without a connection at the start, finding it closed at the end would prove nothing.
    ASSERT_TRUE(SocketClient::getInstance()->isConnected());
    game->replaceNext(nullptr);
    // The first step reaches 0.2 s and the second 0.4 s, one on each side of the 0.3 s wait.
    frames.step(0.2f);
    EXPECT_TRUE(raised.counts.empty()) << "0.3 s after the call";
    frames.step(0.2f);
    EXPECT_EQ(raised.counts[207], 1);
    EXPECT_FALSE(SocketClient::getInstance()->isConnected());
    // The new scene was only handed to the director so far; one more frame makes it the running
    // one.
    frames.step(kStep);
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(GameScene::getRunningGameScene(), nullptr);
    // The login layer is looked for as the first child, because the running scene is a plain
    // container around it.
    EXPECT_NE(dynamic_cast<LoginGameScene*>(running->getChildren()->objectAtIndex(0)), nullptr);
    EXPECT_EQ(hud->quickButtonResets, 1);
}

TEST_F(GameSceneTest, TheOpeningBattleOfferedOnTheFirstMapIsReportedFinishedAtOnce) {
    WalkServer server;
    DataManager* state = DataManager::getInstance();
    state->setIsAnalogyAnimation(true);
    ASSERT_NE(run(20219), nullptr);
    // The flag survives scene 20219, so the same offer is still there when 20218 is entered. That
    // second entry uses it up and sends the report.
    EXPECT_TRUE(state->getIsAnalogyAnimation()) << "only the first map offers it";
    EXPECT_TRUE(server.bodies(54003).empty());
    ASSERT_NE(run(20218), nullptr);
    EXPECT_FALSE(state->getIsAnalogyAnimation());
    EXPECT_EQ(server.bodies(54003), std::vector<std::string>{testsupport::GameServerPeer::int32(1)});
}

TEST_F(GameSceneTest, APlayerInViewDuringTheMapLoadAppearsASecondAfterTheSceneIsBuilt) {
    Packets::GCRoleIntoView view;
    view.m_nPlayerID = 61;
    view.m_nX = 5;
    view.m_nY = 5;
    ASSERT_EQ(GameScene::getRunningGameScene(), nullptr);
    // With no scene running the handler has no map to put the player on, so it keeps the data in
    // the cache for the scene to collect.
    EXPECT_EQ(Packets::GCRoleIntoViewHandler::ExecuteHandler(&view), 0);
    EXPECT_EQ(DataManager::getInstance()->getOtherDataCache()->count(), 1u);
    GameScene* game = run(20220);
    ASSERT_NE(game, nullptr);
    // 0.9 s is before the delayed pass over the cache and 1.1 s after it. The pass also empties
    // the cache, so a player is not added twice.
    frames.advance(0.9, kStep);
    EXPECT_EQ(FightManager::getInstance()->getOtherPlayer(61), nullptr);
    frames.advance(0.2, kStep);
    EXPECT_NE(FightManager::getInstance()->getOtherPlayer(61), nullptr);
    EXPECT_EQ(DataManager::getInstance()->getOtherDataCache()->count(), 0u);

    // With the scene up the player is queued for its frame loop, and the duel
    // guide hears of the newcomer.
    Raised raised({263});
    DataManager::getInstance()->setDuelGuide(true);
    view.m_nPlayerID = 62;
    EXPECT_EQ(Packets::GCRoleIntoViewHandler::ExecuteHandler(&view), 0);
    EXPECT_EQ(raised.counts[263], 1);
    // No frame is stepped after the handler, so the player is still waiting in the scene's queue.
    // The cache stays empty, which shows that this second way does not go through it.
    ASSERT_EQ(game->getPendingPlayers()->count(), 1u);
    EXPECT_EQ(DataManager::getInstance()->getOtherDataCache()->count(), 0u);
}
