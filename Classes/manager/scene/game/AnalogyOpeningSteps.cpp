// The opening battle (kind 1): a skirmish at the first camera point where
// simulated players hold off waves of monsters, a move to the second site
// where the fairy and the ghost king fight, four beasts join and fall, and
// the fairy is drawn into the player's double as a soul. Sixteen checkpoints
// divide it; every delay below counts from the step that schedules it.
#include "common/custom/CustomAudio.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/actions/EaseActions.h"
#include "engine/scene/actions/MoveActions.h"
#include "manager/effect/BarrageGroup.h"
#include "manager/effect/CSoul.h"
#include "manager/fight/FightManager.h"
#include "manager/map/GameMap.h"
#include "manager/scene/game/AnalogyAnimation.h"
#include "manager/scene/game/AnalogySteps.h"
#include "manager/scene/game/GameScene.h"
#include "manager/scene/game/OpeningBattleCast.h"
#include "manager/sprite/Skill.h"
#include "manager/sprite/ai/GeneralMonster.h"
#include "manager/sprite/player/Player.h"

using namespace analogy;
using engine::Point;
namespace ob = openingbattle;

namespace {

constexpr int kBattleScene = 20218;
constexpr int kPlainSkill = 50000;
constexpr int kBeastHitSkill = 180161;
constexpr int kFireSkill = 180152;
constexpr int kPlayerKind = 1;
constexpr int kMonsterKind = 2;

// ---- Figures ----

GeneralMonster* monsterOf(AnalogyAnimation& a, int id) {
    // Null comes back both when the figure is absent and when it is of another class, since
    // dynamic_cast passes null through. Callers test the result, so a step that runs after its
    // figure has left does nothing to it.
    return dynamic_cast<GeneralMonster*>(a.sprite(monster(id)));
}
Player* playerOf(AnalogyAnimation& a, int id) {
    return dynamic_cast<Player*>(a.sprite(player(id)));
}

// The sequence is still the one playing: callbacks of actions that outlive a
// skip or the end (a volley in flight, the soul) must not act any more.
bool stillPlaying() {
    // Two tests are needed: a sequence must exist, and it must be of the battle kind, as a
    // different one may have started since. For example, the soul flies for 3 s; if a skip ends
    // the battle after 1 s, its arrival finds this false and runs no step.
    DataManager* state = DataManager::getInstance();
    return state->getAnalogyAnimation() && state->getAnalogyAnimationType() == ANALOGYANIMATION_TYPE_BATTLE;
}

// One attack of skill 50000 at level 1 of one combatant on another.
void attack(int attacker, int attackerKind, int target, int targetKind) {
    // The two arrays run in step: the entry in kinds tells which side the entry in targets belongs
    // to. One blow has one target, so both hold a single entry.
    engine::Array* targets = engine::Array::create();
    targets->addObject(engine::Integer::create(target));
    engine::Array* kinds = engine::Array::create();
    kinds->addObject(engine::Integer::create(targetKind));
    FightManager::getInstance()->attackEnemy(targets, kinds, attacker, attackerKind, kPlainSkill, 1);
}
// The ids are template arguments so that a pairing becomes a plain function of the form call()
// takes, with no captured state: monsterAttacks<-10, -1000> makes monster -10 strike player -1000.
template <int Monster, int Target> void monsterAttacks(AnalogyAnimation&) {
    attack(Monster, kMonsterKind, Target, kPlayerKind);
}
template <int Attacker, int Monster> void playerAttacks(AnalogyAnimation&) {
    attack(Attacker, kPlayerKind, Monster, kMonsterKind);
}

// ---- Boss states ----

template <int Id> void boneAnimation(AnalogyAnimation& a) {
    if (GeneralMonster* fairy = monsterOf(a, ob::kFairy))
        fairy->addAnalogyAnimation(Id);
}
void fairyMagicDown(AnalogyAnimation& a) {
    if (GeneralMonster* fairy = monsterOf(a, ob::kFairy))
        fairy->magicCallBackDown1();
}
void fairySitEffectOff(AnalogyAnimation& a) {
    if (GeneralMonster* fairy = monsterOf(a, ob::kFairy))
        fairy->showSitEffect(false);
}
void fairyTakesPlainSkill(AnalogyAnimation& a) {
    GeneralMonster* fairy = monsterOf(a, ob::kFairy);
    // The conditional yields null for an absent fairy, so one test covers both a missing figure
    // and a skill that could not be made, and no skill is created without someone to take it.
    if (Skill* skill = fairy ? Skill::create(kPlainSkill) : nullptr)
        fairy->addSkill(skill);
}

// ---- The scene, the map and the sound ----

void fadeScene(AnalogyAnimation& a, bool in, float seconds) {
    Utils::setFadeInOrOut(a.getGameScene(), in, seconds);
}
// Counted in tenths because a float is not accepted as a template argument before C++20.
// fadeSceneOut<3> fades for 0.3 s, the same delay after which setStep_3_2 lets setStep_4_1_1 move
// the camera, so the two values belong together.
template <int Tenths> void fadeSceneOut(AnalogyAnimation& a) {
    fadeScene(a, false, Tenths / 10.0f);
}
void fadeSceneOutAtOnce(AnalogyAnimation& a) {
    fadeScene(a, false, 0.01f);
}
void fadeSceneIn(AnalogyAnimation& a) {
    fadeScene(a, true, 0.5f);
}
void showMap(AnalogyAnimation& a) {
    if (GameMap* map = a.getGameMap())
        map->setVisible(true);
}
void hideMap(AnalogyAnimation& a) {
    if (GameMap* map = a.getGameMap())
        map->setVisible(false);
}
void playBattleMusic(AnalogyAnimation&) {
    CustomAudio::shareCustomAudio()->playAnalogyBackgroundMusic();
}
void hideNpcs(AnalogyAnimation& a) {
    if (GameMap* map = a.getGameMap())
        map->setVisibleNPCs(false);
}

// ---- Segment 1: the cast and the skirmish ----

void enterStartCast(AnalogyAnimation& a) {
    // Players go in before monsters because a monster may be placed relative to a player already
    // on the scene. Figures are looked up by id after their record is handed over; one that did
    // not appear is passed over and the rest still enter.
    GameScene* scene = a.getGameScene();
    if (!scene)
        return;
    for (const ob::CastPlayer& cast : ob::startPlayers()) {
        scene->playerIntoScene(ob::playerRecord(cast));
        Player* entered = playerOf(a, cast.id);
        if (!entered)
            continue;
        entered->setDirection(cast.faceFrom, cast.faceTo);
        if (cast.pose == ob::Pose::Dead)
            entered->setDeath();
        else
            entered->setStand();
    }
    for (const ob::CastMonster& cast : ob::startMonsters()) {
        scene->monsterIntoScene(ob::monsterRecord(cast.id, cast.model, cast.cell));
        GeneralMonster* entered = monsterOf(a, cast.id);
        if (!entered)
            continue;
        // An anchorPlayer of 0 means no anchor. Otherwise the monster is moved to the anchor's
        // position plus its offset: an anchor at (300, 900) with offset (40, -20) gives (340,
        // 880). If the anchor is absent, the monster stays where its record put it.
        if (cast.anchorPlayer != 0)
            if (Player* anchor = playerOf(a, cast.anchorPlayer))
                entered->setPosition(anchor->getPosition() + cast.offset);
        if (cast.turned)
            entered->setDirection(cast.faceFrom, cast.faceTo);
        if (cast.pose == ob::Pose::Beast)
            entered->setXiongShouState(GeneralMonster::XIONGSHOU_STAND_3, true);
        else
            entered->setStand();
    }
}

// The three waves: each sends its monster against its player, again and again.
struct Wave {
    // This step starts a round and is scheduled again period seconds later; deathDelay, by
    // contrast, counts from the arrival. The four sub-steps are, in order, the arrival, the
    // monster's blow, the player's blow and the monster's death, and waveArrivesRow relies on that
    // order.
    const char* step;
    int monster;
    int player;
    float period;
    const char* subSteps[4];
    float deathDelay;
};
// A round of the first wave: set out at 0 s, arrive at 5.0, strike at 6.0, be struck at 6.8, die
// at 8.9, set out again at 10.0. When changing a value, keep 5.0 + deathDelay within the period;
// the third wave uses its period in full, 5.0 + 4.0 = 9.0.
const Wave kWaves[] = {
    {"setStep_1_2_1",
     -10,
     -1000,
     10.0f,
     {"setStep_1_2_1_1", "setStep_1_2_1_2", "setStep_1_2_1_3", "setStep_1_2_1_4"},
     3.9f},
    {"setStep_1_2_2",
     -11,
     -101,
     9.5f,
     {"setStep_1_2_2_1", "setStep_1_2_2_2", "setStep_1_2_2_3", "setStep_1_2_2_4"},
     3.5f},
    {"setStep_1_2_3",
     -12,
     -102,
     9.0f,
     {"setStep_1_2_3_1", "setStep_1_2_3_2", "setStep_1_2_3_3", "setStep_1_2_3_4"},
     4.0f},
};
const Point kWaveStart(410, 1390);
// An offset from the target player, unlike kWaveStart, which is a fixed map point. The walk ends
// here and waveArrivesRow places the monster here, so both share the value: a player at (500,
// 1500) is met at (340, 1440).
const Point kWaveStop(-160, -60);
const Point kWaveFaceFrom(20, 60);
const Point kWaveFaceTo(30, 70);

// If either figure is gone, the round is dropped before its arrival is scheduled, so no blow or
// death follows. The row built by waveRow still schedules the wave again, so it tries once more a
// period later.
template <int W> void waveSetsOut(AnalogyAnimation& a) {
    const Wave& wave = kWaves[W];
    GeneralMonster* attacker = monsterOf(a, wave.monster);
    Player* target = playerOf(a, wave.player);
    if (!attacker || !target)
        return;
    attacker->setPosition(kWaveStart);
    // The previous round ended with this monster's death, so it has to be revived before it can
    // walk. It is moved first, so that it comes back at the starting point and not beside the
    // player.
    attacker->reborn();
    attacker->setDirection(kWaveFaceFrom, kWaveFaceTo);
    attacker->setWalk();
    attacker->runAction(engine::MoveTo::create(5.0f, target->getPosition() + kWaveStop));
    // Equals the duration of the walk above. A shorter delay would make the monster stand while it
    // is still moving; a longer one would leave it in its walk after it has stopped.
    a.scheduleStep(wave.subSteps[0], 5.0f);
}

// The order matters: leftovers of the previous round are cancelled first, then setsOut schedules a
// new arrival, which a later cancel would wipe out. Cancelling also keeps an overdue death from
// felling the monster just revived. The function comes in as a pointer because the run-time index
// w cannot serve as a template argument.
AnalogyStep waveRow(int w, void (*setsOut)(AnalogyAnimation&)) {
    const Wave& wave = kWaves[w];
    AnalogyStep row{wave.step, false, {}};
    for (const char* sub : wave.subSteps)
        row.actions.push_back(unschedule(sub));
    row.actions.push_back(call(setsOut));
    row.actions.push_back(schedule(wave.step, wave.period));
    return row;
}

// Places the monster exactly at the end of its walk, whatever the frame timing left, and then
// starts the exchange of blows. The death is a step of its own and does not depend on the outcome
// of the player's blow.
AnalogyStep waveArrivesRow(int w) {
    const Wave& wave = kWaves[w];
    return {wave.subSteps[0],
            false,
            {act(AnalogyOp::Stand, monster(wave.monster)),
             place(monster(wave.monster), player(wave.player), kWaveStop), schedule(wave.subSteps[1], 1.0f),
             schedule(wave.subSteps[2], 1.8f), schedule(wave.subSteps[3], wave.deathDelay)}};
}

// The steps that belong to the skirmish, all stopped when it ends.
const char* const kSkirmishSteps[] = {
    "setStep_1_2_1",   "setStep_1_2_2",   "setStep_1_2_3",   "setStep_1_2_4",   "setStep_1_2_5",
    "setStep_1_2_6",   "setStep_1_2_7",   "setStep_1_2_8",   "setStep_1_2_1_1", "setStep_1_2_1_2",
    "setStep_1_2_1_3", "setStep_1_2_1_4", "setStep_1_2_2_1", "setStep_1_2_2_2", "setStep_1_2_2_3",
    "setStep_1_2_2_4", "setStep_1_2_3_1", "setStep_1_2_3_2", "setStep_1_2_3_3", "setStep_1_2_3_4",
};

// The steps are stopped before the figures leave, and before the scene is tested, so they stop
// even without a scene. Several of them schedule themselves again and would otherwise go on for
// good. A step added to the skirmish has to be added to kSkirmishSteps as well.
void endSkirmish(AnalogyAnimation& a) {
    for (const char* step : kSkirmishSteps)
        a.unscheduleStep(step);
    GameScene* scene = a.getGameScene();
    if (!scene)
        return;
    for (int id : ob::skirmishPlayerIds())
        scene->netPlayerLeave(engine::Integer::create(id));
    for (int id : ob::skirmishMonsterIds())
        scene->netMonsterLeave(engine::Integer::create(id));
}

// ---- Segment 2: the camera pans to the second site ----

constexpr int kPanMoves = 24;
// At one call per 0.04 s the camera moves for 24 calls, about 1 s, and then rests until call 50,
// about 2 s from the start. Calls 25 to 49 change nothing but the counter.
constexpr int kPanEnd = 50;

// The offset is computed from the counter and not added up from call to call. Count 1 gives (-18,
// -32) and count 24 gives (-202, -78); count 0 would give (-10, -30), where setStep_1_1 put the
// camera, so a pan counted from 0 starts without a jump.
void panCamera(AnalogyAnimation& a) {
    const int counter = a.getCounter() + 1;
    a.setCounter(counter);
    if (counter <= kPanMoves) {
        if (GameMap* map = a.getGameMap())
            map->moveMap1(AnalogyAnimation::cellPoint(g_aa_pintx, g_aa_pinty,
                                                      Point(-10 - 8.0f * counter, -30 - 2.0f * counter)));
    } else if (counter == kPanEnd) {
        // setStep_2_2 is a repeating row, so it has to be stopped here or it would go on calling.
        // Testing for equality raises the checkpoint a single time.
        a.unscheduleStep("setStep_2_2");
        a.checkpoint(2);
    }
}

// ---- Segment 3: the fairy and her aura ----

const char* const kAuraSteps[] = {"setStep_3_2_1", "setStep_3_2_2", "setStep_3_2_3", "setStep_3_2_4",
                                  "setStep_3_2_5", "setStep_3_2_6", "setStep_3_2_7", "setStep_3_2_8"};
// Eight points on a rough ring, matched by index to kAuraSteps. The straight ones lie 140 from the
// fairy and the diagonal ones about 141, the root of 100 * 100 + 100 * 100.
const Point kAuraOffsets[] = {Point(140, 0),  Point(100, 100),   Point(0, 140),  Point(-100, 100),
                              Point(-140, 0), Point(-100, -100), Point(0, -140), Point(100, -100)};

// The id serves as the model too, whereas the skirmish cast names a model separately. Without a
// scene nothing enters, and later steps find no figure to act on.
void enterBoss(AnalogyAnimation& a, int id, const Point& cell) {
    if (GameScene* scene = a.getGameScene())
        scene->monsterIntoScene(ob::monsterRecord(id, id, cell));
}

void enterFairyWithAura(AnalogyAnimation& a) {
    // She enters before the aura is scheduled, since the glows are placed around her. A random
    // draw of 0.4 gives an interval of 0.8 + 0.2 = 1.0 s. Unequal intervals let the eight points
    // drift out of step with one another, and they go on past checkpoint 21 until setStep_6_2_3
    // stops them.
    enterBoss(a, ob::kFairy, ob::fairyCell());
    // Each aura step keeps its own interval, drawn once.
    for (const char* step : kAuraSteps)
        a.scheduleStep(step, 0.8f + 0.5f * Utils::getRandom_0_1());
}

// The glow is added to the map at the spot the fairy holds at that moment. Its effect id is drawn
// again on each run, so one point of the ring does not keep showing the same glow.
template <int I> void auraGlow(AnalogyAnimation& a) {
    GeneralMonster* fairy = monsterOf(a, ob::kFairy);
    GameMap* map = a.getGameMap();
    if (fairy && map)
        map->addAnalogyAnimation(Utils::getRand(50001, 50004), fairy->getPosition() + kAuraOffsets[I], false);
}

void stopAura(AnalogyAnimation& a) {
    for (const char* step : kAuraSteps)
        a.unscheduleStep(step);
}

// ---- Segment 4 and later: the bosses' fight ----

void enterGhostKing(AnalogyAnimation& a) {
    enterBoss(a, ob::kGhostKing, ob::ghostKingCell());
}

void fairyScatteredFlames(AnalogyAnimation& a) {
    GeneralMonster* fairy = monsterOf(a, ob::kFairy);
    GameMap* map = a.getGameMap();
    if (!fairy || !map)
        return;
    for (int i = 0; i < 2; ++i) {
        // dx and dy are drawn in statements of their own; as arguments of one Point(...) call, C++
        // would leave the order of the two draws open.
        const int dx = Utils::getRand(-150, 150);
        const int dy = Utils::getRand(-150, 150);
        map->addAnalogyAnimation(70018, fairy->getPosition() + Point(dx, dy), false);
    }
}

template <int Beast> void enterBeast(AnalogyAnimation& a) {
    enterBoss(a, Beast, ob::beastCell(Beast));
}

// A relative move of 180 up, which fairyDescends undoes with 180 down, so the two must be changed
// together. EaseBackIn draws back a little before setting off, while EaseBackOut overshoots a
// little and settles. The 2 s is what setStep_9_1_1 waits before the next animation.
void fairyRises(AnalogyAnimation& a) {
    if (GeneralMonster* fairy = monsterOf(a, ob::kFairy))
        fairy->runAction(engine::EaseBackIn::create(engine::MoveBy::create(2.0f, Point(0, 180))));
}
void fairyDescends(AnalogyAnimation& a) {
    if (GeneralMonster* fairy = monsterOf(a, ob::kFairy))
        fairy->runAction(engine::EaseBackOut::create(engine::MoveBy::create(2.0f, Point(0, -180))));
}

// The fairy's strike flings each beast off its corner.
void beastsStruck(AnalogyAnimation& a) {
    // Beast ids count down, so kFirstBeast - id runs 0, 1, 2, 3 and the array needs a push for
    // each beast. A push reverses the beast's lunge at three times its length: beast -22 lunged by
    // (-40, -40) and is thrown by (120, 120).
    const Point pushes[] = {Point(120, 120), Point(120, -120), Point(-120, -120), Point(-120, 120)};
    for (int id = ob::kFirstBeast; id >= ob::kLastBeast; --id) {
        GeneralMonster* beast = monsterOf(a, id);
        if (!beast)
            continue;
        if (Skill* skill = Skill::create(kBeastHitSkill)) {
            skill->refreshEffect(skill->getEffectId2());
            beast->attackedFoEffect(skill, beast->getPosition());
        }
        // Kept outside the test on the skill, so the beast is flung back even when no hit effect
        // could be made.
        beast->beatBack(0.1f, beast->getPosition() + pushes[ob::kFirstBeast - id]);
    }
}

// ---- Segment 11: the sword volleys ----

constexpr int kVolleys = 8;
constexpr int kSwordsPerVolley = 5;

// Hears the volleys land and the soul arrive for the sequence; a Ref of its
// own so the flights can hold it.
class OpeningBattleListener : public engine::Ref {
public:
    // autorelease gives up the creator's reference, so whatever receives the listener must retain
    // it for the callback to reach it. Callers therefore pass it straight into a flight and keep
    // no pointer.
    static OpeningBattleListener* create(AnalogyAnimation* sequence) {
        auto* listener = new OpeningBattleListener();
        listener->m_pSequence = sequence;
        listener->autorelease();
        return listener;
    }
    // The Node argument is there for the callFuncN signature and is not used. The row named
    // BarrageGroupCallBack is scheduled by no other row; it runs when a volley reports in here.
    void volleyLanded(engine::Node*) { forward("BarrageGroupCallBack"); }
    void soulArrived() { forward("setStep_13_6"); }

private:
    // Both callbacks pass through this test. A valid pointer is not enough, because the listener
    // itself keeps the sequence alive after it has ended; stillPlaying tells whether a step may
    // still run.
    void forward(const char* step) {
        if (m_pSequence && stillPlaying())
            m_pSequence->runStep(step);
    }
    // A counted reference, since a flight can outlast the sequence's run: the object stays valid
    // for as long as the listener exists.
    engine::RefPtr<AnalogyAnimation> m_pSequence;
};

// An absent figure gives a default Point, so swordVolley can add its random spread without a test
// of its own.
Point figurePoint(AnalogyAnimation& a, const AnalogyFigure& who) {
    engine::Node* node = a.figure(who);
    return node ? node->getPosition() : Point();
}

// Fires one volley and schedules the next, so the chain ends by itself: setStep_9_2_4 sets the
// counter to 0, counts 1 to 8 fire, and the ninth call returns before scheduling. Volleys leave
// 0.2 s apart, so the last starts 1.4 s after the first.
void swordVolley(AnalogyAnimation& a) {
    const int counter = a.getCounter() + 1;
    a.setCounter(counter);
    if (counter > kVolleys)
        return;
    // Both ends are drawn again for each volley, up to 50 either way around the fairy and up to 30
    // around the ghost king, so the volleys do not follow one line.
    const float ax = static_cast<float>(Utils::getRand(-50, 50));
    const float ay = static_cast<float>(Utils::getRand(-50, 50));
    const Point from = figurePoint(a, monster(ob::kFairy)) + Point(ax, ay);
    const float cx = static_cast<float>(Utils::getRand(-30, 30));
    const float cy = static_cast<float>(Utils::getRand(-30, 30));
    const Point to = figurePoint(a, monster(ob::kGhostKing)) + Point(cx, cy);
    engine::Array* swords = engine::Array::create();
    // A picture that fails to load makes the volley smaller but does not stop it.
    for (int i = 0; i < kSwordsPerVolley; ++i)
        if (engine::Sprite* sword = engine::Sprite::create("images/jian.png"))
            swords->addObject(sword);
    if (BarrageGroup* volley = BarrageGroup::createGroup(
            from, to, 0.6f, 0.15f, OpeningBattleListener::create(&a),
            engine::callFuncNSelector(&OpeningBattleListener::volleyLanded), a.getGameMap(), swords))
        volley->play();
    // Kept outside the test on the group, so a volley that could not be made does not break the
    // chain.
    a.scheduleStep("setStep_9_2_1", 0.2f);
}

// Driven by a volley's landing and not by a fixed delay, so the king's position is read at the
// moment of the hit. The burst appears at a random height up to 60 above it.
void volleyHitsGhostKing(AnalogyAnimation& a) {
    GeneralMonster* king = monsterOf(a, ob::kGhostKing);
    GameMap* map = a.getGameMap();
    if (king && map)
        map->addAnalogyAnimation(
            50023, king->getPosition() + Point(0, static_cast<float>(Utils::getRand(0, 60))), false);
}

// ---- Segments 13 to 16: the double, the fire and the soul ----

void doubleArrives(AnalogyAnimation& a) {
    Player* twin = playerOf(a, ob::kDouble);
    if (!twin)
        return;
    twin->setDirection(Point(2, 1), Point(1, 2));
    // The row is subtracted from the map height because map rows are counted from the opposite end
    // to y: with a height of 100 and an end row of 40, the double starts 60 cells plus 70 up.
    twin->setPosition(
        Point(30 * g_aa_pintx_end + 560, AnalogyAnimation::kCellSize * (g_aa_map_h - g_aa_pinty_end) + 70));
    twin->setWalk();
    twin->runAction(engine::MoveTo::create(
        1.0f, AnalogyAnimation::cellPoint(g_aa_pintx_end, g_aa_pinty_end, Point(370, -70))));
    // The walk takes 1.0 s, and setStep_11_3 then makes the double stand. doubleJoinsFairy uses
    // the same step with its own walking time of 1.5 s.
    a.scheduleStep("setStep_11_3", 1.0f);
}

void greyOverlay(AnalogyAnimation& a, bool on) {
    if (GameMap* map = a.getGameMap())
        map->showHuise(on);
}

// The fire sweeps the second site: a skill drawn as a bone animation (no
// frames are built for it), handed to the map to burst where it stands.
void fireSweeps(AnalogyAnimation& a) {
    // Without a map no skill is created, so the single test below covers both cases. The position
    // has to be set before the hand-over at the end, because the fire bursts where the skill
    // stands.
    GameMap* map = a.getGameMap();
    Skill* skill = map ? Skill::create(kFireSkill) : nullptr;
    if (!skill)
        return;
    skill->setFrameKind(Skill::kFrameKindBone);
    skill->refreshEffect(skill->getEffectId0());
    skill->setArriveTarget(false);
    skill->setPosition(AnalogyAnimation::cellPoint(g_aa_pintx_end, g_aa_pinty_end, Point(-30, 80)));
    map->skillCallBack(skill);
}

void removeFlames(AnalogyAnimation& a) {
    if (GameMap* map = a.getGameMap())
        map->removeAnalogyRanshao();
}
void greyOverlayOn(AnalogyAnimation& a) {
    greyOverlay(a, true);
}
void greyOverlayOff(AnalogyAnimation& a) {
    greyOverlay(a, false);
}

// The goal is worked out once, when the walk starts: a fairy at (500, 400) sends the double to
// (560, 340). He would not follow her if she moved during the 1.5 s.
void doubleJoinsFairy(AnalogyAnimation& a) {
    Player* twin = playerOf(a, ob::kDouble);
    GeneralMonster* fairy = monsterOf(a, ob::kFairy);
    if (!twin || !fairy)
        return;
    twin->setWalk();
    twin->runAction(engine::MoveTo::create(1.5f, fairy->getPosition() + Point(60, -60)));
    a.scheduleStep("setStep_11_3", 1.5f);
}

// Without the double or the fairy (or the HUD) no soul flies and checkpoint
// 14 would never come, so the battle ends there.
void soulLeavesTheFairy(AnalogyAnimation& a) {
    Player* twin = playerOf(a, ob::kDouble);
    GeneralMonster* fairy = monsterOf(a, ob::kFairy);
    GameScene* scene = a.getGameScene();
    GameMap* map = a.getGameMap();
    // The requirements are gathered in one flag because it is needed twice: to start the flight,
    // and after the fairy has left to decide whether the battle must be ended from here.
    const bool flies = twin && fairy && map && scene && scene->getUIMain();
    if (flies) {
        // The soul flies in 3 s along the curve from its first control point.
        const Point to = twin->getPosition();
        // The braces hold the end point, then the two control points. With the fairy at (540, 360)
        // and the double at (600, 300), the soul ends at (600, 340), and its control points are
        // (540, 400) and (370, 550), which bends the path up and to the left.
        const engine::BezierConfig curve{to + Point(0, 40), fairy->getPosition() + Point(0, 40),
                                         to + Point(-230, 250)};
        map->runSoulAction(fairy, curve, OpeningBattleListener::create(&a),
                           CSoul::callFuncSelector(&OpeningBattleListener::soulArrived));
    }
    // The fairy leaves whether or not a soul flies, but only after the flight has been set up,
    // since her position and her sprite are used for it.
    if (scene)
        scene->netMonsterLeave(engine::Integer::create(ob::kFairy));
    if (!flies) {
        engine::log("AnalogyAnimation: no soul can fly to the double, the battle ends");
        // The soul's arrival would have lifted the grey overlay; the skip does too.
        greyOverlayOff(a);
        // Goes straight to the ending and bypasses setStep_13_6 and setStep_13_7, which are
        // reached through the soul's arrival.
        a.runStep("setStep_13_8");
    }
}

// ---- Segment 17: the end ----

void battleEnds(AnalogyAnimation& a) {
    // The battle music gives way to the scene's own. The fade out takes 0.3 s, the delay after
    // which setStep_13_9 runs battleGone, so the camera is moved back with the scene dark.
    CustomAudio::shareCustomAudio()->playBackgroundMusic(kBattleScene);
    a.sendAnalogyAnimationEnd();
    fadeScene(a, false, 0.3f);
}

void battleGone(AnalogyAnimation& a) {
    // Ending releases the sequence; the map and the scene outlive it.
    engine::RefPtr<AnalogyAnimation> keep(&a);
    // The map is fetched before the sequence is ended and used again afterwards, so the last call
    // does not have to ask an ended sequence for it.
    GameMap* map = a.getGameMap();
    if (map)
        map->moveMap1(AnalogyAnimation::cellPoint(g_aa_pintx_end, g_aa_pinty_end, Point(-30, -30)));
    // Starts after the camera has been moved, so the scene brightens on the final view and the
    // jump is not seen.
    fadeSceneIn(a);
    if (GameScene* scene = a.getGameScene())
        scene->setAnalogyAnimation(false, a.getKind());
    if (map)
        map->setNPCRender();
}

} // namespace

