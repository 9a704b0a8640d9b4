/*
 * Plays scripted sequences from a table of named steps, each a list of actions that runStep hands
 * to perform one by one. A sequence moves on through timers: a Schedule action names the next
 * step, and stepTimer runs it when the time is up. Checkpoint actions store an id and tell the
 * HUD; reSartAnalogyAnimation later looks up the step that goes on from that id. Figures are
 * looked up afresh for each action, so one that has left the map is skipped. Since a step may end
 * the sequence, methods that run steps hold a reference to it meanwhile.
 */
#include "manager/scene/game/AnalogyAnimation.h"

#include <array>
#include <cstring>
#include <memory>

#include "Packets/analogyanimation/CGAnalogyAnimationEnd.h"
#include "common/Packet/SocketIOStream.h"
#include "common/custom/CustomAudio.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/actions/Actions.h"
#include "manager/fight/FightManager.h"
#include "manager/map/GameMap.h"
#include "manager/scene/game/AnalogySteps.h"
#include "manager/scene/game/GameScene.h"
#include "manager/sprite/BaseSprite.h"
#include "manager/sprite/ai/GeneralMonster.h"
#include "manager/sprite/ai/NPC/NPC.h"
#include "manager/sprite/player/Player.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"

const int g_aa_pintx = 57;
const int g_aa_pinty = 76;
const int g_aa_pintx_end = 70;
const int g_aa_pinty_end = 25;
// The map's height in cells, against which cellPoint turns row numbers into upward y values.
const int g_aa_map_h = 184;
const int g_aa_map_w = 120;
const int g_aa_monster_id = 31020;
const int g_aa_monster_id3 = 6001;
const int g_aa_npc_id4 = 1078;
const int g_aa_npc_id41 = 1079;

namespace {

engine::Scheduler* scheduler() {
    return engine::Director::getInstance()->getScheduler();
}

// What each kind runs first.
struct FirstStep {
    int kind;
    const char* step;
};
// A kind without a row starts no step, though init still succeeds.
constexpr std::array<FirstStep, 4> kFirstSteps{{
    {ANALOGYANIMATION_TYPE_BATTLE, "setStep_1_1"},
    {ANALOGYANIMATION_TYPE_SIT, "setStep_g1_0"},
    {ANALOGYANIMATION_TYPE_FIGHT, "setStep_g2_0"},
    {ANALOGYANIMATION_TYPE_ASSISTANT, "setStep_g3_0"},
}};

// The resume table: the step that goes on from each checkpoint.
struct Resume {
    int checkpoint;
    const char* step;
};
// An id without a row, such as 3, has no way on, and a restart from it does nothing. The step
// names must exist in the step table, or runStep only logs them. The array size has to grow with
// each added row.
constexpr std::array<Resume, 42> kResumeTable{{
    {1, "setStep_2_1"},        {2, "setStep_3_1"},       {4, "setStep_4_1_3"},     {6, "setStep_6_2"},
    {7, "setStep_7_1_1"},      {9, "setStep_9_2"},       {10, "setStep_10_2"},     {11, "setStep_12_1"},
    {12, "setStep_12_2"},      {13, "setStep_13_4"},     {14, "setStep_13_8"},     {21, "setStep_4_2_2"},
    {23, "setStep_4_2_4"},     {71, "setStep_7_2"},      {73, "setStep_8_2"},      {101, "setStep_10_1"},
    {1000, "setStep_g1_1"},    {1001, "setStep_g1_3"},   {1002, "setStep_g1_4"},   {1003, "setStep_g1_7"},
    {1004, "setStep_g1_8"},    {1005, "setStep_g1_9"},   {2000, "setStep_g2_2"},   {2001, "setStep_g2_3"},
    {2002, "setStep_g2_4_1"},  {2003, "setStep_g2_9"},   {2004, "setStep_g2_10"},  {2005, "setStep_g2_11"},
    {2006, "setStep_g2_12_0"}, {2007, "setStep_g2_4_5"}, {2008, "setStep_g2_4_6"}, {2009, "setStep_g2_12"},
    {3000, "setStep_g3_2"},    {3001, "setStep_g3_3"},   {3002, "setStep_g3_4"},   {3003, "setStep_g3_5"},
    {3004, "setStep_g3_6"},    {3005, "setStep_g3_7"},   {3006, "setStep_g3_8"},   {3007, "setStep_g3_9"},
    {3008, "setStep_g3_10"},   {3009, "Step_g3_end"},
}};

// The simulated figures of the opening battle, removed when it is skipped.
constexpr std::array<int, 8> kBattlePlayers{{-1000, -101, -102, -103, -104, -105, -106, -107}};
// The range is inclusive and counts downwards, -10 to -27, which makes 18 monsters.
constexpr int kFirstBattleMonster = -10;
constexpr int kLastBattleMonster = -27;

} // namespace

