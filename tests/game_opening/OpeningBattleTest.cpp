// The opening battle played on a game scene over a fixture map, with a
// manual clock and a dialogue that reads each checkpoint when asked.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/DataManager.h"
#include "data/player/NetPlayerData.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Director.h"
#include "game_fight/HudReset.h"
#include "game_fight/RecordingSprites.h"
#include "game_map/WorldFixture.h"
#include "manager/effect/CBoneAnimatManager.h"
#include "manager/fight/FightManager.h"
#include "manager/map/GameCamera.h"
#include "manager/scene/game/AnalogyAnimation.h"
#include "manager/scene/game/AnalogySteps.h"
#include "manager/scene/game/GameScene.h"
#include "manager/scene/game/OpeningBattleCast.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UIMainAnalogyDialogue.h"
#include "manager/ui/UIMainHostTable.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "support/BoneAnimations.h"
#include "support/LayoutSource.h"

using engine::Point;
using engine::RefPtr;

namespace {

// The checkpoint dialogue: one page per checkpoint, read when the test says.
// The game scene does not hold an opening battle (it reports one ended at
// once), so a read checkpoint resumes the battle the test started.
class BattleDialogue : public UIBaseLayer, public UIMainAnalogyDialogue {
public:
    UI_LAYOUT_CREATOR(BattleDialogue)
    BattleDialogue() { s_current = this; }
    // The constructor makes the newest dialogue the current one, so an older dialogue destroyed
    // later must not clear the pointer to its successor.
    ~BattleDialogue() override {
        if (s_current == this)
            s_current = nullptr;
    }
    // The id doubles as the "showing" state: it stays set until confirm() clears it, and 0 means
    // that no checkpoint waits to be read.
    void showAnalogyAnimation(int id) override {
        shown.push_back(id);
        m_nId = id;
        setVisible(true);
    }
    void sotpConfirmBtn() override { ++stops; }
    void confirm() {
        if (m_nId == 0)
            return;
        // The id is cleared before the resume. If the resume showed the next checkpoint at once,
        // clearing it afterwards would erase that new id, and reach() would never see it.
        m_nId = 0;
        setVisible(false);
        // A dialogue can outlive the sequence, since TearDown clears this pointer before the scene
        // goes. Confirming then only hides the page.
        if (s_sequence)
            s_sequence->reSartAnalogyAnimation();
    }
    int showing() const { return m_nId; }

    // Set by the constructor and cleared by the destructor, so it is null until the HUD builds its
    // dialogue. Callers test it before use.
    static BattleDialogue* s_current;
    // A plain pointer that owns nothing. The fixture's RefPtr keeps the sequence alive, start()
    // sets this one and TearDown clears it first.
    static AnalogyAnimation* s_sequence;
    std::vector<int> shown;
    int stops = 0;

private:
    int m_nId = 0;
};
BattleDialogue* BattleDialogue::s_current = nullptr;
AnalogyAnimation* BattleDialogue::s_sequence = nullptr;
UI_LAYOUT_LOADER(BattleDialogue, engine::LayerLoader)
UI_LAYOUT_CREATE(BattleDialogue)

// Every simulated player and monster the battle can hold.
const std::vector<int> kAllPlayers = {-1000, -101, -102, -103, -104, -105, -106, -107};
// The end test expects each of these ids to be gone whichever way the battle ends, while the full
// player list is checked only after a skip.
const std::vector<int> kAllMonsters = {-10, -11, -12, -13, -14, -15, -16, -17, -18,
                                       -19, -20, -21, -22, -23, -24, -25, -26, -27};

// Every checkpoint of the battle, in the order they come.
const std::vector<int> kCheckpoints = {1, 2, 21, 4, 23, 6, 7, 71, 73, 9, 101, 10, 11, 12, 13, 14};

// Where the end puts the camera, as a camera point of the test map.
const Point kEndMapPoint(20 * 70 - 30, 20 * (184 - 25) - 30);

} // namespace