// Builds the table the sequence plays from: a row holds a name, a flag that makes it repeat until
// unscheduled, and actions run in order. Rows refer to one another by name strings, so the
// compiler does not catch a misspelt one. A checkpoint row schedules nothing, so the main chain
// rests there until the next segment's first step is started, while steps already scheduled go on.
AnalogyStepRows openingAnalogySteps() {
    const AnalogyFigure fairy = monster(ob::kFairy);
    const AnalogyFigure king = monster(ob::kGhostKing);
    const AnalogyFigure twin = player(ob::kDouble);
    // The zero offset, for effects shown right at their figure.
    const Point at;
    AnalogyStepRows rows;

    // Segment 1: start to checkpoint 1; the skirmish goes on until setStep_1_3.
    rows.push_back({"setStep_1_1",
                    false,
                    {call(&playBattleMusic), call(&hideNpcs),
                     camera(AnalogyAnimation::cellPoint(g_aa_pintx, g_aa_pinty, Point(-10, -30))),
                     call(&enterStartCast), schedule("setStep_1_2", 0.1f), schedule("setStep_1_1_1", 0.1f)}});
    // Comes 0.1 s after the start, at the same delay as setStep_1_2, so the skirmish plays on
    // behind the checkpoint.
    rows.push_back({"setStep_1_1_1", false, {checkpoint(1)}});
    // The starts are staggered by 0.1 s so the blows do not fall together: the five standing
    // monsters begin at 1.0 to 1.4 s and the waves at 3.0, 3.1 and 3.2 s, the third wave ahead of
    // the second.
    rows.push_back(
        {"setStep_1_2",
         false,
         {schedule("setStep_1_2_4", 1.0f), schedule("setStep_1_2_5", 1.1f), schedule("setStep_1_2_6", 1.2f),
          schedule("setStep_1_2_7", 1.3f), schedule("setStep_1_2_8", 1.4f), schedule("setStep_1_2_1", 3.0f),
          schedule("setStep_1_2_3", 3.1f), schedule("setStep_1_2_2", 3.2f)}});
    // The row index and the template argument name the same wave and must agree; a mismatch would
    // compile and send out one wave on another's schedule.
    rows.push_back(waveRow(0, &waveSetsOut<0>));
    rows.push_back(waveRow(1, &waveSetsOut<1>));
    rows.push_back(waveRow(2, &waveSetsOut<2>));
    for (int w = 0; w < 3; ++w)
        rows.push_back(waveArrivesRow(w));
    // These pairs repeat the ids held in kWaves, as template arguments have to be constants
    // written out here. A change of id in the table must be made in the attack and death rows too.
    rows.push_back({"setStep_1_2_1_2", false, {call(&monsterAttacks<-10, -1000>)}});
    rows.push_back({"setStep_1_2_2_2", false, {call(&monsterAttacks<-11, -101>)}});
    rows.push_back({"setStep_1_2_3_2", false, {call(&monsterAttacks<-12, -102>)}});
    rows.push_back({"setStep_1_2_1_3", false, {call(&playerAttacks<-1000, -10>)}});
    rows.push_back({"setStep_1_2_2_3", false, {call(&playerAttacks<-101, -11>)}});
    // Wave 3's player keeps striking until its wave starts again.
    rows.push_back(
        {"setStep_1_2_3_3", false, {call(&playerAttacks<-102, -12>), schedule("setStep_1_2_3_3", 2.0f)}});
    rows.push_back({"setStep_1_2_1_4", false, {act(AnalogyOp::Die, monster(-10))}});
    rows.push_back({"setStep_1_2_2_4", false, {act(AnalogyOp::Die, monster(-11))}});
    rows.push_back({"setStep_1_2_3_4", false, {act(AnalogyOp::Die, monster(-12))}});
    // The skirmish's other blows, every 2 s.
    rows.push_back(
        {"setStep_1_2_4", false, {call(&monsterAttacks<-13, -1000>), schedule("setStep_1_2_4", 2.0f)}});
    rows.push_back(
        {"setStep_1_2_5", false, {call(&monsterAttacks<-14, -101>), schedule("setStep_1_2_5", 2.0f)}});
    rows.push_back(
        {"setStep_1_2_6", false, {call(&monsterAttacks<-15, -101>), schedule("setStep_1_2_6", 2.0f)}});
    rows.push_back(
        {"setStep_1_2_7", false, {call(&monsterAttacks<-16, -102>), schedule("setStep_1_2_7", 2.0f)}});
    rows.push_back(
        {"setStep_1_2_8", false, {call(&monsterAttacks<-17, -102>), schedule("setStep_1_2_8", 2.0f)}});

    // Segment 2: checkpoint 1 to checkpoint 2.
    rows.push_back({"setStep_2_1", false, {schedule("setStep_2_2", 0.04f)}});
    // The true flag keeps this row running at the 0.04 s given by setStep_2_1, about 25 calls a
    // second, until panCamera unschedules it.
    rows.push_back({"setStep_2_2", true, {call(&panCamera)}});

    // Segment 3: checkpoint 2 to checkpoint 21.
    rows.push_back(
        {"setStep_3_1", false, {call(&enterFairyWithAura), setCounter(1), schedule("setStep_3_2", 0.5f)}});
    // Written out one by one and not in a loop, because auraGlow takes its index as a template
    // argument.
    rows.push_back({kAuraSteps[0], true, {call(&auraGlow<0>)}});
    rows.push_back({kAuraSteps[1], true, {call(&auraGlow<1>)}});
    rows.push_back({kAuraSteps[2], true, {call(&auraGlow<2>)}});
    rows.push_back({kAuraSteps[3], true, {call(&auraGlow<3>)}});
    rows.push_back({kAuraSteps[4], true, {call(&auraGlow<4>)}});
    rows.push_back({kAuraSteps[5], true, {call(&auraGlow<5>)}});
    rows.push_back({kAuraSteps[6], true, {call(&auraGlow<6>)}});
    rows.push_back({kAuraSteps[7], true, {call(&auraGlow<7>)}});
    rows.push_back({"setStep_3_2", false, {call(&fadeSceneOut<3>), schedule("setStep_4_1_1", 0.3f)}});
    // The change of site happens in the dark: the camera jumps and the map is hidden at once, then
    // 0.5 s later the map returns, the scene fades in and the skirmish's figures are sent away.
    // The grey overlay stays on until the soul arrives or the battle ends without it.
    rows.push_back(
        {"setStep_4_1_1",
         false,
         {stopSound(1),
          camera(AnalogyAnimation::cellPoint(g_aa_pintx_end, g_aa_pinty_end + 1, Point(-20, 0))),
          call(&hideMap), call(&fadeSceneOutAtOnce), call(&greyOverlayOn), schedule("setStep_4_1_6", 0.5f),
          schedule("setStep_4_2_1", 3.0f), schedule("setStep_1_3", 0.5f)}});
    rows.push_back({"setStep_4_1_6", false, {call(&showMap), sound(2), call(&fadeSceneIn)}});
    rows.push_back({"setStep_1_3", false, {call(&endSkirmish)}});
    rows.push_back({"setStep_4_2_1", false, {checkpoint(21), sound(3)}});

    // Segment 4: checkpoint 21 to checkpoint 4.
    rows.push_back({"setStep_4_2_2",
                    false,
                    {schedule("setStep_4_1_8", 1.0f), schedule("setStep_4_1_9", 1.0f),
                     schedule("setStep_4_1_7", 2.0f), schedule("setStep_4_1", 3.0f)}});
    rows.push_back({"setStep_4_1_8", false, {call(&enterGhostKing), bossState(king, 3), fadeIn(king, 0.5f)}});
    rows.push_back({"setStep_4_1_9", false, {effect(50016, king, at)}});
    rows.push_back({"setStep_4_1_7", false, {bossState(king, 4)}});
    rows.push_back({"setStep_4_1", false, {checkpoint(4)}});

    // Segment 5: checkpoint 4 to checkpoint 23.
    rows.push_back({"setStep_4_1_3",
                    false,
                    {fadeOut(king, 0.3f), schedule("setStep_4_1_4", 1.0f), schedule("setStep_4_2_3", 2.0f)}});
    // The king faded out in 0.3 s and this runs at 1.0 s, so he is moved while invisible. The
    // empty figure means no anchor: the point given is a place on the map and not an offset,
    // unlike in waveArrivesRow.
    rows.push_back(
        {"setStep_4_1_4",
         false,
         {bossState(king, 9),
          place(king, {}, AnalogyAnimation::cellPoint(g_aa_pintx_end, g_aa_pinty_end, Point(170, -130))),
          fadeIn(king, 0.7f), effect(50017, king, at)}});
    rows.push_back({"setStep_4_2_3", false, {checkpoint(23)}});

    // Segment 6: checkpoint 23 to checkpoint 6.
    rows.push_back({"setStep_4_2_4", false, {schedule("setStep_4_1_5", 1.5f)}});
    rows.push_back({"setStep_4_1_5",
                    false,
                    {bossState(king, 0), schedule("setStep_5_1", 0.3f), schedule("setStep_4_2", 0.6f)}});
    // Counted from setStep_4_1_5, the hit lands at 0.3 s, the aura stops at 0.5 s, and at 0.6 s
    // the king is knocked back and changes state.
    rows.push_back(
        {"setStep_5_1",
         false,
         {sound(4), stopSound(2), effect(50005, fairy, at), call(&fairySitEffectOff),
          schedule("setStep_6_2_3", 0.2f), schedule("setStep_5_1_1", 0.3f), schedule("setStep_6_1", 2.0f)}});
    rows.push_back({"setStep_6_2_3", false, {call(&stopAura), bossState(fairy, 7)}});
    rows.push_back({"setStep_4_2", false, {bossState(king, 9)}});
    rows.push_back({"setStep_5_1_1", false, {knockBack(king, Point(15, -10), 0.15f)}});
    rows.push_back({"setStep_6_1", false, {checkpoint(6)}});

    // Segment 7: checkpoint 6 to checkpoint 7 (two steps run after it appears).
    rows.push_back({"setStep_6_2",
                    false,
                    {bossState(king, 1), schedule("setStep_6_2_1", 0.2f), schedule("setStep_6_2_4", 0.4f),
                     schedule("setStep_6_2_2", 0.6f), schedule("setStep_6_3", 2.0f)}});
    rows.push_back({"setStep_6_2_1", false, {sound(5), effect(70018, fairy, at)}});
    rows.push_back({"setStep_6_2_4", false, {sound(4), effect(50005, fairy, at)}});
    rows.push_back({"setStep_6_2_2", false, {bossState(king, 9)}});
    rows.push_back({"setStep_6_3",
                    false,
                    {bossState(king, 1), schedule("setStep_6_2_8", 0.2f), schedule("setStep_6_2_9", 0.6f),
                     schedule("setStep_6_2_5", 0.4f), schedule("setStep_6_2_6", 0.8f),
                     schedule("setStep_6_2_2", 0.6f), schedule("setStep_7_1", 2.0f)}});
    rows.push_back({"setStep_6_2_8", false, {sound(5), effect(70018, fairy, Point(10, 10))}});
    rows.push_back({"setStep_6_2_5", false, {sound(6), sound(4), effect(50004, fairy, at)}});
    rows.push_back({"setStep_6_2_9", false, {sound(5), call(&fairyScatteredFlames)}});
    // Counted from setStep_6_3, this runs at 0.8 s and setStep_6_2_7 at 2.1 s, just after
    // checkpoint 7 at 2.0 s; setStep_7_2_2 follows at 2.3 s.
    rows.push_back(
        {"setStep_6_2_6", false, {sound(6), effect(50006, fairy, at), schedule("setStep_6_2_7", 1.3f)}});
    rows.push_back({"setStep_7_1", false, {checkpoint(7)}});
    rows.push_back({"setStep_6_2_7",
                    false,
                    {bossState(fairy, 4), knockBack(fairy, Point(-50, 20), 0.2f), call(&fairyTakesPlainSkill),
                     schedule("setStep_7_2_2", 0.2f)}});
    // Shared by several segments to bring the fairy back to state 7 after a strike or a hit, so a
    // change here shows in all of them.
    rows.push_back({"setStep_7_2_2", false, {bossState(fairy, 7)}});

    // Segment 8: checkpoint 7 to checkpoint 71.
    rows.push_back({"setStep_7_1_1", false, {checkpoint(71)}});

    // Segment 9: checkpoint 71 to checkpoint 73.
    rows.push_back(
        {"setStep_7_2",
         false,
         {bossState(fairy, 1), schedule("setStep_7_2_7", 0.3f), schedule("setStep_7_2_8", 1.0f),
          schedule("setStep_7_2_1", 1.7f), schedule("setStep_7_2_2", 2.0f), schedule("setStep_7_3", 4.5f)}});
    rows.push_back({"setStep_7_2_7", false, {effect(50014, fairy, Point(10, 80))}});
    rows.push_back({"setStep_7_2_8", false, {sound(7)}});
    // The follow-ups are scheduled whether or not the ghost king is there.
    rows.push_back({"setStep_7_2_1",
                    false,
                    {effect(70020, king, Point(20, 30)), effect(70020, king, Point(-100, 70)),
                     effect(70020, king, Point(-90, -90)), effect(70020, king, Point(190, 90)),
                     bossState(king, 2), schedule("setStep_7_2_3", 2.1f), schedule("setStep_7_2_4", 2.2f),
                     schedule("setStep_7_2_5", 2.4f)}});
    rows.push_back({"setStep_7_2_3", false, {effect(50010, king, Point(10, 10))}});
    // The effect of setStep_7_2_3 starts 0.1 s earlier, so the king vanishes behind it; he is
    // shown again 0.2 s later in state 9.
    rows.push_back({"setStep_7_2_4", false, {act(AnalogyOp::Hide, king)}});
    rows.push_back({"setStep_7_2_5", false, {act(AnalogyOp::Show, king), bossState(king, 9)}});
    rows.push_back({"setStep_7_3", false, {checkpoint(73)}});

    // Segment 10: checkpoint 73 to checkpoint 9 (its last step runs during checkpoint 9).
    rows.push_back(
        {"setStep_8_2",
         false,
         {sound(8), bossState(king, 0), schedule("setStep_8_2_15", 0.3f), schedule("setStep_4_2", 2.0f),
          schedule("setStep_8_2_6", 1.6f), schedule("setStep_8_2_7", 2.0f)}});
    rows.push_back({"setStep_8_2_15", false, {effect(50015, king, Point(10, 60))}});
    rows.push_back(
        {"setStep_8_2_6", false, {sound(9), effect(50007, fairy, at), schedule("setStep_8_2_8", 2.5f)}});
    // Two schedules of one step at one moment run it once, at the later delay.
    rows.push_back(
        {"setStep_8_2_7",
         false,
         {call(&enterBeast<-22>), call(&enterBeast<-23>), bossState(monster(-23), 1, false),
          call(&enterBeast<-24>), bossState(monster(-24), 1, true), call(&enterBeast<-25>),
          bossState(monster(-25), 0, true), schedule("setStep_8_2_9", 1.0f), schedule("setStep_8_2_10", 1.5f),
          schedule("setStep_8_2_16", 1.5f), schedule("setStep_8_2_16", 2.3f), schedule("setStep_7_2_2", 1.8f),
          schedule("setStep_7_2_2", 2.6f), schedule("setStep_8_2_11", 1.8f), schedule("setStep_8_2_12", 2.3f),
          schedule("setStep_8_2_1", 3.0f)}});
    // The first pair lunges at 1.0 s, strikes at 1.5 and falls back at 2.3; the second pair does
    // the same at 1.8, 2.3 and 3.1. The fairy's flinch in setStep_8_2_16 thus falls on the second
    // pair's strike, at 2.3 s.
    rows.push_back({"setStep_8_2_9",
                    false,
                    {bossState(monster(-22), 4, false), moveBy(monster(-22), Point(-40, -40), 0.3f),
                     bossState(monster(-24), 5, true), moveBy(monster(-24), Point(40, 40), 0.3f)}});
    rows.push_back({"setStep_8_2_10",
                    false,
                    {bossState(monster(-22), 2, false), bossState(monster(-24), 3, true),
                     schedule("setStep_8_2_14", 0.8f)}});
    rows.push_back({"setStep_8_2_11",
                    false,
                    {bossState(monster(-23), 5, false), moveBy(monster(-23), Point(-40, 40), 0.3f),
                     bossState(monster(-25), 4, true), moveBy(monster(-25), Point(40, -40), 0.3f)}});
    rows.push_back({"setStep_8_2_8", false, {effect(50008, fairy, at)}});
    rows.push_back({"setStep_8_2_12",
                    false,
                    {bossState(monster(-23), 3, false), bossState(monster(-25), 2, true),
                     schedule("setStep_8_2_13", 0.8f)}});
    rows.push_back({"setStep_8_2_16", false, {bossState(fairy, 5), call(&fairyTakesPlainSkill)}});
    rows.push_back(
        {"setStep_8_2_14", false, {bossState(monster(-22), 0, false), bossState(monster(-24), 1, true)}});
    // The strike shows at 0.3 s, the beasts are flung and change state at 0.8, are removed at 2.4,
    // and the fairy rises at 2.5 with the site cleared.
    rows.push_back(
        {"setStep_8_2_1",
         false,
         {bossState(fairy, 0), schedule("setStep_8_2_2", 0.3f), schedule("setStep_7_2_2", 0.6f),
          schedule("setStep_8_2_3", 0.8f), schedule("setStep_8_2_5", 0.8f), schedule("setStep_8_2_4", 2.4f),
          schedule("setStep_9_1_1", 2.5f), schedule("setStep_9_1", 5.0f)}});
    rows.push_back(
        {"setStep_8_2_13", false, {bossState(monster(-23), 1, false), bossState(monster(-25), 0, true)}});
    rows.push_back({"setStep_8_2_2", false, {skillSound(kBeastHitSkill), effect(50020, fairy, at)}});
    rows.push_back({"setStep_8_2_3", false, {call(&beastsStruck)}});
    rows.push_back({"setStep_8_2_5",
                    false,
                    {bossState(monster(-22), 6, false), bossState(monster(-23), 6, false),
                     bossState(monster(-24), 6, false), bossState(monster(-25), 6, false)}});
    rows.push_back({"setStep_8_2_4",
                    false,
                    {act(AnalogyOp::Remove, monster(-22)), act(AnalogyOp::Remove, monster(-23)),
                     act(AnalogyOp::Remove, monster(-24)), act(AnalogyOp::Remove, monster(-25))}});
    // Counted from setStep_8_2_1, this starts at 2.5 s, the rise ends at 4.5 and checkpoint 9
    // comes at 5.0. setStep_9_1_2 follows at 6.1, which is why it runs during the checkpoint.
    rows.push_back({"setStep_9_1_1",
                    false,
                    {bossState(fairy, 3), call(&fairyRises), schedule("setStep_9_1_6", 2.0f),
                     schedule("setStep_9_1_2", 3.6f)}});
    rows.push_back({"setStep_9_1_6", false, {sound(10), call(&boneAnimation<50018>)}});
    rows.push_back({"setStep_9_1", false, {checkpoint(9)}});
    rows.push_back({"setStep_9_1_2", false, {call(&boneAnimation<50019>)}});

    // Segment 11: checkpoint 9 to checkpoint 101.
    rows.push_back(
        {"setStep_9_2",
         false,
         {sound(11), bossState(fairy, 1), schedule("setStep_10_2_3", 0.1f), schedule("setStep_9_2_5", 0.1f),
          schedule("setStep_9_1_2", 2.1f), schedule("setStep_9_2_4", 0.3f), schedule("setStep_9_2_2", 1.6f),
          schedule("setStep_10_1_1", 5.0f)}});
    rows.push_back({"setStep_10_2_3", false, {call(&fairyMagicDown)}});
    rows.push_back({"setStep_9_2_5", false, {call(&boneAnimation<50022>)}});
    // The counter is shared with the camera pan and was last set to 1 by setStep_3_1, so it has to
    // be cleared before the volleys count on it.
    rows.push_back({"setStep_9_2_4", false, {setCounter(0), schedule("setStep_9_2_1", 0.1f)}});
    rows.push_back({"setStep_9_2_1", false, {call(&swordVolley)}});
    rows.push_back(
        {"BarrageGroupCallBack", false, {call(&volleyHitsGhostKing), schedule("setStep_9_2_3", 0.1f)}});
    rows.push_back({"setStep_9_2_3", false, {knockBack(king, Point(20, -12), 0.1f)}});
    rows.push_back({"setStep_9_2_2", false, {bossState(fairy, 3)}});
    rows.push_back({"setStep_10_1_1", false, {checkpoint(101)}});

    // Segment 12: checkpoint 101 to checkpoint 10.
    rows.push_back({"setStep_10_1", false, {checkpoint(10)}});

    // Segment 13: checkpoint 10 to checkpoint 11.
    rows.push_back({"setStep_10_2",
                    false,
                    {sound(12), effect(50013, king, at), schedule("setStep_10_2_1", 0.3f),
                     schedule("setStep_10_2_3", 1.0f), schedule("setStep_10_2_2", 2.5f),
                     schedule("setStep_11_1", 5.0f), schedule("setStep_11_2", 6.0f)}});
    // The king is removed 0.3 s into effect 50013, which covers his disappearance.
    rows.push_back({"setStep_10_2_1", false, {act(AnalogyOp::Remove, king)}});
    // Starts at 2.5 s and lasts 2 s, so the fairy is down at 4.5 s, before the double comes in at
    // 5.0.
    rows.push_back({"setStep_10_2_2", false, {bossState(fairy, 3), call(&fairyDescends)}});
    rows.push_back({"setStep_11_1", false, {call(&doubleArrives)}});
    rows.push_back({"setStep_11_2", false, {checkpoint(11)}});
    rows.push_back({"setStep_11_3", false, {act(AnalogyOp::Stand, twin)}});

    // Segment 14: checkpoint 11 to checkpoint 12.
    rows.push_back({"setStep_12_1", false, {checkpoint(12)}});

    // Segment 15: checkpoint 12 to checkpoint 13.
    rows.push_back(
        {"setStep_12_2",
         false,
         {bossState(fairy, 1), schedule("setStep_7_2_7", 0.3f), schedule("setStep_12_2_1", 1.7f),
          schedule("setStep_7_2_2", 2.0f), schedule("setStep_12_3", 1.7f), schedule("setStep_13_2", 4.8f),
          schedule("setStep_13_1", 4.8f), schedule("setStep_13_3", 6.5f)}});
    // Stops the sound started by setStep_8_2_6, so the number must stay the same in both rows.
    rows.push_back({"setStep_12_2_1", false, {sound(13), stopSound(9), call(&fireSweeps)}});
    rows.push_back({"setStep_12_3", false, {call(&removeFlames), effect(50009, fairy, at)}});
    rows.push_back({"setStep_13_2", false, {bossState(fairy, 8), schedule("setStep_13_2_1", 0.2f)}});
    // The walk starts at 4.8 s and takes 1.5 s, so the double stands beside the fairy at 6.3 s,
    // before checkpoint 13 at 6.5.
    rows.push_back({"setStep_13_1", false, {call(&doubleJoinsFairy)}});
    rows.push_back({"setStep_13_2_1", false, {bossState(fairy, 2)}});
    rows.push_back({"setStep_13_3", false, {checkpoint(13)}});

    // Segment 16: checkpoint 13 to checkpoint 14.
    rows.push_back({"setStep_13_4",
                    false,
                    {sound(14), bossState(fairy, 9), effect(50012, fairy, Point(0, 60)),
                     schedule("setStep_13_5", 0.7f)}});
    rows.push_back({"setStep_13_5", false, {call(&soulLeavesTheFairy)}});
    // Started by the soul's arrival and by no other row. Counted from setStep_13_4, the soul
    // leaves at 0.7 s, flies for 3 s and arrives at 3.7; checkpoint 14 follows at about 4.4.
    rows.push_back(
        {"setStep_13_6",
         false,
         {effect(50011, twin, Point(10, 70)), call(&greyOverlayOff), schedule("setStep_13_7", 0.7f)}});
    rows.push_back({"setStep_13_7", false, {checkpoint(14)}});

    // Segment 17: checkpoint 14 (or a skip) to the end.
    rows.push_back({"setStep_13_8", false, {call(&battleEnds), schedule("setStep_13_9", 0.3f)}});
    rows.push_back({"setStep_13_9", false, {call(&battleGone)}});
    return rows;
}