// The first step has already run when this returns. The result is auto-released, so a caller that
// wants the sequence to go on must retain it before the pool drains.
AnalogyAnimation* AnalogyAnimation::createAnalogyAnimation(GameScene* scene, int kind) {
    auto* sequence = new AnalogyAnimation();
    sequence->autorelease();
    // A step may end the sequence at once; the object lives until the pool drains.
    if (!sequence->init(scene, kind))
        return nullptr;
    return sequence;
}

AnalogyAnimation::~AnalogyAnimation() {
    // The timer callbacks hold a plain pointer to this object and must not outlive it.
    scheduler()->unscheduleAllForTarget(this);
}

bool AnalogyAnimation::init(GameScene* scene, int kind) {
    // Scene and kind are stored before the first step runs, because its actions already use them.
    m_pGameScene = scene;
    m_nKind = kind;
    for (const FirstStep& first : kFirstSteps)
        if (first.kind == kind)
            runStep(first.step);
    return true;
}

const char* AnalogyAnimation::resumeStepOf(int checkpointId) {
    for (const Resume& row : kResumeTable)
        if (row.checkpoint == checkpointId)
            return row.step;
    return nullptr;
}

void AnalogyAnimation::reSartAnalogyAnimation() {
    // The resume step may end the sequence, which lets the scene release it.
    engine::RefPtr<AnalogyAnimation> keep(this);
    // After checkpoint 73, for example, setStep_8_2 runs. The id is not cleared here, so a second
    // call before the next checkpoint runs the same step again.
    if (const char* step = resumeStepOf(m_nCheckpointId))
        runStep(step);
}

void AnalogyAnimation::skip() {
    // The cleanup below knows only the opening battle's figures and ends in its closing step, so
    // the other kinds ignore a skip.
    if (m_nKind != ANALOGYANIMATION_TYPE_BATTLE)
        return;
    engine::RefPtr<AnalogyAnimation> keep(this);
    GameScene* scene = m_pGameScene;
    if (UIMainLogic* hud = scene ? scene->getUIMainLogic() : nullptr)
        hud->sotpAnalogyConfirm();
    // A timer left pending would fire after the jump and play battle steps alongside the closing
    // one.
    unscheduleAllSteps();
    GameMap* map = getGameMap();
    if (map) {
        map->removeAnalogyRanshao();
        map->showHuise(false);
    }
    if (scene) {
        // Leaves go through the scene's network handlers by id, just as the Remove action does it
        // for players and monsters.
        for (int id : kBattlePlayers)
            scene->netPlayerLeave(engine::Integer::create(id));
        for (int id = kFirstBattleMonster; id >= kLastBattleMonster; --id)
            scene->netMonsterLeave(engine::Integer::create(id));
    }
    CustomAudio* audio = CustomAudio::shareCustomAudio();
    // Starts at 1; sound 0 is not touched.
    for (int n = 1; n < CustomAudio::kAnalogySoundCount; ++n)
        audio->stopAnalogyMusic(n);
    // The battle may be cut at any step, so the map is made visible whatever state that step left
    // it in.
    if (map)
        map->setVisible(true);
    // The same step that checkpoint 14 resumes with, so a skipped battle joins the ending of one
    // that was watched.
    runStep("setStep_13_8");
}