// Runs the battle frame by frame. start() creates the sequence, and wait() steps the frames,
// advances the clock and stamps what the recording figures logged; reach(), answer() and
// answerUntil() are built on wait(). Frames stepped directly would leave the clock behind and give
// later log lines too early a time.
class OpeningBattleTest : public WorldTest {
protected:
    // The bone row, the layouts and the dialogue's loader are put in place before the game scene
    // is created, so that whatever the scene or its HUD loads finds them.
    void SetUp() override {
        WorldTest::SetUp();
        resetHudState();
        // The burning of the second site is a real bone animation, so its removal shows.
        testsupport::BoneRow burning;
        // burning() looks in the pool of this same id, so the row must carry it or the count would
        // stay 0.
        burning.id = GameMap::kRememberedAnimation;
        burning.file = "burning.ccbi";
        openDb(testsupport::boneRowSql(burning));
        testsupport::writeBoneLayout(temp, "bones/burning.ccbi", std::to_string(burning.id), 1, false);
        picture(GameScene::kSkipButtonPicture, 40, 20);
        picture("images/jian.png", 8, 8);
        // The test's dialogue stands in for the game's narration window.
        CCBLoader::GetMe()->getNodeLoaderLibrary()->unregisterNodeLoader("UIFunctionAnimtion");
        CCBLoader::GetMe()->getNodeLoaderLibrary()->registerNodeLoader("UIFunctionAnimtion",
                                                                       BattleDialogueLoader::loader());
        ASSERT_TRUE(hostedWindowTable().attach("UIFunctionAnimtion", isKindOf<BattleDialogue>));
        testsupport::writeLayoutSource(temp, "package/20130603/Files/NPCFunction/UIFunctionAnimtion.ccbi",
                                       "node UIFunctionAnimtion\n  size contentSize 300 200\n");
        NetPlayerData* own = NetPlayerData::create();
        // The name comes back in the cast test, where the player's double is expected to be called
        // "Hero" too.
        own->m_strPlayerName = "Hero";
        DataManager::getInstance()->m_pNetPlayerData.hold(own);
        // A map as large as the battle's: 120 by 184 cells.
        world(open(120, 184));
        engine::Director::getInstance()->replaceScene(GameScene::scene(20218, Point(3, 4)));
        // One frame is stepped so that the director can make the new scene the running one before
        // it is asked for.
        frames.step(kStep);
        game = GameScene::getRunningGameScene();
        ASSERT_NE(game, nullptr);
        // A fixed seed makes numbers drawn from the rand48 family repeat from run to run. It is
        // set after the scene is up, so draws made while building it do not shift the battle's.
        srand48(5);
    }
    // Also runs when SetUp stopped at a failed assertion or a test never called start(), which is
    // why both the sequence and the scene are tested for null.
    void TearDown() override {
        BattleDialogue::s_sequence = nullptr;
        // The steps are unscheduled before the reference is dropped, so that none is left to fire
        // during the frame stepped below.
        if (sequence)
            sequence->unscheduleAllSteps();
        sequence = nullptr;
        // A battle still playing ends, which lets the HUD drop its dialogue.
        if (game && DataManager::getInstance()->getAnalogyAnimation())
            game->setAnalogyAnimation(false, ANALOGYANIMATION_TYPE_BATTLE);
        // An empty scene takes over and one frame runs, so the game scene is left before the HUD
        // state and the bone pool under it are reset.
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        frames.step(kStep);
        resetHudState();
        CBoneAnimatManager::dispose();
        WorldTest::TearDown();
    }

