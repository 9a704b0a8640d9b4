/*
 * Plays the scripted sequences inside a running GameScene and checks how they start, pause, go on
 * and end. A sequence runs named steps on timers; a checkpoint opens the dialogue, and event 433,
 * raised when its last page is confirmed, resumes the sequence. The end is reported to the server
 * as message 54003 with the kind. TestDialogue takes the place of the narration window, so
 * answer() can wait for a checkpoint and read it through. run() has to come first, because game,
 * held() and the map belong to the scene it builds.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Packets/Handler/GCAnalogyAnimationHandler_54002.h"
#include "Packets/analogyanimation/GCAnalogyAnimation.h"
#include "common/Event/EventInterface.h"
#include "data/DataManager.h"
#include "data/map/NetMonsterData.h"
#include "data/npc/NpcData.h"
#include "data/player/NetPlayerData.h"
#include "data/task/TaskEvent.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "game_fight/HudReset.h"
#include "game_map/WorldFixture.h"
#include "manager/effect/CBoneAnimatManager.h"
#include "manager/fight/FightManager.h"
#include "manager/scene/game/AnalogyAnimation.h"
#include "manager/scene/game/AnalogySteps.h"
#include "manager/scene/game/GameScene.h"
#include "manager/sprite/ai/GeneralMonster.h"
#include "manager/sprite/ai/NPC/NPC.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/Guide/GuideReviseLogic.h"
#include "manager/ui/Guide/UIGuideLogic.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UIMainAnalogyDialogue.h"
#include "manager/ui/UIMainHostTable.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "support/BoneAnimations.h"
#include "support/LayoutSource.h"
#include "support/RaisedEvents.h"

using engine::Point;
using testsupport::GameServerPeer;

namespace {

// The checkpoint dialogue as its window shows it: the pages of a checkpoint,
// then, after the last, hidden and callback event 433.
class TestDialogue : public UIBaseLayer, public UIMainAnalogyDialogue {
public:
    UI_LAYOUT_CREATOR(TestDialogue)
    TestDialogue() { s_current = this; }
    // Clears the pointer only if it still names this dialogue, so an old one destroyed late does
    // not wipe out its successor.
    ~TestDialogue() override {
        if (s_current == this)
            s_current = nullptr;
    }
    // Gives the number of pages of a checkpoint, or 0 for an id without a dialogue. For example 73
    // has three pages, 1002 has two, 3005 has one and 2009 has none.
    static int pagesOf(int id) {
        for (int two : {9, 71, 1000, 1002, 1005})
            if (id == two)
                return 2;
        if (id == 73)
            return 3;
        for (int one : {1, 2, 4, 6, 7, 10, 11, 12, 13, 14, 21, 23, 101, 1001, 1003, 1004})
            if (id == one)
                return 1;
        return (id >= 2000 && id <= 2008) || (id >= 3000 && id <= 3009) ? 1 : 0;
    }
    // An id without pages is ignored completely: it is not recorded and nothing waits. A sequence
    // that stops at such a checkpoint gets no 433 from here and needs another way on.
    void showAnalogyAnimation(int id) override {
        if (pagesOf(id) == 0)
            return;
        shown.push_back(id);
        m_nId = id;
        m_nPage = 1;
        setVisible(true);
    }
    void sotpConfirmBtn() override { ++stops; }
    // The confirm button.
    void confirm() {
        // With nothing showing, a confirm must not raise 433, or it would resume a sequence that
        // is not waiting for the dialogue.
        if (m_nId == 0)
            return;
        // Every page but the last only turns over. Checkpoint 1002 therefore needs two confirms,
        // and the second one raises the event.
        if (m_nPage < pagesOf(m_nId)) {
            ++m_nPage;
            return;
        }
        // The state is reset before the event goes out. The resumed sequence may show its next
        // checkpoint, or drop this dialogue, inside that call, so nothing may be written after it.
        setVisible(false);
        m_nId = 0;
        m_nPage = 0;
        Events::EventInterface::ExecuteCallbackEvent(433);
    }
    bool waiting() const { return m_nId != 0; }
    int showing() const { return m_nId; }

    // The dialogue made last, or null when it has gone. It is not owned, so tests read it afresh
    // through dialogue().
    static TestDialogue* s_current;
    // Each checkpoint shown since this dialogue was made, in order; a new dialogue starts with an
    // empty list.
    std::vector<int> shown;
    int stops = 0;

private:
    int m_nId = 0;
    int m_nPage = 0;
};
TestDialogue* TestDialogue::s_current = nullptr;
// Provides the TestDialogueLoader that SetUp registers under the narration window's name.
UI_LAYOUT_LOADER(TestDialogue, engine::LayerLoader)
UI_LAYOUT_CREATE(TestDialogue)

// Resumes a sequence the scene does not hold on each 433.
class Resumer : public engine::Ref {
public:
    // Listens from construction to destruction. It must not outlive the sequence, which it holds
    // by a plain pointer.
    explicit Resumer(AnalogyAnimation* sequence) : m_pSequence(sequence) {
        Events::EventInterface::PushCallbackEvent(433, this,
                                                  static_cast<Events::EVENT_EXE>(&Resumer::onEvent));
    }
    ~Resumer() override { Events::EventInterface::DelCallbackEventByObject(this); }
    int onEvent(Events::EventInfo&) {
        m_pSequence->reSartAnalogyAnimation();
        return 1;
    }

private:
    AnalogyAnimation* m_pSequence;
};

// The bodies expected for message 54003 when a sequence has ended once. Comparing the whole list
// also catches an end reported twice.
std::vector<std::string> ended(int kind) {
    return {GameServerPeer::int32(kind)};
}

} // namespace

class SequenceTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        resetHudState();
        addFrame("effect_zidongzhandou.png");
        addFrame("effect_zidongxulu.png");
        addFrame("UI_n_xiaozhushou0.png");
        picture("images/fabao_zhimang.png", 8, 8);
        picture(GameScene::kSkipButtonPicture, 40, 20);
        // The test's dialogue stands in for the game's narration window.
        CCBLoader::GetMe()->getNodeLoaderLibrary()->unregisterNodeLoader("UIFunctionAnimtion");
        // The old loader is taken out first, then the test's own goes in under the same name, so
        // the layout written below creates a TestDialogue.
        CCBLoader::GetMe()->getNodeLoaderLibrary()->registerNodeLoader("UIFunctionAnimtion",
                                                                       TestDialogueLoader::loader());
        // The hosted window table has to accept the new class as well, and a failure here stops
        // the set-up.
        ASSERT_TRUE(hostedWindowTable().attach("UIFunctionAnimtion", isKindOf<TestDialogue>));
        // The root node carries the name registered above, which is how the layout leads to the
        // test's loader.
        testsupport::writeLayoutSource(temp, "package/20130603/Files/NPCFunction/UIFunctionAnimtion.ccbi",
                                       "node UIFunctionAnimtion\n  size contentSize 300 200\n");
        // The player record is put in place before a scene is built.
        DataManager::getInstance()->m_pNetPlayerData.hold(NetPlayerData::create());
    }
    void TearDown() override {
        // The scene goes first, with a frame to carry out the change, so its sequence and figures
        // are gone before the shared objects below are destroyed.
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        frames.step(kStep);
        UIGuideLogic::destroyInstance();
        resetHudState();
        CBoneAnimatManager::dispose();
        WorldTest::TearDown();
    }

    // Builds the map, enters the scene and waits one frame, since the director changes scenes on
    // the next frame. It may be called again in the same test to build another scene.
    GameScene* run(int sceneId = 20219) {
        world(open(20, 20));
        engine::Director::getInstance()->replaceScene(GameScene::scene(sceneId, Point(3, 4)));
        frames.step(kStep);
        game = GameScene::getRunningGameScene();
        // The HUD answers its events once set up after login.
        if (!m_bHudEvents && game && game->getUIMainLogic()) {
            // Done once per test, even when run() is called twice, so the HUD's listeners are not
            // registered a second time.
            game->getUIMainLogic()->registerEvent();
            m_bHudEvents = true;
        }
        return game;
    }
    // Puts the NPC on the current map, so it is called after run().
    NPC* addNpc(int id, const Point& cell) {
        NpcItem* item = NpcItem::createNPCItem();
        item->m_nNpcID = id;
        item->m_pos = cell;
        NPC* npc = NPC::createNPC(item);
        GameMap::getInstance()->addNPC(npc);
        return npc;
    }
    // The sequence held by the scene, or null. A sequence made directly with
    // createAnalogyAnimation() is not found here.
    AnalogyAnimation* held() const { return static_cast<AnalogyAnimation*>(game->getHeldAnalogyAnimation()); }
    static TestDialogue* dialogue() { return TestDialogue::s_current; }
    void wait(double seconds) { frames.advance(seconds, kStep); }
    // Waits (at most the seconds) for a checkpoint's dialogue, then reads it to its end.
    bool answer(int checkpoint, double seconds = 15) {
        // Steps frame by frame and asks for the dialogue anew each time, because it may not exist
        // yet or may be replaced while waiting.
        for (double t = 0; t < seconds && !(dialogue() && dialogue()->showing() == checkpoint); t += kStep)
            frames.step(kStep);
        if (!dialogue() || dialogue()->showing() != checkpoint)
            return false;
        // The last confirm raises 433, and the sequence may then move on or drop the dialogue at
        // once. The pointer and the id are therefore read again on each pass.
        while (dialogue() && dialogue()->showing() == checkpoint)
            dialogue()->confirm();
        return true;
    }
    // A failed assertion leaves only this helper; the calling test goes on with its next line.
    void answerAll(std::initializer_list<int> checkpoints) {
        for (int id : checkpoints)
            ASSERT_TRUE(answer(id)) << "checkpoint " << id;
    }
    // The sequence ended: the HUD back, walks allowed, nothing left.
    void expectEnded(const engine::RefPtr<AnalogyAnimation>& sequence) {
        DataManager* state = DataManager::getInstance();
        EXPECT_FALSE(state->getAnalogyAnimation());
        EXPECT_EQ(state->getAnalogyAnimationType(), 0);
        EXPECT_TRUE(game->getUIMain()->isVisible());
        EXPECT_EQ(game->getHeldAnalogyAnimation(), nullptr);
        GameMap* map = GameMap::getInstance();
        // From inside the map (kind 2 walks its player off the small test map).
        map->getMyPlayer()->setPosition(Point(200, 200));
        EXPECT_NE(map->movePlayerTo(Point(5, 4), false), GameMap::kWalkRefused) << "walks are accepted";
        // Goes through the whole table of guide steps, so a step left over from another branch is
        // noticed too.
        for (const AnalogyStep& row : guideAnalogySteps())
            EXPECT_FALSE(sequence->isStepPending(row.name)) << row.name;
    }

    GameScene* game = nullptr;
    bool m_bHudEvents = false;
};

TEST_F(SequenceTest, KindsOneAndTwoAreReportedEndedAndChangeNothing) {
    for (int kind : {1, 2}) {
        // A new server for each kind, so the bodies compared below belong to this round alone.
        WalkServer server;
        run();
        // The call succeeds, yet no sequence is held afterwards: the end is reported straight away
        // and the HUD stays.
        EXPECT_TRUE(game->initAnalogyAnimation(kind));
        EXPECT_EQ(server.bodies(54003), ended(kind));
        EXPECT_FALSE(DataManager::getInstance()->getAnalogyAnimation());
        EXPECT_EQ(DataManager::getInstance()->getAnalogyAnimationType(), 0);
        EXPECT_TRUE(game->getUIMain()->isVisible());
        EXPECT_EQ(game->getHeldAnalogyAnimation(), nullptr);
    }
}

TEST_F(SequenceTest, KindFourHidesTheHudShowsThePlayerAndPausesAtItsFirstCheckpoint) {
    run();
    Player* own = FightManager::getInstance()->getCurrentPlayer();
    ASSERT_NE(own, nullptr);
    Events::EventInterface::ExecuteCallbackEvent(413);
    ASSERT_NE(held(), nullptr) << "the HUD's event starts kind 4";
    EXPECT_EQ(held()->getKind(), 4);
    EXPECT_EQ(DataManager::getInstance()->getAnalogyAnimationType(), 4);
    EXPECT_TRUE(DataManager::getInstance()->getAnalogyAnimation());
    EXPECT_FALSE(game->getUIMain()->isVisible());
    EXPECT_TRUE(own->isVisible()) << "the first step shows the own player again";
    // The checks at 1.45 s and 1.55 s enclose the first checkpoint, so one that comes clearly
    // early or late fails.
    wait(1.45);
    EXPECT_EQ(dialogue(), nullptr);
    wait(0.1);
    ASSERT_NE(dialogue(), nullptr);
    EXPECT_EQ(dialogue()->shown, std::vector<int>{3000});
    EXPECT_EQ(held()->getCheckpointId(), 3000);
}

TEST_F(SequenceTest, OneSequenceAtATimeAndARestartWithoutOneDoesNothing) {
    run();
    // Neither the event nor the direct restart below may open anything while the scene holds no
    // sequence.
    Events::EventInterface::ExecuteCallbackEvent(433);
    EXPECT_EQ(dialogue(), nullptr);
    game->reSartAnalogyAnimation();
    game->initAnalogyAnimation(4);
    AnalogyAnimation* first = held();
    ASSERT_NE(first, nullptr);
    game->initAnalogyAnimation(3);
    EXPECT_EQ(held(), first) << "the running sequence goes on";
    EXPECT_EQ(first->getKind(), 4);
    // From here the stored type is 3 while the running sequence is of kind 4, so the type alone
    // does not tell what is playing.
    EXPECT_EQ(DataManager::getInstance()->getAnalogyAnimationType(), 3) << "the flags take the new kind";
}

TEST_F(SequenceTest, AStepScheduledAgainKeepsTheTimeItHasRun) {
    run();
    // With kind 0 the test schedules the steps itself, and the scene does not hold the sequence.
    engine::RefPtr<AnalogyAnimation> sequence(AnalogyAnimation::createAnalogyAnimation(game, 0));
    // Two schedules at one moment: once, at the later delay.
    sequence->scheduleStep("setStep_g3_1", 0.5f);
    sequence->scheduleStep("setStep_g3_1", 1.0f);
    // 0.9 s lies between the two delays: the step would have run by now if the first delay of 0.5
    // s still counted.
    wait(0.9);
    EXPECT_EQ(dialogue(), nullptr);
    wait(0.2);
    ASSERT_NE(dialogue(), nullptr);
    EXPECT_EQ(dialogue()->shown, std::vector<int>{3000});
    EXPECT_FALSE(sequence->isStepPending("setStep_g3_1")) << "a one-shot step unschedules itself";
    // A new delay shorter than the time already waited: once, at the next tick.
    sequence->scheduleStep("setStep_g3_2", 3.0f);
    wait(2.0);
    // Two seconds have already run, more than the new delay of 1 s, so the step is due on the next
    // frame and does not wait another second.
    sequence->scheduleStep("setStep_g3_2", 1.0f);
    frames.step(kStep);
    EXPECT_EQ(dialogue()->shown, (std::vector<int>{3000, 3001}));
    // Runs well past the first delay of 3 s, so a second timer left behind for the same step would
    // show up as another 3001.
    wait(3.0);
    EXPECT_EQ(dialogue()->shown, (std::vector<int>{3000, 3001}));
}

TEST_F(SequenceTest, KindFourCountsTwentySpiritsAndLeavesTheFairyAndOpensTheAssistant) {
    WalkServer server;
    run();
    // The spirits need this NPC; without it the sequence ends where they should fly, as a later
    // test shows.
    NPC* source = addNpc(g_aa_npc_id4, Point(10, 10));
    Raised raised({412});
    game->initAnalogyAnimation(4);
    engine::RefPtr<AnalogyAnimation> sequence(held());
    answerAll({3000, 3001, 3002});
    GameMap* map = GameMap::getInstance();
    // Counts the requests for effect 50011 on the map so far; a rise between two frames marks a
    // new effect.
    auto spiritEffects = [map] {
        int count = 0;
        for (const auto& request : map->getAnalogyRequests())
            count += request.first == 50011 ? 1 : 0;
        return count;
    };
    // The counter is reset by each wave before any flight lands.
    std::vector<int> effectsAt;
    // Runs until checkpoint 3003, with 5 s as the upper limit so that a stuck sequence fails and
    // does not hang.
    for (double t = 0; t < 5.0 && dialogue()->showing() != 3003; t += kStep) {
        const int before = spiritEffects();
        frames.step(kStep);
        if (t < 1.6) {
            EXPECT_EQ(sequence->getCounter(), 0) << "at " << t;
        }
        // The little fairy comes with the eighteenth spirit, so up to 15 she must not be on the
        // map.
        if (sequence->getCounter() <= 15) {
            EXPECT_EQ(map->getNPC(g_aa_npc_id41), nullptr);
        }
        if (spiritEffects() > before)
            effectsAt.push_back(sequence->getCounter());
    }
    EXPECT_EQ(sequence->getCounter(), 20);
    // The effect plays on each fifth spirit, and the counter is read right after the frame that
    // asked for it.
    EXPECT_EQ(effectsAt, (std::vector<int>{5, 10, 15, 20}));
    NPC* fairy = map->getNPC(g_aa_npc_id41);
    ASSERT_NE(fairy, nullptr);
    // The fairy appears beside the source NPC, 55 to the right and 50 below.
    EXPECT_EQ(fairy->getPosition(), source->getPosition() + Point(55, -50));

    answerAll({3003, 3004, 3005, 3006, 3007, 3008, 3009});
    // The map is searched in two ways under the same number: the child tag must find nothing any
    // more, while the NPC lookup still finds the fairy.
    EXPECT_EQ(map->getChildByTag(g_aa_npc_id41), nullptr) << "the assistant icon left the map";
    EXPECT_EQ(map->getNPC(g_aa_npc_id41), fairy) << "the faded fairy stays";
    ASSERT_NE(fairy->getAction(), nullptr);
    // She has only faded, so she remains on the map with an opacity of 0.
    EXPECT_EQ(fairy->getAction()->getOpacity(), 0);
    EXPECT_EQ(raised.counts[412], 1);
    EXPECT_TRUE(DataManager::getInstance()->task152Done);
    EXPECT_EQ(server.bodies(54003), ended(4));
    expectEnded(sequence);
}

TEST_F(SequenceTest, TheLittleFairyComesOutAtTheEighteenthSpirit) {
    run();
    addNpc(g_aa_npc_id4, Point(10, 10));
    engine::RefPtr<AnalogyAnimation> sequence(AnalogyAnimation::createAnalogyAnimation(game, 0));
    // Starting from 16, the first arrival makes 17 and brings no fairy, and the second makes 18
    // and does.
    sequence->setCounter(16);
    sequence->runStep("setStep_g3_4_1_arrival");
    EXPECT_EQ(GameMap::getInstance()->getNPC(g_aa_npc_id41), nullptr);
    sequence->runStep("setStep_g3_4_1_arrival");
    EXPECT_NE(GameMap::getInstance()->getNPC(g_aa_npc_id41), nullptr);
}

TEST_F(SequenceTest, KindFourWithoutItsNpcEndsWhenTheSpiritsShouldFly) {
    WalkServer server;
    run();
    Raised raised({412});
    game->initAnalogyAnimation(4);
    engine::RefPtr<AnalogyAnimation> sequence(held());
    answerAll({3000, 3001, 3002});
    // No frame runs after the last confirm, so the end, its event and its report all happen inside
    // that call.
    EXPECT_EQ(raised.counts[412], 1);
    EXPECT_EQ(server.bodies(54003), ended(4));
    expectEnded(sequence);
}

TEST_F(SequenceTest, KindTwoSitsItsNpcAndEndsAfterItsDialogues) {
    WalkServer server;
    run();
    NPC* sitter = addNpc(AnalogyAnimation::kKind2NpcId, Point(8, 8));
    // This sets the flags only. The sequence is made by hand, because initAnalogyAnimation()
    // reports kind 2 as ended at once.
    game->setAnalogyAnimation(true, 2);
    engine::RefPtr<AnalogyAnimation> sequence(AnalogyAnimation::createAnalogyAnimation(game, 2));
    // The scene plays no kind 2 of its own, so the dialogue's event reaches it here.
    Resumer resumer(sequence.get());
    // The NPC may have no task effect at all or a hidden one; both pass.
    EXPECT_FALSE(sitter->getTaskEffect() && sitter->getTaskEffect()->isVisible());
    engine::RecordingAudioBackend* audio = engine::AudioEngine::getInstance()->recorder();
    ASSERT_NE(audio, nullptr);
    // Searches the recorded effects afresh on each call and accepts the sword sound only if it was
    // started as a loop.
    auto loopingSword = [audio] {
        for (const auto& effect : audio->effects())
            if (effect.second.file.find("jianmolishifa") != std::string::npos && effect.second.loop)
                return true;
        return false;
    };
    answerAll({1000, 1001});
    EXPECT_TRUE(loopingSword()) << "sound 15 loops while the NPC sits";
    answerAll({1002});
    EXPECT_FALSE(loopingSword()) << "and stops with the next segment";
    answerAll({1003, 1004, 1005});
    EXPECT_EQ(dialogue(), nullptr) << "the HUD dropped its dialogue";
    EXPECT_EQ(server.bodies(54003), ended(2));
    expectEnded(sequence);
}

TEST_F(SequenceTest, KindTwoKeepsItsEffectsByIdUntilItsStepsRemoveThem) {
    // Each of the four effects gets a database row and a layout file, so the map can really create
    // its node.
    std::string rows;
    for (int id : {50024, 50025, 50026, 50028}) {
        testsupport::BoneRow bone;
        bone.id = id;
        bone.file = std::to_string(id) + ".ccbi";
        rows += testsupport::boneRowSql(bone);
        testsupport::writeBoneLayout(temp, "bones/" + bone.file, std::to_string(id), 1, false);
    }
    // The rows have to be in the database before the scene runs and asks for the effects.
    openDb(rows);
    run();
    addNpc(AnalogyAnimation::kKind2NpcId, Point(8, 8));
    engine::RefPtr<AnalogyAnimation> sequence(AnalogyAnimation::createAnalogyAnimation(game, 0));
    GameMap* map = GameMap::getInstance();
    sequence->runStep("setStep_g1_1");
    // Held by a counted pointer, because the node is looked at again after the map has dropped it.
    engine::RefPtr<engine::Node> first(map->getAnalogyID(50026));
    ASSERT_NE(first, nullptr);
    // The steps are run directly and not through their timers. After this one 50026 is gone and
    // 50024 is there; after the next, 50024 is gone while 50025 and 50028 are there.
    sequence->runStep("setStep_g1_4");
    EXPECT_EQ(map->getAnalogyID(50026), nullptr);
    EXPECT_EQ(first->getParent(), nullptr) << "the removed effect left the map";
    engine::RefPtr<engine::Node> rising(map->getAnalogyID(50024));
    ASSERT_NE(rising, nullptr);
    sequence->runStep("setStep_g1_5");
    EXPECT_EQ(map->getAnalogyID(50024), nullptr);
    EXPECT_EQ(rising->getParent(), nullptr);
    EXPECT_NE(map->getAnalogyID(50025), nullptr);
    EXPECT_NE(map->getAnalogyID(50028), nullptr);
    // Stops whatever steps are still scheduled, since the test plays only part of the sequence.
    sequence->unscheduleAllSteps();
}

TEST_F(SequenceTest, KindThreeLeavesTheGuideCheckpointOnlyThroughTheGuideAndStartsTheCountDown) {
    WalkServer server;
    // The task-911 overlay the guide step puts on the HUD, loaded by a fresh guide.
    testsupport::writeLayoutSource(temp, "package/20130603/Files/Guide/UIGuideTask911.ccbi",
                                   "node CCLayer\n  size contentSize 300 200\n");
    // The guide is made anew so that it loads the layout written above.
    UIGuideLogic::destroyInstance();
    run();
    game->initAnalogyAnimation(3);
    engine::RefPtr<AnalogyAnimation> sequence(held());
    EXPECT_NE(FightManager::getInstance()->getCurrentMonster(-30), nullptr);
    // The checkpoints do not play in the order of their numbers: 2007 and 2008 come between 2002
    // and 2003.
    answerAll({2000, 2001, 2002, 2007, 2008, 2003, 2004, 2005, 2006});
    EXPECT_EQ(sequence->getCheckpointId(), 2009);
    EXPECT_TRUE(game->getUIMain()->isVisible()) << "the guide step shows the HUD";
    // The event queue is run once before the overlay is looked for.
    Events::EventInterface::Tick(0);
    engine::Node* overlay = UIGuideLogic::getInstance()->getReviseLogic()->getGrayGuide(911);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getParent(), game->getUIMain()) << "the guide step shows its overlay";
    EXPECT_TRUE(DataManager::getInstance()->guideCoverShown);
    EXPECT_FALSE(dialogue() && dialogue()->waiting()) << "no dialogue page, so no 433 resumes it";
    // Three seconds pass to show that no timer carries the sequence past this checkpoint.
    wait(3.0);
    EXPECT_EQ(sequence->getCheckpointId(), 2009);
    EXPECT_TRUE(DataManager::getInstance()->getAnalogyAnimation());

    // Using the guide for task 911 is what leads on: the HUD is hidden again and the ending
    // begins.
    UIGuideLogic::getInstance()->useTask911();
    EXPECT_FALSE(game->getUIMain()->isVisible());
    EXPECT_EQ(overlay->getParent(), nullptr) << "the ending takes the overlay off";
    EXPECT_FALSE(DataManager::getInstance()->guideCoverShown);
    wait(3.0);
    EXPECT_EQ(server.bodies(54003), ended(3));
    expectEnded(sequence);
    EXPECT_EQ(FightManager::getInstance()->getCurrentMonster(-30), nullptr);
    // The count-down still has to run after the end of the sequence, so its message is looked for
    // 3.1 s later and must have been sent once.
    wait(3.1);
    EXPECT_EQ(server.bodies(10737).size(), 1u) << "the dungeon count-down ran";
}

TEST_F(SequenceTest, KindThreeGoesOnAtOnceWhenTheGuideIsFinished) {
    WalkServer server;
    run();
    // Set before the sequence starts. With the guide off, the same nine checkpoints lead straight
    // to the ending, without an overlay or a call to useTask911().
    DataManager::getInstance()->guideOff = true;
    game->initAnalogyAnimation(3);
    engine::RefPtr<AnalogyAnimation> sequence(held());
    answerAll({2000, 2001, 2002, 2007, 2008, 2003, 2004, 2005, 2006});
    EXPECT_FALSE(DataManager::getInstance()->guideCoverShown) << "no guide step starts";
    wait(3.0);
    EXPECT_EQ(server.bodies(54003), ended(3));
    expectEnded(sequence);
}

TEST_F(SequenceTest, AnOfferedBattleWaitsForABuildOfItsScene) {
    WalkServer server;
    Packets::GCAnalogyAnimation answer;
    answer.m_nPlay = 1;
    // The offer comes before any scene exists, so it has to be remembered until a scene is built.
    Packets::GCAnalogyAnimationHandler_54002::ExecuteHandler(&answer);
    run(20219);
    // Scene 20219 is not the battle's scene, so the offer stays open and nothing is reported.
    // Building 20218 uses it up.
    EXPECT_TRUE(DataManager::getInstance()->getIsAnalogyAnimation());
    EXPECT_TRUE(server.bodies(54003).empty());
    run(20218);
    EXPECT_FALSE(DataManager::getInstance()->getIsAnalogyAnimation());
    EXPECT_EQ(server.bodies(54003), ended(1)) << "the opening battle is reported ended";
}

TEST_F(SequenceTest, SkippingTheBattleStopsEveryStepAndRemovesItsFigures) {
    run();
    // Turning kind 1 on puts up the skip button and sets the flags; the sequence itself is made
    // further down.
    game->setAnalogyAnimation(true, 1);
    engine::Node* button = game->getSkipButton();
    ASSERT_NE(button, nullptr);
    const engine::Size content = game->getContentSize();
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // The visible area lies in the middle of the content, and the button sits 40 in from its right
    // edge and 80 down from its top. With content 1400 wide and 1280 visible, x would be 1400 - 60
    // - 40 = 1300.
    EXPECT_EQ(button->getPosition(), Point(content.width - (content.width - visible.width) / 2 - 40,
                                           content.height - (content.height - visible.height) / 2 - 80));
    EXPECT_EQ(DataManager::getInstance()->getAnalogyAnimationType(), 1);

    engine::RefPtr<AnalogyAnimation> sequence(AnalogyAnimation::createAnalogyAnimation(game, 1));
    // A figure put in by hand, so that the skip has one to remove.
    NetMonsterData* record = NetMonsterData::create();
    record->m_nMonsterID = -12;
    record->m_nModelID = g_aa_monster_id;
    game->monsterIntoScene(record);
    ASSERT_NE(FightManager::getInstance()->getCurrentMonster(-12), nullptr);
    // A step from another kind's script, to show that the skip stops all pending steps and not
    // just those of the battle.
    sequence->scheduleStep("setStep_g3_1", 0.5f);
    game->getUIMainLogic()->showAnalogyAnimation(1);
    ASSERT_NE(dialogue(), nullptr);
    sequence->skip();
    EXPECT_EQ(dialogue()->stops, 1) << "the dialogue's own timer stops";
    EXPECT_FALSE(sequence->isStepPending("setStep_g3_1"));
    EXPECT_EQ(FightManager::getInstance()->getCurrentMonster(-12), nullptr);
    // The skip itself opens no further checkpoint; the list still holds the one shown before it.
    EXPECT_EQ(dialogue()->shown, std::vector<int>{1});
    // The battle's end (0.3 s after the skip) drops the dialogue before any other checkpoint.
    wait(1.0);
    EXPECT_EQ(dialogue(), nullptr);

    // Turning the kind off removes the button and sets the stored type back to 0.
    game->setAnalogyAnimation(false, 1);
    EXPECT_EQ(game->getSkipButton(), nullptr);
    EXPECT_EQ(DataManager::getInstance()->getAnalogyAnimationType(), 0);
}

TEST_F(SequenceTest, TheTwoHandInsAskForTheirSequences) {
    // One hand-in: its success flag and task, the kinds expected in message 54001, and the event
    // expected, or 0 for none. Task 905 has no sequence, and a failed hand-in of 904 asks for
    // nothing.
    struct Case {
        int success;
        int task;
        std::vector<std::string> asked;
        int event;
    };
    const Case cases[] = {
        {1, 904, {GameServerPeer::int32(4)}, 413},
        {1, 951, {GameServerPeer::int32(2)}, 414},
        {1, 905, {}, 0},
        {0, 904, {}, 0},
    };
    for (const Case& c : cases) {
        WalkServer server;
        // Registered and destroyed again in each round, so a hand-in is not answered by the
        // listener of an earlier case.
        TaskEvent::getInstance()->registerEvent();
        Raised raised({413, 414});
        Events::EVENTPARAM handIn;
        handIn.nParam1[0] = c.success;
        handIn.nParam1[1] = c.task;
        Events::EventInterface::ExecuteCallbackEvent(162, &handIn);
        EXPECT_EQ(server.bodies(54001), c.asked) << "task " << c.task;
        // The sum makes sure that no second event comes along; the check below then tells which of
        // the two it was.
        EXPECT_EQ(raised.counts[413] + raised.counts[414], c.event ? 1 : 0);
        if (c.event) {
            EXPECT_EQ(raised.counts[c.event], 1);
        }
        TaskEvent::destroyInstance();
    }
}

TEST_F(SequenceTest, ASceneThatGoesStopsItsSequenceWithSpiritsInTheAir) {
    run();
    addNpc(g_aa_npc_id4, Point(10, 10));
    game->initAnalogyAnimation(4);
    engine::RefPtr<AnalogyAnimation> sequence(held());
    answerAll({3000, 3001, 3002});
    // At 0.6 s the spirits are on their way but none has landed, so the counter is still 0 when
    // the scene goes.
    wait(0.6);
    EXPECT_TRUE(sequence->isStepPending("setStep_g3_4_3"));
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    frames.step(kStep);
    // The scene is gone, so the fixture's plain pointer to it is cleared.
    game = nullptr;
    EXPECT_FALSE(sequence->isStepPending("setStep_g3_4_3"));
    // Long enough for the spirits to have landed if the scene had stayed, so a counter of 0 means
    // that their arrivals were dropped too.
    wait(4.0);
    EXPECT_EQ(sequence->getCounter(), 0) << "landing spirits count no more";
}

TEST_F(SequenceTest, ABossStateActionReachesTheBossOfItsModel) {
    run();
    // Each monster gets one number as both its id and its model, so the -20, -21 and -24 used in
    // the actions below name these same figures.
    for (int id : {GeneralMonster::kGueiwangModel, GeneralMonster::kXianziModel, -24}) {
        NetMonsterData* record = NetMonsterData::create();
        record->m_nMonsterID = id;
        record->m_nModelID = id;
        game->monsterIntoScene(record);
    }
    engine::RefPtr<AnalogyAnimation> sequence(AnalogyAnimation::createAnalogyAnimation(game, 0));
    FightManager* fight = FightManager::getInstance();
    ASSERT_NE(fight->getCurrentMonster(-24), nullptr);
    sequence->perform(analogy::bossState(analogy::monster(-20), GeneralMonster::GUEIWANG_FLOAT));
    sequence->perform(analogy::bossState(analogy::monster(-21), GeneralMonster::XIANZI_FLY));
    // The last argument asks for mirroring, which is checked on the beast's sprite at the end.
    sequence->perform(analogy::bossState(analogy::monster(-24), GeneralMonster::XIONGSHOU_ATTACK_3, true));
    EXPECT_EQ(fight->getCurrentMonster(-20)->getState(), GeneralMonster::GUEIWANG_FLOAT);
    EXPECT_EQ(fight->getCurrentMonster(-21)->getState(), GeneralMonster::XIANZI_FLY);
    EXPECT_EQ(fight->getCurrentMonster(-24)->getState(), GeneralMonster::XIONGSHOU_ATTACK_3);
    EXPECT_TRUE(fight->getCurrentMonster(-24)->getAction()->isFlipX());
}

TEST_F(SequenceTest, AStateStepPutsItsFigureIntoThatState) {
    run();
    NetMonsterData* record = NetMonsterData::create();
    record->m_nMonsterID = -30;
    record->m_nModelID = 1001;
    game->monsterIntoScene(record);
    FightManager* fight = FightManager::getInstance();
    ASSERT_NE(fight->getCurrentMonster(-30), nullptr);
    engine::RefPtr<AnalogyAnimation> sequence(AnalogyAnimation::createAnalogyAnimation(game, 0));
    // Walk comes twice, the second time after the attack, so leaving an attack for another state
    // is covered as well.
    const struct {
        AnalogyOp op;
        int state;
    } steps[] = {
        {AnalogyOp::Walk, SPRITE_STATE_WALK},
        {AnalogyOp::Stand, SPRITE_STATE_STAND},
        {AnalogyOp::Attack, SPRITE_STATE_ATTACK},
        {AnalogyOp::Walk, SPRITE_STATE_WALK},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.state);
        // The state is read straight after the action, with no frame in between, so it has to take
        // effect within the call.
        sequence->perform(analogy::act(step.op, analogy::monster(-30)));
        EXPECT_EQ(fight->getCurrentMonster(-30)->getState(), step.state);
    }
}