void AnalogyAnimation::sendAnalogyAnimationEnd() {
    // Only reports the kind to the server; pending steps stay scheduled.
    Packets::CGAnalogyAnimationEnd ended;
    ended.m_nKind = m_nKind;
    SocketOutputStream::SendPacket(&ended);
}

void AnalogyAnimation::detachGameScene() {
    // The flag is needed besides the unscheduling: a step that is running when this is called
    // finishes its action list and may still schedule timers, and runStep turns those away.
    m_bDetached = true;
    m_pGameScene = nullptr;
    unscheduleAllSteps();
}

// ---- The step mechanism ----

void AnalogyAnimation::runStep(const std::string& name) {
    if (m_bDetached)
        return;
    const AnalogyStep* row = findAnalogyStep(name);
    if (!row) {
        engine::log("AnalogyAnimation: no step %s", name.c_str());
        return;
    }
    // An action may make the scene release the sequence; this reference keeps it alive until the
    // loop is done.
    engine::RefPtr<AnalogyAnimation> keep(this);
    try {
        // The actions run in order within this one call. A failed Require drops those after it,
        // while what came before stays done, so a Schedule placed ahead of the Require still
        // fires.
        for (const AnalogyAction& action : row->actions)
            if (!perform(action))
                break;
    } catch (...) {
        // An exception ends this step only: it is reported with the step's name, and timers the
        // step had already scheduled go on.
        MyAssert("Classes/manager/scene/game/AnalogyAnimation", __LINE__, "runStep", "FALSE", "%s",
                 name.c_str());
    }
}

void AnalogyAnimation::scheduleStep(const std::string& name, float delay) {
    // The name is both the timer's key and the step to run, and is captured by value because the
    // callback outlives the argument. The timer repeats every delay seconds; stepTimer makes it a
    // single shot for ordinary steps.
    scheduler()->schedule([this, name](float) { stepTimer(name); }, this, name, delay, engine::kRepeatForever,
                          0.0f, false);
}

void AnalogyAnimation::stepTimer(const std::string& name) {
    const AnalogyStep* row = findAnalogyStep(name);
    // Unscheduled before the step runs, so that the step can schedule itself again under the same
    // name; done afterwards, this would cancel the new timer. Repeating steps keep theirs until
    // something unschedules them. An unknown name is dropped too, so it is logged once and not at
    // every interval.
    if (!row || !row->repeating)
        unscheduleStep(name);
    runStep(name);
}

void AnalogyAnimation::unscheduleStep(const std::string& name) {
    scheduler()->unschedule(engine::TimerKey(name), this);
}

bool AnalogyAnimation::isStepPending(const std::string& name) const {
    return scheduler()->isScheduled(engine::TimerKey(name), this);
}

void AnalogyAnimation::unscheduleAllSteps() {
    scheduler()->unscheduleAllForTarget(this);
}

void AnalogyAnimation::checkpoint(int id) {
    // Stored before the HUD is told, so a restart from within that call finds the new id. Without
    // a HUD the id is still kept.
    m_nCheckpointId = id;
    if (UIMainLogic* hud = m_pGameScene ? m_pGameScene->getUIMainLogic() : nullptr)
        hud->showAnalogyAnimation(id);
}

// ---- What the steps act on ----

GameMap* AnalogyAnimation::getGameMap() const {
    // After the scene is detached this falls back to a map that already exists, which may be null;
    // callers have to check.
    return m_pGameScene ? m_pGameScene->getGameMap() : GameMap::getExistingInstance();
}

engine::Point AnalogyAnimation::cellPoint(float column, float row, const engine::Point& offset) {
    // Rows count from the top and y grows upwards, so the row is taken from the map height: column
    // 57, row 76 gives x = 57 cells and y = 184 - 76 = 108 cells, each times kCellSize, plus the
    // offset in points.
    return engine::Point(kCellSize * column + offset.x, kCellSize * (g_aa_map_h - row) + offset.y);
}