    // The scene is switched into battle mode before the sequence is created on it. A second call
    // stops the earlier sequence's steps, so two battles never run side by side. The clock is not
    // reset.
    void start() {
        game->setAnalogyAnimation(true, ANALOGYANIMATION_TYPE_BATTLE);
        if (sequence)
            sequence->unscheduleAllSteps();
        sequence = AnalogyAnimation::createAnalogyAnimation(game, ANALOGYANIMATION_TYPE_BATTLE);
        // In a helper a failed ASSERT returns from the helper only; the test body goes on with
        // whatever follows.
        ASSERT_NE(sequence, nullptr);
        BattleDialogue::s_sequence = sequence.get();
    }
    static BattleDialogue* dialogue() { return BattleDialogue::s_current; }
    // Steps frames for that long; the clock counts from the start.
    void wait(double seconds) {
        // Rounds to the nearest whole frame, so wait(kStep) is int(1 + 0.5) = 1 frame and less
        // than half a step runs none. Without the 0.5, a quotient just below a whole number would
        // lose a frame.
        const int steps = static_cast<int>(seconds / kStep + 0.5);
        for (int i = 0; i < steps; ++i) {
            frames.step(kStep);
            clock += kStep;
            // Stamped after the clock moves, so a line written during a frame carries the time at
            // that frame's end.
            stamp();
        }
    }
    // Waits (at most the seconds) for the checkpoint's dialogue.
    bool reach(int checkpoint, double seconds = 15) {
        // The test comes before the wait, so a checkpoint already showing costs no time, and the
        // loop stops on the very frame in which the page appears. Tests that read the clock
        // afterwards rely on that.
        for (double t = 0; t < seconds; t += kStep) {
            if (dialogue() && dialogue()->showing() == checkpoint)
                return true;
            wait(kStep);
        }
        // Looks once more, because the last wait of the loop may have brought the page.
        return dialogue() && dialogue()->showing() == checkpoint;
    }
    bool answer(int checkpoint, double seconds = 15) {
        if (!reach(checkpoint, seconds))
            return false;
        // Confirms only the page that was asked for. If another checkpoint is showing, reach()
        // runs out of time and that page stays unread.
        dialogue()->confirm();
        return true;
    }
    // Answers the checkpoints in order up to, not including, the last one given.
    void answerUntil(int last) {
        // answerUntil(9) reads 1, 2, 21, 4, 23, 6, 7, 71 and 73 and returns with 9 on show and
        // unread. The order of the list matters, since each answer leads to the next checkpoint.
        for (int id : kCheckpoints) {
            if (id == last) {
                ASSERT_TRUE(reach(id)) << "checkpoint " << id;
                return;
            }
            ASSERT_TRUE(answer(id)) << "checkpoint " << id;
        }
    }
    // The time of each line of the recording sprites, as it was written.
    void stamp() {
        // The index is kept between calls and marks the first log line without a time, so each
        // line is stamped once.
        for (; stamped < calls.size(); ++stamped)
            timeline.emplace_back(clock, calls[stamped]);
    }
    // Compares the whole line, so the ids and the skill number must match the recorder's text
    // exactly.
    std::vector<double> timesOf(const std::string& line) const {
        std::vector<double> times;
        for (const auto& entry : timeline)
            if (entry.second == line)
                times.push_back(entry.first);
        return times;
    }

    static FightManager* registry() { return FightManager::getInstance(); }
    static Point cameraPoint() { return GameCamera::getInstance()->getCameraPoint(); }
    static Point cameraFor(const Point& mapPoint) { return GameMap::getInstance()->cameraPointFor(mapPoint); }
    static std::size_t burning() {
        std::size_t n = 0;
        // Without a pool for the animation the count is 0. Bones stay in the pool when they are
        // not playing, so only those tagged as in use are counted.
        if (engine::Array* pool = CBoneAnimatManager::getInstance()->getPool(GameMap::kRememberedAnimation))
            for (engine::Ref* bone : pool->data())
                n += static_cast<engine::Node*>(bone)->getTag() == CBoneAnimatManager::kInUse;
        return n;
    }
    // Asks about each row of the step table, so a step added there is covered without a change
    // here. Needs a sequence, so call it after start().
    bool stepPending() const {
        for (const AnalogyStep& row : openingAnalogySteps())
            if (sequence->isStepPending(row.name))
                return true;
        return false;
    }

    // A recording figure in place of a cast member, where it stood.
    RecordingMonster* recordMonster(int id) {
        // Looked up first, because the recorder is stored under the same id below and the old
        // figure could no longer be found there. With no such cast member the recorder keeps its
        // default position.
        GeneralMonster* cast = registry()->getCurrentMonster(id);
        RecordingMonster* monster = RecordingMonster::make(&calls, id);
        // In use, as an entered monster is, so the scene's pass keeps it.
        monster->setIsFree(false);
        if (cast)
            monster->setPosition(cast->getPosition());
        GameMap::getInstance()->addChild(monster);
        registry()->getCurrentMonsters()->setObject(monster, id);
        return monster;
    }
    RecordingOther* recordPlayer(int id) {
        Player* cast = registry()->getCurrentPlayer(id);
        RecordingOther* player = RecordingOther::make(&calls, id);
        if (cast)
            player->setPosition(cast->getPosition());
        GameMap::getInstance()->addChild(player);
        // Players are registered through the manager's own method, whereas recordMonster writes
        // straight into the monster dictionary.
        registry()->addOtherPlayer(player);
        return player;
    }

