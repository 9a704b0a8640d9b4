/*
 * Steps LoadingGameScene frame by frame from its queued sheets to the running GameScene. The scene
 * id picks the walk grid and the preload list; the sheets move the bar, then the data, map and
 * player stages follow, and the end stage hands over to the game scene. DataManager carries the
 * switches between test and loading: the wait for the server's answer, the high-end flag and the
 * mount flag. They are set before the loading is created, since it may use them up while starting.
 * The last test goes the whole way from the entry packet to a walking player.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "Packets/analogyanimation/GCAnalogyAnimation.h"
#include "Packets/scene/GCEntrySceneStatus.h"
#include "WorldFixture.h"
#include "common/Event/EventInterface.h"
#include "common/custom/CustomAudio.h"
#include "data/DataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/base/Value.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/Sprite.h"
#include "engine/io/FileUtils.h"
#include "manager/scene/Loading/LoadingGameScene.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/UIMain_0316.h"
#include "support/LayoutSource.h"

using engine::RefPtr;

class LoadingSceneTest : public WorldTest {
protected:
    // A loading scene for the id with a bar, on the running scene; the
    // package holds the scene's walk grid (a small one unless the test wrote its own).
    template <class Loading = LoadingGameScene> Loading* loading(int sceneId) {
        // The grid has to be in the package before the loading starts, and one the test wrote
        // earlier is left alone.
        const std::string grid = std::string("package/") + LoadingGameScene::mapFilesFor(sceneId).walkGrid;
        if (!std::filesystem::exists(temp.file(grid)))
            temp.write(grid, mapfixture::gridFile(kCell, open(4, 4)));
        Loading* scene = engine::createNode<Loading>();
        engine::Sprite* bar = engine::Sprite::create("art.png");
        scene->addChild(bar);
        // Hands the bar over under its layout name, as a layout file would, before initLoading
        // runs.
        scene->onAssignCCBMemberVariable(scene, "UILoginLoadingBar", bar);
        scene->initLoading(sceneId, engine::Point(3, 4));
        // The local variable hides the fixture's running scene, hence the this.
        this->scene->addChild(scene);
        return scene;
    }
    // Cuts the percentage to a whole number, so it can be compared with integer arithmetic.
    static int bar(LoadingGameScene* scene) {
        return static_cast<int>(scene->getProgressBar()->getPercentage());
    }
};

TEST_F(LoadingSceneTest, ScenesPickTheirWalkGridsAndPreloadLists) {
    EXPECT_STREQ(LoadingGameScene::mapFilesFor(20323).walkGrid, "xml/jingjichang.xml");
    EXPECT_STREQ(LoadingGameScene::mapFilesFor(99999).walkGrid, "xml/caixiashan.xml");
    EXPECT_STREQ(LoadingGameScene::mapFilesFor(99999).tileMap, "tmap/xinshoucun3_copy.tmx");
    const std::vector<std::string> common = {"images/ai/monster/778559_1.plist",
                                             "images/ai/monster/778564_1.plist"};
    EXPECT_EQ(LoadingGameScene::preloadSheets(20323), common);
    EXPECT_EQ(LoadingGameScene::preloadSheets(20322), common);
    const std::vector<std::string> first = LoadingGameScene::preloadSheets(20218);
    // Fourteen sheets of the scene's own plus the two common ones, 16 in all.
    ASSERT_EQ(first.size(), 14u + 2u);
    EXPECT_EQ(first[0], "images/npc/NPC_20218_1.plist");
    EXPECT_EQ(first[4], "images/ai/monster/72003_2.plist");
    EXPECT_EQ(LoadingGameScene::preloadSheets(20239)[1], "images/npc/NPC_20239_2.plist");
    EXPECT_EQ(LoadingGameScene::preloadSheets(20252).size(), 43u + 2u);
}

TEST_F(LoadingSceneTest, QueuedSheetsFillTheBarToFortyFivePercentOneAFrame) {
    LoadingGameScene* scene = loading(20224);
    ASSERT_NE(scene->getProgressBar(), nullptr);
    EXPECT_EQ(scene->getLoadingBar()->getParent(), nullptr) << "the bar's sprite moved into the timer";
    ASSERT_EQ(scene->getAssetsCount(), 20);
    std::vector<int> seen;
    for (int i = 0; i < 20; ++i) {
        frames.step(kStep);
        seen.push_back(bar(scene));
    }
    std::vector<int> expected;
    // The bar lags one sheet behind the frame: the first reading is 0, the second 1 x 45 / 20 = 2,
    // the twentieth 19 x 45 / 20 = 42. The full 45 is therefore not among these readings.
    for (int done = 0; done < 20; ++done)
        expected.push_back(done * 45 / 20);
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(scene->getStage(), LoadingGameScene::kStageData);
}

TEST_F(LoadingSceneTest, WithoutTheServersAnswerTheFirstEightSecondsShowNoProgress) {
    // 1 means the question is out and unanswered; an answer makes it 2, and the loading sets 3
    // once it has taken it.
    DataManager::getInstance()->setIsAnalogyAnimationNet(1);
    LoadingGameScene* scene = loading(20323);
    frames.advance(7.9, kStep);
    EXPECT_EQ(scene->getAsyncCallBackCount(), 0);
    // 7.9 + 0.2 = 8.1 seconds, just past the limit, so the loading goes on without an answer.
    frames.advance(0.2, kStep);
    EXPECT_GT(scene->getAsyncCallBackCount(), 0);
}

TEST_F(LoadingSceneTest, TheStagesBuildTheMapAndEndInTheGameScene) {
    temp.write("package/xml/jingjichang.xml", mapfixture::gridFile(kCell, open(20, 20)));
    DataManager::getInstance()->setIsHigh(false);
    LoadingGameScene* scene = loading(20323);
    // The game scene replaces the running scene that holds the loading; without this reference the
    // stage would be read from a freed object.
    RefPtr<LoadingGameScene> kept(scene);
    for (int i = 0; i < 200 && scene->getStage() != LoadingGameScene::kStagePlayers; ++i)
        frames.step(kStep);
    ASSERT_EQ(scene->getStage(), LoadingGameScene::kStagePlayers);
    EXPECT_EQ(GameMap::getInstance()->getContentSize(), engine::Size(300, 300));
    EXPECT_EQ(FightManager::getInstance()->getScene(), 20323);
    int playerFrames = 0;
    // Counts the frames spent in the players stage; the cap of 50 ends the loop if the stage never
    // changes.
    while (scene->getStage() == LoadingGameScene::kStagePlayers && playerFrames < 50) {
        frames.step(kStep);
        ++playerFrames;
    }
    EXPECT_EQ(playerFrames, 13) << "no player_b sheet on a device that is not high-end";
    frames.step(kStep);
    frames.step(kStep);
    EXPECT_NE(GameScene::getRunningGameScene(), nullptr);
}

namespace {

// A guide mount whose load never finishes.
class StuckMountLoading : public LoadingGameScene {
public:
    // Dropping the call keeps the base class from learning that a mount arrived, which leaves the
    // time limit as the only way out.
    void loadResCallBack(engine::Ref* object) override { (void)object; }
};

// Frames of stage 29 until the game scene takes over (at most 10 s).
template <class Loading> int endFrames(Loading* scene, testsupport::FrameStepper& frames, float step) {
    // Getting to the end stage is not counted, so the result measures the wait in that stage
    // alone.
    for (int i = 0; i < 2000 && scene->getStage() != LoadingGameScene::kStageEnd; ++i)
        frames.step(step);
    int count = 0;
    // A game scene that is already running would make this return 0, so a caller has to leave the
    // previous one first. When the cap is hit, the 600 fails the callers' upper bounds.
    while (!GameScene::getRunningGameScene() && count < 600) {
        frames.step(step);
        ++count;
    }
    return count;
}

} // namespace

TEST_F(LoadingSceneTest, TheEndWaitsAtMostTwoSecondsForTheSupremeVipMounts) {
    temp.write("package/xml/dadaoduxing.xml", mapfixture::gridFile(kCell, open(20, 20)));
    const std::string music = CustomAudio::shareCustomAudio()->getMusicWithSceneID(20322);
    temp.write("package/" + music, "music");
    DataManager* state = DataManager::getInstance();
    state->setIsHigh(false);
    // Must be set before the loading is created, which reads and clears it.
    state->setZhiZun(true);
    StuckMountLoading* stuck = loading<StuckMountLoading>(20322);
    RefPtr<LoadingGameScene> keptStuck(stuck);
    EXPECT_FALSE(state->getZhiZun()) << "the flag is used once";
    EXPECT_EQ(stuck->getMountLoadsExpected(), 2);
    const int waited = endFrames(stuck, frames, kStep);
    EXPECT_GE(waited, 120);
    EXPECT_LE(waited, 123) << "2 s of stage 29 and no more";
    EXPECT_NE(engine::AudioEngine::getInstance()->recorder()->musicFile().find(music), std::string::npos)
        << "the scene's music starts at the end";

    // A mount that arrives lets the loading end at once.
    engine::Director::getInstance()->replaceScene(this->scene.get());
    // Lets the replaced scene take over, so that the game scene of the first half no longer counts
    // as running.
    frames.step(kStep);
    state->setZhiZun(true);
    LoadingGameScene* quick = loading(20322);
    RefPtr<LoadingGameScene> keptQuick(quick);
    // The mount's sheet loads on the loader's thread, which a busy machine may hold up: frames that take no
    // time let its answer in without moving the loading's clock, so the timed frames below count only what
    // the loading waits itself.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Real time bounds this wait, because the frames of length 0 never add up to a limit of their
    // own.
    while (quick->getMountLoadsDone() < 2 && std::chrono::steady_clock::now() < limit) {
        frames.step(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(quick->getMountLoadsDone(), 2) << "the mount's load came back";
    // With both mounts in beforehand the end stage takes at most two frames, against the 120 or
    // more above.
    EXPECT_LE(endFrames(quick, frames, kStep), 2);
}

namespace {

// The second logo is a plain node on purpose: the test checks that the loading does not take it as
// a sprite.
const char kLoadingLayout[] = R"(
node LoadingGameScene
  size contentSize 1280 720
  node CCSprite root UILoginLoadingBar
  node CCSprite root LoadingGameSceneLogo01
  node CCNode root LoadingGameSceneLogo02
)";

// Counts the raises of one callback event.
class Raises : public engine::Ref {
public:
    explicit Raises(int id) {
        Events::EventInterface::PushCallbackEvent(id, this, static_cast<Events::EVENT_EXE>(&Raises::onEvent));
    }
    // The event table knows this object by its address, so it has to be taken out before the
    // object goes.
    ~Raises() override { Events::EventInterface::DelCallbackEventByObject(this); }
    int onEvent(Events::EventInfo&) {
        ++count;
        return 1;
    }
    int count = 0;
};

// The loading is a child of the running scene, not the scene itself. Returns null without a
// running scene, without children, or when none of them is a loading.
LoadingGameScene* runningLoading() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    engine::Array* children = running ? running->getChildren() : nullptr;
    for (std::size_t i = 0; children && i < children->count(); ++i)
        if (auto* loading = dynamic_cast<LoadingGameScene*>(children->objectAtIndex(i)))
            return loading;
    return nullptr;
}

} // namespace

// Follows one entry in order: the packet saves the configuration and asks the server, the loading
// waits, the answer frees it, the stages build the game scene, and the queued window opens again.
// Each step relies on the state the one before it left.
TEST_F(LoadingSceneTest, AnEntryIntoANewSceneRunsTheLoadingIntoAGameSceneWhereThePlayerWalks) {
    testsupport::writeLayoutSource(temp, std::string("package/") + LoadingGameScene::kLayout, kLoadingLayout);
    temp.write("package/xml/dadaoduxing.xml", mapfixture::gridFile(kCell, open(20, 20)));
    addFrame("effect_zidongzhandou.png");
    addFrame("effect_zidongxulu.png");
    picture("images/fabao_zhimang.png", 8, 8);
    WalkServer server;
    DataManager* state = DataManager::getInstance();
    state->setIsHigh(false);
    state->forceSceneReload = true;
    // A window asked for before the reload.
    state->getUIOpenActions()->addObject(engine::Integer::create(250));
    Raises leaving(221);
    Raises reopened(250);
    Packets::GCEntrySceneStatus entry;
    entry.m_nStatus = 1;
    entry.m_nSceneID = 20322;
    entry.m_nX = 3;
    entry.m_nY = 4;
    const std::string config = engine::FileUtils::getInstance().getWritablePath() + "res_config.plist";
    // A file left from an earlier run would satisfy the check below without the handler having
    // written anything.
    std::remove(config.c_str());
    Packets::GCEntrySceneStatusHandler::ExecuteHandler(&entry);
    EXPECT_TRUE(engine::FileUtils::getInstance().isFileExist(config)) << "the configuration is saved first";
    EXPECT_EQ(leaving.count, 1);
    EXPECT_FALSE(state->forceSceneReload);
    EXPECT_EQ(state->getIsAnalogyAnimationNet(), 1);
    EXPECT_EQ(server.bodies(54001), std::vector<std::string>{testsupport::GameServerPeer::int32(1)});

    // The handler only asks for the change of scene; the loading is looked up after a frame has
    // passed.
    frames.step(kStep);
    LoadingGameScene* loading = runningLoading();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getSceneId(), 20322);
    ASSERT_NE(loading->getProgressBar(), nullptr);
    EXPECT_NE(loading->getLogo1(), nullptr);
    EXPECT_EQ(loading->getLogo2(), nullptr) << "a member that is not a sprite stays empty";
    frames.advance(1.0, kStep);
    EXPECT_EQ(loading->getAsyncCallBackCount(), 0) << "waiting for the answer";

    // The answer: no opening battle; the loading goes on at once.
    Packets::GCAnalogyAnimation answer;
    answer.m_nPlay = 0;
    EXPECT_EQ(Packets::GCAnalogyAnimationHandler_54002::ExecuteHandler(&answer), 0);
    EXPECT_EQ(state->getIsAnalogyAnimationNet(), 2);
    frames.step(kStep);
    EXPECT_EQ(state->getIsAnalogyAnimationNet(), 3);
    EXPECT_FALSE(state->getIsAnalogyAnimation());
    // One second of the eight has gone by, so this first sheet is due to the answer and not to the
    // time limit.
    EXPECT_EQ(loading->getAsyncCallBackCount(), 1);

    // The stages run into the game scene, which reports itself loaded.
    GameScene* game = nullptr;
    for (int i = 0; i < 400 && !game; ++i) {
        frames.step(kStep);
        game = GameScene::getRunningGameScene();
    }
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getSceneId(), 20322);
    EXPECT_EQ(server.bodies(10021), std::vector<std::string>{""});
    // The window must not open in the frame the game scene appears; its event comes with a delay.
    EXPECT_EQ(reopened.count, 0);
    frames.advance(1.1, kStep);
    EXPECT_EQ(reopened.count, 1) << "a second after the build";
    // The request is used up, so the window is not opened a second time from the same queue.
    EXPECT_EQ(state->getUIOpenActions()->count(), 0u);

    ASSERT_NE(GameMap::getInstance()->getMyPlayer(), nullptr);
    // The grid is open everywhere, so nothing blocks the way to (8, 8) and the walk must start and
    // be reported to the server.
    EXPECT_EQ(GameMap::getInstance()->movePlayerTo(engine::Point(8, 8), true), GameMap::kWalkStarted);
    EXPECT_FALSE(server.walks().empty());
}