// Null means either that no figure was named or that the named one is not there; callers that
// care, such as the Effect action, look at the kind as well.
engine::Node* AnalogyAnimation::figure(const AnalogyFigure& who) const {
    FightManager* fight = FightManager::getInstance();
    GameMap* map = getGameMap();
    switch (who.kind) {
    case AnalogyFigure::kNone:
        return nullptr;
    case AnalogyFigure::kOwnPlayer:
        return fight->getCurrentPlayer();
    case AnalogyFigure::kPlayer:
        return fight->getCurrentPlayer(who.id);
    case AnalogyFigure::kMonster:
        return fight->getCurrentMonster(who.id);
    case AnalogyFigure::kNpc:
        return map ? map->getNPC(who.id) : nullptr;
    // Takes the id from the sequence, not from the row, for an NPC the table cannot name in
    // advance.
    case AnalogyFigure::kSequenceNpc:
        return map ? map->getNPC(m_nNpcId) : nullptr;
    case AnalogyFigure::kMapChild:
        return map ? map->getChildByTag(who.id) : nullptr;
    }
    return nullptr;
}

BaseSprite* AnalogyAnimation::sprite(const AnalogyFigure& who) const {
    // Null also for a node that exists but is no BaseSprite, such as a plain child of the map.
    return dynamic_cast<BaseSprite*>(figure(who));
}