    GameScene* game = nullptr;
    // The owning reference. The dialogue's static pointer is good only while this one holds the
    // sequence.
    RefPtr<AnalogyAnimation> sequence;
    // The recording figures write here through the pointer given to make(), and stamp() turns new
    // lines into timeline entries.
    CallLog calls;
    std::size_t stamped = 0;
    // Seconds stepped by wait() alone; the frame in SetUp is not counted. Times in the tests are
    // therefore measured from start(), as long as nothing waits before it.
    double clock = 0;
    std::vector<std::pair<double, std::string>> timeline;
};

TEST_F(OpeningBattleTest, TheCastEntersInPlaceAndPose) {
    start();
    ASSERT_NE(registry()->getCurrentPlayer(openingbattle::kDouble), nullptr);
    auto* twin = dynamic_cast<OtherPlayer*>(registry()->getCurrentPlayer(openingbattle::kDouble));
    ASSERT_TRUE(twin);
    EXPECT_EQ(twin->getOtherPlayerData()->m_strName, "Hero");
    EXPECT_EQ(twin->getGrade(), 60);
    EXPECT_EQ(registry()->getCurrentPlayer(-105)->getState(), SPRITE_STATE_DEATH);
    EXPECT_EQ(registry()->getCurrentPlayer(-104)->getState(), SPRITE_STATE_STAND);
    for (const openingbattle::CastMonster& cast : openingbattle::startMonsters()) {
        SCOPED_TRACE(cast.id);
        GeneralMonster* monster = registry()->getCurrentMonster(cast.id);
        ASSERT_NE(monster, nullptr);
        // An anchor of 0 means the monster is not placed relative to a player, so there is no
        // position to compare.
        if (cast.anchorPlayer != 0) {
            EXPECT_EQ(monster->getPosition(),
                      registry()->getCurrentPlayer(cast.anchorPlayer)->getPosition() + cast.offset);
        }
        // The two beasts of the skirmish stand mirrored.
        if (cast.pose == openingbattle::Pose::Beast) {
            ASSERT_NE(monster->getAction(), nullptr);
            EXPECT_TRUE(monster->getAction()->isFlipX());
        }
    }
    // The map is 184 cells high, so row 76 becomes 184 - 76 = 108. The point is (1140 - 10, 2160 -
    // 30) = (1130, 2130), turned into a camera point by the map itself.
    EXPECT_EQ(cameraPoint(), cameraFor(Point(20 * 57 - 10, 20 * (184 - 76) - 30)));
    EXPECT_TRUE(reach(1, 0.2));
}

TEST_F(OpeningBattleTest, TheSkirmishFightsOnThroughTwoCheckpointsUntilTheSiteChanges) {
    start();
    for (int id : {-10, -11, -12, -13})
        recordMonster(id);
    for (int id : {-1000, -101, -102})
        recordPlayer(id);
    // Checkpoint 1 is held for 30 s, checkpoint 2 for 5 s.
    ASSERT_TRUE(reach(1));
    // Thirty seconds give the slowest wave time to strike three times, at 9.1, 19.1 and 29.1 s,
    // while the page is still unread. This also shows that an open checkpoint does not halt the
    // fight.
    wait(30);
    dialogue()->confirm();
    ASSERT_TRUE(reach(2));
    const double second = clock;
    wait(5);
    const double resumed = clock;
    dialogue()->confirm();
    // The skirmish ends 1.3 s after the resume; the double stays.
    wait(1.2);
    // Looking at 1.2 s and again at 1.4 s brackets the end of the skirmish from both sides.
    EXPECT_NE(registry()->getCurrentMonster(-13), nullptr);
    wait(0.2);
    EXPECT_EQ(registry()->getCurrentMonster(-13), nullptr);
    for (int id : openingbattle::skirmishPlayerIds())
        EXPECT_EQ(registry()->getCurrentPlayer(id), nullptr) << id;
    ASSERT_NE(registry()->getCurrentPlayer(openingbattle::kDouble), nullptr);
    EXPECT_TRUE(GameMap::getInstance()->getGreyLayer()->isVisible());
    const double end = clock;
    // Twice the longest wave period of 10 s, so a wave still running after the change of site
    // would have to log something.
    wait(20);
    ASSERT_FALSE(timeline.empty());
    // Nothing may be stamped later than the change of site, and the next check makes sure that
    // blows did fall between the resume and that change.
    EXPECT_LE(timeline.back().first, end) << timeline.back().second;
    EXPECT_GT(timeline.back().first, resumed);
    const auto during = [&](double from, double to) {
        int count = 0;
        // Adds a bool as 0 or 1. Both bounds are excluded, so lines stamped exactly at the hold's
        // start or end do not count.
        for (const auto& entry : timeline)
            count += entry.first > from && entry.first < to;
        return count;
    };
    EXPECT_GT(during(second, resumed), 0);

    // Each wave's monster strikes once a wave, its players again and again.
    struct Strikes {
        std::string line;
        double first;
        double period;
    };
    // The first number is the time of the first strike on the test's clock and the second is the
    // gap between strikes: this row expects 9.1, 19.1, 29.1 and so on.
    const Strikes strikes[] = {{"monster -10 attack 1/-1000 skill 50000", 9.1, 10.0},
                               {"monster -11 attack 1/-101 skill 50000", 9.3, 9.5},
                               {"monster -12 attack 1/-102 skill 50000", 9.2, 9.0},
                               {"monster -13 attack 1/-1000 skill 50000", 1.1, 2.0}};
    for (const Strikes& row : strikes) {
        SCOPED_TRACE(row.line);
        const std::vector<double> times = timesOf(row.line);
        // Stops before times[0] is read from an empty list, and makes sure that at least two gaps
        // are measured.
        ASSERT_GE(times.size(), 3u);
        EXPECT_NEAR(times[0], row.first, 0.05);
        for (std::size_t i = 1; i < times.size(); ++i)
            EXPECT_NEAR(times[i] - times[i - 1], row.period, 0.05) << i;
    }
    // Wave 3's player strikes 6.8 s into its wave and every 2 s after, until
    // the wave starts again 9 s after it began.
    const std::vector<double> blows = timesOf("player -102 attack -12 skill 50000");
    ASSERT_GE(blows.size(), 6u);
    for (std::size_t i = 0; i < blows.size(); ++i) {
        // Two blows fall in each wave, so i / 2 is the wave and i % 2 the blow in it. Blows 0 and
        // 1 come at 3.2 + 6.8 = 10.0 and 12.0 s, blows 2 and 3 at 19.0 and 21.0 s. A third blow at
        // 14.0 s never comes, as the wave restarts at 12.2 s.
        const double wave = 3.2 + 9.0 * static_cast<double>(i / 2);
        EXPECT_NEAR(blows[i], wave + 6.8 + 2.0 * static_cast<double>(i % 2), 0.1) << i;
    }
}

TEST_F(OpeningBattleTest, TheCameraPansThenHoldsBeforeCheckpointTwo) {
    start();
    ASSERT_TRUE(reach(1));
    const Point from = cameraPoint();
    dialogue()->confirm();
    // Every camera point until checkpoint 2, with the time it was first seen.
    std::vector<std::pair<double, Point>> moves;
    const double resumed = clock;
    // The limit of 5 s ends the loop if checkpoint 2 never comes, and the assertion below then
    // reports it.
    while (dialogue()->showing() != 2 && clock < resumed + 5) {
        wait(kStep);
        // The first move is compared with the starting point and later ones with the last move
        // noted, so frames in which the camera rests add nothing. Stepping one frame at a time
        // keeps two moves from being merged into one.
        if (moves.empty() ? cameraPoint() != from : cameraPoint() != moves.back().second)
            moves.emplace_back(clock, cameraPoint());
    }
    ASSERT_EQ(dialogue()->showing(), 2);
    // 24 moves of (-8, -2), one a tick.
    ASSERT_EQ(moves.size(), 24u);
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const float n = static_cast<float>(i + 1);
        EXPECT_NEAR(moves[i].second.x, from.x - 8 * n, 0.01) << i;
        EXPECT_NEAR(moves[i].second.y, from.y - 2 * n, 0.01) << i;
    }
    // 24 moves add up to 24 * 8 = 192 across and 24 * 2 = 48 down.
    EXPECT_NEAR(moves.back().second.x, from.x - 192, 0.01);
    EXPECT_NEAR(moves.back().second.y, from.y - 48, 0.01);
    // Then 25 idle ticks and the checkpoint on the 50th.
    const double tick = (moves.back().first - moves.front().first) / 23;
    // The last move is on tick 24 and the checkpoint on tick 50, hence 26 ticks. Half a tick of
    // tolerance still tells 26 from 25 or 27.
    EXPECT_NEAR(clock - moves.back().first, 26 * tick, tick / 2);
}