// Returns false only for a Require whose figure is missing. Every other action is skipped quietly
// when its figure or map is absent, and the step goes on.
bool AnalogyAnimation::perform(const AnalogyAction& action) {
    engine::Node* node = figure(action.who);
    BaseSprite* body = dynamic_cast<BaseSprite*>(node);
    GameMap* map = getGameMap();
    CustomAudio* audio = CustomAudio::shareCustomAudio();
    switch (action.op) {
    case AnalogyOp::Schedule:
        scheduleStep(action.step, action.seconds);
        break;
    case AnalogyOp::Unschedule:
        unscheduleStep(action.step);
        break;
    case AnalogyOp::Checkpoint:
        checkpoint(action.value);
        break;
    case AnalogyOp::Require:
        return node != nullptr;
    case AnalogyOp::Sound:
        audio->playAnalogyMusic(action.value);
        break;
    case AnalogyOp::StopSound:
        audio->stopAnalogyMusic(action.value);
        break;
    case AnalogyOp::SkillSound:
        audio->playGameMusicForSkill(action.value);
        break;
    case AnalogyOp::Effect:
        // With a figure, the point is an offset: a figure at (300, 200) and a point (0, 40) put
        // the effect at (300, 240). With no figure named, the point is the position itself. A
        // named figure that is missing drops the effect, which would otherwise appear near the
        // map's origin.
        if (map && (node || action.who.kind == AnalogyFigure::kNone))
            map->addAnalogyAnimation(
                action.value, (node ? node->getPosition() : engine::Point()) + action.point, action.flag);
        break;
    case AnalogyOp::FadeInEffect:
        if (engine::Node* kept = map ? map->getAnalogyID(action.value) : nullptr)
            Utils::setFadeInOrOut(kept, true, action.seconds);
        break;
    case AnalogyOp::RemoveEffect:
        if (map)
            map->removeAnalogyID(action.value);
        break;
    case AnalogyOp::Camera:
        if (map)
            map->moveMap1(action.point);
        break;
    case AnalogyOp::Show:
    case AnalogyOp::Hide:
        if (node)
            node->setVisible(action.op == AnalogyOp::Show);
        break;
    case AnalogyOp::Stand:
        if (body)
            body->setStand();
        break;
    case AnalogyOp::Walk:
        if (body)
            body->setWalk();
        break;
    case AnalogyOp::Attack:
        if (body)
            body->setAttack();
        break;
    case AnalogyOp::Injured:
        if (body)
            body->setInjured();
        break;
    case AnalogyOp::Die:
        if (body)
            body->setDeath();
        break;
    case AnalogyOp::BossState:
        // The model decides which setter gets the state value, and only the scripted models use
        // the flag. Other monsters ignore the action.
        if (auto* boss = dynamic_cast<GeneralMonster*>(node)) {
            if (boss->getModeID() == GeneralMonster::kGueiwangModel)
                boss->setGueiwangState(action.value);
            else if (boss->getModeID() == GeneralMonster::kXianziModel)
                boss->setXianziState(action.value);
            else if (GeneralMonster::isScriptedModel(boss->getModeID()))
                boss->setXiongShouState(action.value, action.flag);
        }
        break;
    case AnalogyOp::Turn:
        if (body)
            body->setDirection(action.point, action.point2);
        break;
    case AnalogyOp::MoveBy:
        if (node)
            node->runAction(engine::MoveBy::create(action.seconds, action.point));
        break;
    case AnalogyOp::MoveTo:
    case AnalogyOp::Place: {
        // Absolute, or an offset when another figure is named: with that figure at (500, 300), a
        // point (-60, 0) gives (440, 300). Its position is read once, so a MoveTo does not follow
        // it if it walks on. If it is missing the action is dropped.
        engine::Point target = action.point;
        if (action.other.kind != AnalogyFigure::kNone) {
            engine::Node* other = figure(action.other);
            if (!other)
                break;
            target = other->getPosition() + action.point;
        }
        if (!node)
            break;
        if (action.op == AnalogyOp::Place)
            node->setPosition(target);
        else
            node->runAction(engine::MoveTo::create(action.seconds, target));
        break;
    }
    case AnalogyOp::FadeIn:
    case AnalogyOp::FadeOut:
        if (node)
            Utils::setFadeInOrOut(node, action.op == AnalogyOp::FadeIn, action.seconds);
        break;
    case AnalogyOp::KnockBack:
        // The end point is relative to where the body stands now, even in the middle of another
        // move.
        if (body)
            body->beatBack(action.seconds, body->getPosition() + action.point);
        break;
    case AnalogyOp::Remove:
        // Without a scene nothing is removed, not even NPCs and map children. Players and monsters
        // leave by id through the scene, other nodes are just taken off their parent.
        if (!m_pGameScene)
            break;
        if (action.who.kind == AnalogyFigure::kPlayer)
            m_pGameScene->netPlayerLeave(engine::Integer::create(action.who.id));
        else if (action.who.kind == AnalogyFigure::kMonster)
            m_pGameScene->netMonsterLeave(engine::Integer::create(action.who.id));
        else if (node)
            node->removeFromParentAndCleanup(true);
        break;
    case AnalogyOp::SetCounter:
        m_nCounter = action.value;
        break;
    case AnalogyOp::ShowHud:
        if (engine::Node* hud = m_pGameScene ? m_pGameScene->getUIMain() : nullptr)
            hud->setVisible(action.flag);
        break;
    case AnalogyOp::Call:
        // Passes the sequence itself, for work that no other action covers.
        if (action.call)
            action.call(*this);
        break;
    }
    return true;
}

// ---- The one step table ----

const std::vector<AnalogyStepSource>& analogyStepSources() {
    // The order matters for equal names: findAnalogyStep returns the first match, so a guide step
    // hides an opening step of the same name.
    static const std::vector<AnalogyStepSource> sources{&guideAnalogySteps, &openingAnalogySteps};
    return sources;
}

const AnalogyStep* findAnalogyStep(const std::string& name) {
    // Built on the first lookup and left unchanged afterwards, so returned rows stay valid while
    // their steps run, even when an action looks up other steps.
    static const std::unique_ptr<AnalogyStepRows> table = [] {
        auto rows = std::make_unique<AnalogyStepRows>();
        for (AnalogyStepSource source : analogyStepSources())
            for (AnalogyStep& row : source())
                rows->push_back(std::move(row));
        return rows;
    }();
    for (const AnalogyStep& row : *table)
        if (name == row.name)
            return &row;
    return nullptr;
}