TEST_F(OpeningBattleTest, AResumeWhileTheFairysLastGlowWaitsRunsItOnce) {
    start();
    answerUntil(9);
    ASSERT_TRUE(sequence->isStepPending("setStep_9_1_2"));
    wait(0.5);
    // The step must still be waiting when the page is confirmed, or the resume would have nothing
    // to run early and the test would prove nothing.
    ASSERT_TRUE(sequence->isStepPending("setStep_9_1_2"));
    dialogue()->confirm();
    wait(kStep);
    EXPECT_FALSE(sequence->isStepPending("setStep_9_1_2"));
    // Looks at every one of 200 frames, since a step scheduled a second time could come and go
    // between two distant checks.
    for (int i = 0; i < 200; ++i) {
        wait(kStep);
        ASSERT_FALSE(sequence->isStepPending("setStep_9_1_2")) << i;
    }
}

TEST_F(OpeningBattleTest, EightSwordVolleysEachStrikeTheGhostKing) {
    start();
    answerUntil(9);
    // Counts the map's requests filed under 50023. It starts at 0 here, so the 8 found later all
    // belong to the volleys after the confirm.
    const auto strikes = [] {
        int count = 0;
        for (const auto& request : GameMap::getInstance()->getAnalogyRequests())
            count += request.first == 50023;
        return count;
    };
    EXPECT_EQ(strikes(), 0);
    const Point before = registry()->getCurrentMonster(openingbattle::kGhostKing)->getPosition();
    dialogue()->confirm();
    wait(3.0);
    EXPECT_EQ(strikes(), 8);
    // Each strike knocks him back by (20, -12).
    const Point after = registry()->getCurrentMonster(openingbattle::kGhostKing)->getPosition();
    // Eight strikes add up to 160 across and -96 in height, so a strike that was requested without
    // moving him would show here.
    EXPECT_NEAR(after.x - before.x, 8 * 20, 0.5);
    EXPECT_NEAR(after.y - before.y, 8 * -12, 0.5);
    // Another three seconds show that no ninth strike was only late.
    wait(3.0);
    EXPECT_EQ(strikes(), 8);
}

TEST_F(OpeningBattleTest, TheGhostKingsFollowUpsRunWithoutHim) {
    start();
    answerUntil(71);
    // He leaves while the page is still open, so each follow-up step runs with no Ghost King in
    // the registry.
    game->netMonsterLeave(engine::Integer::create(openingbattle::kGhostKing));
    dialogue()->confirm();
    wait(1.75);
    for (const char* step : {"setStep_7_2_3", "setStep_7_2_4", "setStep_7_2_5"})
        EXPECT_TRUE(sequence->isStepPending(step)) << step;
    // The steps are all waiting at 1.75 s and all done by 4.25 s. Checkpoint 73 must then still
    // come, so his absence does not stall the battle.
    wait(2.5);
    for (const char* step : {"setStep_7_2_3", "setStep_7_2_4", "setStep_7_2_5"})
        EXPECT_FALSE(sequence->isStepPending(step)) << step;
    EXPECT_TRUE(reach(73, 0.5));
}

// The natural end, a skip and the end without the double come to one end.
struct WayOut {
    enum How { Natural, Skip, SkipInFlight, DoubleLeaves };
    const char* name;
    How how;
    int checkpoint; // where it happens
};

// GoogleTest finds this overload through the type of its argument and prints the case's name;
// without it, the parameter would be shown as raw bytes.
void PrintTo(const WayOut& way, std::ostream* out) {
    *out << way.name;
}

class OpeningBattleEndTest : public OpeningBattleTest, public ::testing::WithParamInterface<WayOut> {};

TEST_P(OpeningBattleEndTest, EndsWithTheSameCameraFadeAndReport) {
    const WayOut way = GetParam();
    // Created before the battle starts, so that the report sent at its end is received and can be
    // counted.
    WalkServer server;
    // A sprite of the scene shows the scene's fades.
    engine::Sprite* faded = engine::Sprite::create("art.png");
    game->addChild(faded);
    start();
    if (way.how == WayOut::Natural) {
        for (int id : kCheckpoints)
            ASSERT_TRUE(answer(id)) << "checkpoint " << id;
    } else {
        answerUntil(way.checkpoint);
        if (way.how == WayOut::DoubleLeaves) {
            // He leaves with the page still open, and confirming it must bring the battle to its
            // end without a call to skip().
            game->netPlayerLeave(engine::Integer::create(openingbattle::kDouble));
            dialogue()->confirm();
            wait(0.75);
        } else {
            if (way.how == WayOut::SkipInFlight) {
                dialogue()->confirm();
                wait(1.5);
            }
            // Makes sure that a burning is there to be removed; otherwise the later check for none
            // would pass without showing anything.
            if (way.checkpoint == 9) {
                EXPECT_EQ(burning(), 1u) << "the second site burns when the skip comes";
            }
            // Taken just before the skip, so stops counted earlier in the battle do not matter:
            // the skip must add exactly one.
            const int stops = dialogue()->stops;
            sequence->skip();
            EXPECT_EQ(dialogue()->stops, stops + 1);
        }
    }
    // The end fades the scene out over 0.3 s, then in over 0.5 s.
    wait(0.2);
    EXPECT_LT(faded->getOpacity(), 255);
    // At 0.2 s the fade-out of 0.3 s is still running, and the battle must still count as playing.
    EXPECT_TRUE(DataManager::getInstance()->getAnalogyAnimation());
    // Brings the total to 0.9 s, just past the 0.3 + 0.5 = 0.8 s that both fades take.
    wait(0.7);
    EXPECT_EQ(faded->getOpacity(), 255);
    DataManager* state = DataManager::getInstance();
    EXPECT_FALSE(state->getAnalogyAnimation());
    EXPECT_EQ(state->getAnalogyAnimationType(), 0);
    EXPECT_TRUE(game->getUIMain()->isVisible());
    // Compares the whole list, so it must hold one report, and that report must carry the value 1.
    EXPECT_EQ(server.bodies(54003), std::vector<std::string>{testsupport::GameServerPeer::int32(1)});
    // The end point works out as (1400 - 30, 3180 - 30) = (1370, 3150) on the map.
    EXPECT_EQ(cameraPoint(), cameraFor(kEndMapPoint));
    EXPECT_FALSE(GameMap::getInstance()->getGreyLayer()->isVisible());
    EXPECT_EQ(burning(), 0u);
    EXPECT_FALSE(stepPending());
    for (int id : kAllMonsters)
        EXPECT_EQ(registry()->getCurrentMonster(id), nullptr) << id;
    const bool skipped = way.how == WayOut::Skip || way.how == WayOut::SkipInFlight;
    // A skip must clear the whole player list. In the other two endings only the skirmish players
    // are checked, so this says nothing about the rest.
    for (int id : skipped ? kAllPlayers : openingbattle::skirmishPlayerIds())
        EXPECT_EQ(registry()->getCurrentPlayer(id), nullptr) << id;
    for (const auto& effect : engine::AudioEngine::getInstance()->recorder()->effects())
        EXPECT_FALSE(effect.second.loop && effect.second.file.find("radio/sound/analogy_") == 0)
            << effect.second.file;
    // Nothing of the battle goes on after its end, a soul still in flight included.
    wait(4);
    EXPECT_FALSE(dialogue() && dialogue()->showing() != 0);
    // Still one report four seconds later, so nothing left over from the battle ends it a second
    // time.
    EXPECT_EQ(server.bodies(54003).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(WaysOut, OpeningBattleEndTest,
                         ::testing::Values(WayOut{"natural", WayOut::Natural, 0},
                                           WayOut{"skipAt21", WayOut::Skip, 21},
                                           WayOut{"skipAt9", WayOut::Skip, 9},
                                           WayOut{"skipWhileTheSoulFlies", WayOut::SkipInFlight, 13},
                                           WayOut{"noDoubleAtTheSoul", WayOut::DoubleLeaves, 13}),
                         [](const ::testing::TestParamInfo<WayOut>& info) {
                             // GoogleTest builds the test's name from this, so the names must be
                             // unique and hold only letters, digits and underscores.
                             return std::string(info.param.name);
                         });
