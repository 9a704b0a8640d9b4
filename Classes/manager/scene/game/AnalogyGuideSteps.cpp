// The guide sequences: kind 4 (spirits fly to an NPC, the little fairy
// comes out and leaves the assistant icon), kind 2 (an NPC sits under a
// series of effects) and kind 3 (a monster is fought, a companion joins).
#include <array>

#include "common/Event/EventInterface.h"
#include "common/custom/assets/CustomAssetManager.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/map/NetMonsterData.h"
#include "data/npc/NpcData.h"
#include "engine/base/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/actions/Actions.h"
#include "manager/effect/CSoul.h"
#include "manager/fight/FightManager.h"
#include "manager/map/GameMap.h"
#include "manager/scene/game/AnalogyAnimation.h"
#include "manager/scene/game/AnalogySteps.h"
#include "manager/scene/game/GameScene.h"
#include "manager/sprite/CMagicWeapon.h"
#include "manager/sprite/ai/NPC/NPC.h"
#include "manager/ui/Guide/UIGuideLogic.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"

using namespace analogy;
using engine::Point;

namespace {

// The counting form of setStep_g3_4_1, run when a spirit lands.
constexpr const char* kSpiritLanded = "setStep_g3_4_1_arrival";
// Four waves of 5 make kSpiritCount: firstSpiritWave sends one at once and schedules three more, 4
// * 5 = 20. Change the wave size or the number of waves and the total must change with them, or
// the landing count misses the value that opens checkpoint 3003.
constexpr int kSpiritsPerWave = 5;
constexpr int kSpiritCount = 20;
// Must not exceed kSpiritCount. At 18 the fairy starts to fade in during the fourth wave's
// landings, shortly before the 20th opens the dialogue.
constexpr int kFairyAtSpirit = 18;
constexpr int kSpiritEffect = 50011;
constexpr int kFairyModel = 71099;
constexpr const char* kAssistantIconFrame = "UI_n_xiaozhushou0.png";
constexpr int kAssistantIconZ = 1000;
constexpr int kAssistantOpenEvent = 412;
// Serves both as the id of the record in enterMonster and as the id the step table looks the
// monster up by, so the two uses have to stay the same number.
constexpr int kKind3Monster = -30;
constexpr int kCompanionFigure = 778247;

// Hears the spirits land for the sequence; a Ref of its own so the map's
// soul flights can hold it.
class SpiritListener : public engine::Ref {
public:
    // The listener is auto-released, so a flight has to retain it to hear its landing. One is made
    // per spirit.
    static SpiritListener* create(AnalogyAnimation* sequence) {
        auto* listener = new SpiritListener();
        listener->m_pSequence = sequence;
        listener->autorelease();
        return listener;
    }
    // Runs the row directly instead of scheduling it. Spirits of a wave can land in the same
    // frame, and schedules of one step name merge into a single run, so five landings would count
    // as one.
    void landed() { m_pSequence->runStep(kSpiritLanded); }

private:
    // A strong reference: the sequence stays alive while a spirit is still in flight, even if the
    // game scene has released it by then.
    engine::RefPtr<AnalogyAnimation> m_pSequence;
};

// ---- Kind 4 ----

void spiritWave(AnalogyAnimation& sequence) {
    // Looked up again for each wave, since the waves run from separate timers and the NPC may have
    // left the map in between.
    engine::Node* source = sequence.figure(npc(g_aa_npc_id4));
    if (!source)
        return;
    GameMap* map = sequence.getGameMap();
    if (!map)
        return;
    // The spirits of a wave share one end point, 100 units to the right of the NPC, and differ in
    // their random control points, which fans the paths out. With the NPC at (400, 300) they end
    // at (500, 300), with control points between -300 and 900 in x and between -200 and 600 in y.
    const Point at = source->getPosition();
    for (int i = 0; i < kSpiritsPerWave; ++i) {
        engine::BezierConfig curve;
        curve.endPosition = at + Point(100, 0);
        curve.controlPoint_1 = at + Point(float(Utils::getRand(-700, 500)), float(Utils::getRand(-500, 300)));
        curve.controlPoint_2 = at + Point(float(Utils::getRand(-700, 500)), float(Utils::getRand(-500, 300)));
        // The map's soul flight lasts 3 s, so every wave is sent before the first lands.
        map->runSoulAction(source, curve, SpiritListener::create(&sequence),
                           CSoul::callFuncSelector(&SpiritListener::landed));
    }
}

// The spirits need NPC 1078; without it no spirit would land and the
// sequence would hold the player, so it ends.
void firstSpiritWave(AnalogyAnimation& sequence) {
    // Checked before anything is scheduled, so on this path no wave timer is left behind when the
    // sequence ends.
    if (!sequence.figure(npc(g_aa_npc_id4))) {
        engine::log("AnalogyAnimation: no NPC %d for the spirits, the sequence ends", g_aa_npc_id4);
        sequence.runStep("Step_g3_end");
        return;
    }
    // The first wave leaves now, the others 0.5 s apart. The three rows set the counter to 0
    // again, which loses no landing: the last reset comes at 1.5 s and the first spirit lands at
    // about 3 s.
    spiritWave(sequence);
    // Three step names for the same wave function, because a second schedule of a pending name
    // would only move its delay and the waves would collapse into one.
    sequence.scheduleStep("setStep_g3_4_1", 0.5f);
    sequence.scheduleStep("setStep_g3_4_2", 1.0f);
    sequence.scheduleStep("setStep_g3_4_3", 1.5f);
}

// Builds the fairy as an ordinary map NPC under the id g_aa_npc_id41, by which the later steps
// find her again. When the spirits' NPC is gone she is still added, but is neither placed beside
// it nor faded in.
void showXiaoXianzi(AnalogyAnimation& sequence) {
    GameMap* map = sequence.getGameMap();
    NpcItem* item = NpcItem::createNPCItem();
    item->m_nNpcID = g_aa_npc_id41;
    item->m_nFigureID = kFairyModel;
    NPC* fairy = NPC::createNPC(item);
    if (!map || !fairy)
        return;
    map->addNPC(fairy);
    if (engine::Node* beside = sequence.figure(npc(g_aa_npc_id4))) {
        // Relative to the same NPC the spirits fly to: with it at (400, 300) the fairy stands at
        // (455, 250).
        fairy->setPosition(beside->getPosition() + Point(55, -50));
        Utils::setFadeInOrOut(fairy, true, 0.8f);
    }
}

// One spirit landed.
void spiritArrived(AnalogyAnimation& sequence) {
    // The counter drives the whole arrival phase. Landings 5, 10, 15 and 20 play the burst effect,
    // the 18th brings the fairy and the 20th opens checkpoint 3003.
    sequence.setCounter(sequence.getCounter() + 1);
    const int count = sequence.getCounter();
    if (count == kFairyAtSpirit)
        showXiaoXianzi(sequence);
    engine::Node* beside = sequence.figure(npc(g_aa_npc_id4));
    GameMap* map = sequence.getGameMap();
    // The burst needs the NPC for its position, but the count goes on without it, so a missing NPC
    // costs the effect and not the checkpoint. The point is the spirits' end point shifted by 20
    // in y.
    if (count % kSpiritsPerWave == 0 && beside && map)
        map->addAnalogyAnimation(kSpiritEffect, beside->getPosition() + Point(100, 20), false);
    // Tested for equality, so the checkpoint opens once and not again should the count run higher.
    if (count == kSpiritCount)
        sequence.checkpoint(3003);
}

// Puts the icon on the map rather than on the HUD, so that it can start at the fairy and travel
// from there. It is added with g_aa_npc_id41 as its tag, and iconToHud and endAssistant find it
// through mapChild with that number.
void assistantIcon(AnalogyAnimation& sequence) {
    GameMap* map = sequence.getGameMap();
    engine::Node* fairy = sequence.figure(npc(g_aa_npc_id41));
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(kAssistantIconFrame);
    if (map && fairy && icon) {
        map->addChild(icon, kAssistantIconZ, g_aa_npc_id41);
        icon->setPosition(fairy->getPosition() + Point(40, 60));
        GameScene* scene = sequence.getGameScene();
        const float hudScale = scene && scene->getUIMain() ? scene->getUIMain()->getScale() : 1.0f;
        // As a child of the map the icon is drawn at the map's scale too, so dividing by it gives
        // the icon the HUD's size on screen. HUD scale 1.0 and map scale 0.8 give 1.25, and
        // without HD assets 1.25 * 0.75 = 0.9375. The test for a positive map scale also avoids a
        // division by zero.
        float scale = map->getMapScale() > 0 ? hudScale / map->getMapScale() : hudScale;
        if (!CustomAssetManager::sharedAssetManager()->m_bIsHD)
            scale *= 0.75f;
        icon->setScale(scale);
        Utils::setFadeInOrOut(icon, true, 0.8f);
    }
    // Outside the block above, so the sequence reaches its next checkpoint even when no icon could
    // be made. The icon's flight starts at 1.5 s and takes 0.8 s, so it ends at 2.3 s, before
    // checkpoint 3009 at 2.5 s.
    sequence.scheduleStep("setStep_g3_12", 1.5f);
    sequence.scheduleStep("setStep_g3_13", 2.5f);
}

void iconToHud(AnalogyAnimation& sequence) {
    GameMap* map = sequence.getGameMap();
    GameScene* scene = sequence.getGameScene();
    engine::Node* icon = sequence.figure(mapChild(g_aa_npc_id41));
    if (!map || !scene || !icon)
        return;
    const engine::Size size = scene->getContentSize();
    const float visibleWidth = engine::Director::getInstance()->getVisibleSize().width;
    // The content can be wider than the visible part, with the surplus split evenly between both
    // sides. The target lies 55 units inside the right visible edge: content 1200 x 640 with 1000
    // visible gives x = 1200 - 100 - 55 = 1045 and y = 416.
    const Point screen(size.width - (size.width - visibleWidth) / 2 - 55, 0.65f * size.height);
    // MoveTo works in the parent's coordinates, so the screen point is converted to a map point.
    // That happens once, at the start: if the map scrolls during the flight, the target scrolls
    // with it.
    icon->runAction(engine::MoveTo::create(0.8f, map->getUIToMap(screen)));
}

// Also the way out when firstSpiritWave finds no NPC. No icon exists then, hence the null test
// below.
void endAssistant(AnalogyAnimation& sequence) {
    DataManager::getInstance()->task152Done = true;
    Events::EventInterface::ExecuteCallbackEvent(kAssistantOpenEvent);
    sequence.sendAnalogyAnimationEnd();
    if (engine::Node* icon = sequence.figure(mapChild(g_aa_npc_id41)))
        icon->removeFromParentAndCleanup(true);
    // Last on purpose: this call makes the scene release the sequence, so nothing after it may
    // rely on the reference. The kind is read before the call is entered.
    if (GameScene* scene = sequence.getGameScene())
        scene->setAnalogyAnimation(false, sequence.getKind());
}

// ---- Kind 2 ----

NPC* sittingNpc(AnalogyAnimation& sequence) {
    // Null both when the figure is missing and when it is a node of another type, so callers need
    // one test for the two cases.
    return dynamic_cast<NPC*>(sequence.figure(sequenceNpc()));
}

// Takes the mark off for the length of the scene. endSitting puts it back, so the two belong
// together.
void hideNpcMark(AnalogyAnimation& sequence) {
    if (NPC* sitter = sittingNpc(sequence))
        sitter->hideTaskEffect();
}

void npcSits(AnalogyAnimation& sequence) {
    if (NPC* sitter = sittingNpc(sequence))
        sitter->sit();
}

void npcBoneAnimation(AnalogyAnimation& sequence) {
    if (NPC* sitter = sittingNpc(sequence))
        sitter->addAnalogyAnimation(50027);
}

void npcAnimationFades(AnalogyAnimation& sequence) {
    NPC* sitter = sittingNpc(sequence);
    // Covers a missing NPC and an NPC without an animation node in one test. The 0.8 s fade fits
    // into the 1.0 s that setStep_g1_5 leaves before setStep_g1_6.
    if (engine::Node* node = sitter ? sitter->getAnimationNode() : nullptr)
        Utils::setFadeInOrOut(node, false, 0.8f);
}

// Called ahead of checkpoint 1003 in the same row, so the NPC has left the sitting state before
// that dialogue is requested.
void npcStandsAgain(AnalogyAnimation& sequence) {
    if (NPC* sitter = sittingNpc(sequence)) {
        sitter->magicCallBackDown1();
        sitter->setAction(true);
    }
}

void endSitting(AnalogyAnimation& sequence) {
    if (NPC* sitter = sittingNpc(sequence))
        sitter->showTaskEffect();
    // The end is reported while the scene still holds the sequence; the call below gives it up.
    sequence.sendAnalogyAnimationEnd();
    if (GameScene* scene = sequence.getGameScene())
        scene->setAnalogyAnimation(false, sequence.getKind());
}

// ---- Kind 3 ----

void enterMonster(AnalogyAnimation& sequence) {
    // Has to bring the monster in before it returns: the same row goes on to require, turn and
    // place it.
    GameScene* scene = sequence.getGameScene();
    if (!scene)
        return;
    NetMonsterData* record = NetMonsterData::create();
    record->m_nMonsterID = kKind3Monster;
    record->m_nModelID = g_aa_monster_id3;
    record->m_nMoveSpeed = 200;
    record->m_nHp = 100;
    record->m_nMaxHp = 100;
    // An entry position that the row normally overrides, moving the monster to (960, 720) + (-160,
    // -20) = (800, 700). Without an own player the row stops earlier and the monster keeps this
    // one.
    record->m_pos = Point(18, 82);
    scene->monsterIntoScene(record);
}

// Blows start on the 1st, 3rd and 5th tick; the timer stops after the 6th.
void blowRhythm(AnalogyAnimation& sequence) {
    // With a 0.3 s period the ticks at 0.3, 0.9 and 1.5 s start blows that strike at about 0.8,
    // 1.4 and 2.0 s. The 0.6 s between them exceeds the 0.5 s delay, so one blow has run before
    // the next is scheduled and they do not merge.
    const int before = sequence.getCounter();
    sequence.setCounter(before + 1);
    if (before == 0 || before == 2 || before == 4) {
        sequence.scheduleStep("setStep_g2_5", 0.5f);
        // setStep_g2_5 schedules this step again with 0.4 s. By then its timer has waited about
        // 0.5 s, so the hurt pose follows at the next tick after the blow, not at 1.1 s. The
        // longer delay takes effect if the blow's row stops before its own schedule.
        sequence.scheduleStep("setStep_g2_6_1", 1.1f);
    }
    if (sequence.getCounter() > 5)
        sequence.unscheduleStep("setStep_g2_5_1");
}

// Checkpoint 2009 waits for guide step 911; when the guide is finished
// that step never starts, so the sequence goes on at once.
void guideCheckpoint(AnalogyAnimation& sequence) {
    // Set first because the resume looks its step up by this id, whether it comes from the guide
    // later or from the direct call below.
    sequence.setCheckpointId(AnalogyAnimation::kGuideCheckpoint);
    if (DataManager::getInstance()->guideOff) {
        engine::log("AnalogyAnimation: the guide is finished, checkpoint %d goes on",
                    AnalogyAnimation::kGuideCheckpoint);
        sequence.reSartAnalogyAnimation();
        return;
    }
    UIGuideLogic::getInstance()->setTask911(1, 0);
}

// Shared by the flight's callback and the path without a flight. Ending through a timer leaves a
// second's pause and lets endFight run outside the companion's own action.
void companionEnds(AnalogyAnimation& sequence) {
    sequence.scheduleStep("setStep_g2_13", 1.0f);
}

void companionFlies(AnalogyAnimation& sequence) {
    GameScene* scene = sequence.getGameScene();
    if (scene)
        scene->magicIntoScene(0, 0, "me", kCompanionFigure, 0, 0, 200, 1);
    // Asks for number 0, the first argument of magicIntoScene above, so the companion has to be
    // registered by the time that call returns.
    engine::Node* companion = FightManager::getInstance()->getMagic(0);
    // The qualifier is needed: the local variable named own hides the function of that name from
    // its own initializer onward.
    engine::Node* own = sequence.figure(analogy::own());
    if (!companion || !own) {
        // Without the flight nothing would end the sequence.
        engine::log("AnalogyAnimation: no companion to fly, the sequence ends");
        companionEnds(sequence);
        return;
    }
    const Point at = own->getPosition();
    const float h = Utils::getGameLogicHalfW();
    const float v = Utils::getGameLogicHalfH();
    engine::BezierConfig curve;
    // The flight ends at the player's position as it is now and does not follow later movement.
    // With the player at (500, 400), h = 400 and v = 300, the control points are (300, 550) and
    // (700, 400), so the path bends first to the left and then to the right.
    curve.endPosition = at;
    curve.controlPoint_1 = Point(at.x - h / 2, at.y + v / 2);
    curve.controlPoint_2 = Point(at.x + h / 2, at.y);
    // Captured by the callback, so the sequence outlives the 1.5 s flight even if the scene lets
    // go of it meanwhile.
    engine::RefPtr<AnalogyAnimation> keep(&sequence);
    companion->runAction(engine::Sequence::create(
        engine::BezierTo::create(1.5f, curve), engine::CallFunc::create([keep] { companionEnds(*keep); })));
}

void endFight(AnalogyAnimation& sequence) {
    GameScene* scene = GameScene::getRunningGameScene();
    UIMainLogic* hud = scene ? scene->getUIMainLogic() : nullptr;
    if (!hud)
        return;
    sequence.sendAnalogyAnimationEnd();
    // The scene and HUD pointers were fetched beforehand, so the countdown can still be shown
    // after the sequence has been released.
    scene->setAnalogyAnimation(false, sequence.getKind());
    hud->showInstanceCutDown();
}

} // namespace

// Builds the table of named steps: a row holds its name, whether its timer repeats, and its
// actions in running order. Only setStep_g2_5_1 repeats, and blowRhythm stops it. Names given to
// schedule are plain strings, so renaming a row means changing them here and in the functions
// above.
AnalogyStepRows guideAnalogySteps() {
    // These describe figures and are looked up when an action runs, so the fairy and the monster
    // can be named here long before they are on the map.
    const AnalogyFigure me = own();
    const AnalogyFigure spiritNpc = npc(g_aa_npc_id4);
    const AnalogyFigure fairy = npc(g_aa_npc_id41);
    const AnalogyFigure sitter = sequenceNpc();
    const AnalogyFigure foe = monster(kKind3Monster);
    // Order within a row matters, since a failed require drops the actions after it. That is why
    // many rows schedule their successor first: setStep_g2_4_1 sets up setStep_g2_4 and then
    // requires the monster, so the fight goes on without it. Delays are tuned to the moves:
    // setStep_g3_0 starts the walk at 0.5 s, it lasts 0.8 s, and the standing pose follows at 1.3
    // s.
    return {
        // ---- Kind 4 ----
        {"setStep_g3_0",
         false,
         {act(AnalogyOp::Show, me), schedule("setStep_g3_1_2", 0.5f), schedule("setStep_g3_1_1", 1.3f),
          schedule("setStep_g3_1", 1.5f)}},
        {"setStep_g3_1_2",
         false,
         {require(me), require(spiritNpc), turn(me, {1, 1}, {2, 2}), act(AnalogyOp::Walk, me),
          moveTo(me, spiritNpc, {-80, -50}, 0.8f)}},
        {"setStep_g3_1_1", false, {act(AnalogyOp::Stand, me)}},
        {"setStep_g3_1", false, {checkpoint(3000)}},
        {"setStep_g3_2", false, {checkpoint(3001)}},
        {"setStep_g3_3", false, {checkpoint(3002)}},
        {"setStep_g3_4", false, {setCounter(0), call(&firstSpiritWave)}},
        {"setStep_g3_4_1", false, {setCounter(0), call(&spiritWave)}},
        {"setStep_g3_4_2", false, {setCounter(0), call(&spiritWave)}},
        {"setStep_g3_4_3", false, {setCounter(0), call(&spiritWave)}},
        {kSpiritLanded, false, {call(&spiritArrived)}},
        {"showXiaoXianzi", false, {call(&showXiaoXianzi)}},
        {"setStep_g3_5", false, {checkpoint(3004)}},
        {"setStep_g3_6", false, {checkpoint(3005)}},
        {"setStep_g3_7", false, {checkpoint(3006)}},
        {"setStep_g3_8", false, {checkpoint(3007)}},
        {"setStep_g3_9", false, {checkpoint(3008)}},
        {"setStep_g3_10",
         false,
         {schedule("setStep_g3_11", 1.5f), effect(50029, fairy, {45, 65}), fadeOut(fairy, 2.0f)}},
        {"setStep_g3_11", false, {call(&assistantIcon)}},
        {"setStep_g3_12", false, {call(&iconToHud)}},
        {"setStep_g3_13", false, {checkpoint(3009)}},
        {"Step_g3_end", false, {call(&endAssistant)}},

        // ---- Kind 2 ----
        {"setStep_g1_0",
         false,
         {schedule("setStep_g1_0_1", 1.1f), schedule("setStep_g1_0_2", 1.5f), act(AnalogyOp::Show, me),
          moveBy(me, {-120, 0}, 1.0f), turn(me, {2, 1}, {1, 1}), act(AnalogyOp::Walk, me),
          act(AnalogyOp::Show, sitter), call(&hideNpcMark)}},
        {"setStep_g1_0_1", false, {turn(me, {1, 1}, {2, 1}), act(AnalogyOp::Stand, me)}},
        {"setStep_g1_0_2", false, {checkpoint(1000)}},
        {"setStep_g1_1",
         false,
         {schedule("setStep_g1_2", 0.3f), require(sitter), call(&npcSits), sound(15),
          effect(50026, sitter, {40, 80}, true)}},
        {"setStep_g1_2", false, {checkpoint(1001)}},
        {"setStep_g1_3", false, {checkpoint(1002)}},
        {"setStep_g1_4",
         false,
         {stopSound(15), schedule("setStep_g1_5", 2.5f), schedule("setStep_g1_10", 1.2f), require(sitter),
          call(&npcBoneAnimation), effect(50024, sitter, {50, 180}, true), fadeInEffect(50024, 0.5f),
          removeEffect(50026)}},
        {"setStep_g1_10", false, {sound(14)}},
        {"setStep_g1_5",
         false,
         {schedule("setStep_g1_6", 1.0f), require(sitter), effect(50028, sitter, {50, 80}, true),
          effect(50025, sitter, {50, 180}, true), removeEffect(50024), call(&npcAnimationFades)}},
        {"setStep_g1_6", false, {call(&npcStandsAgain), checkpoint(1003)}},
        {"setStep_g1_7", false, {checkpoint(1004)}},
        {"setStep_g1_8", false, {checkpoint(1005)}},
        {"setStep_g1_9", false, {call(&endSitting)}},

        // ---- Kind 3 ----
        {"setStep_g2_0",
         false,
         // The camera moves only with an own player; the monster enters in any case.
         {schedule("setStep_g2_1", 1.5f), call(&enterMonster), require(me), act(AnalogyOp::Show, me),
          camera({1040, 840}), turn(me, {3, 3}, {1, 1}), act(AnalogyOp::Stand, me), require(foe),
          turn(foe, {20, 60}, {30, 70}), act(AnalogyOp::Stand, foe),
          place(foe, {}, Point(960, 720) + Point(-160, -20))}},
        {"setStep_g2_1", false, {checkpoint(2000)}},
        {"setStep_g2_2", false, {checkpoint(2001)}},
        {"setStep_g2_3", false, {checkpoint(2002)}},
        {"setStep_g2_4_1",
         false,
         {schedule("setStep_g2_4", 1.3f), require(foe), require(me), act(AnalogyOp::Walk, foe),
          moveTo(foe, me, {-80, -80}, 1.2f)}},
        {"setStep_g2_4",
         false,
         {act(AnalogyOp::Attack, foe), schedule("setStep_g2_4_2", 0.7f), schedule("setStep_g2_4_7", 0.3f)}},
        {"setStep_g2_4_7", false, {act(AnalogyOp::Injured, me)}},
        {"setStep_g2_4_2",
         false,
         {skillSound(180111), effect(180211, me, {0, 120}), schedule("setStep_g2_4_3", 0.1f)}},
        {"setStep_g2_4_3",
         false,
         {schedule("setStep_g2_4_4", 0.5f), effect(180231, foe, {-70, 180}),
          knockBack(foe, {-200, -20}, 0.1f)}},
        {"setStep_g2_4_4", false, {checkpoint(2007)}},
        {"setStep_g2_4_5", false, {effect(50024, me, {0, 200}, true), checkpoint(2008)}},
        {"setStep_g2_4_6",
         false,
         {setCounter(0), schedule("setStep_g2_5_1", 0.3f), schedule("setStep_g2_6", 2.5f),
          schedule("setStep_g2_8", 5.0f), schedule("setStep_g2_7", 5.5f)}},
        {"setStep_g2_5_1", true, {call(&blowRhythm)}},
        {"setStep_g2_5",
         false,
         {skillSound(180113), require(foe), effect(180213, foe, {-60, 220}), schedule("setStep_g2_5_3", 0.1f),
          schedule("setStep_g2_5_4", 0.25f), schedule("setStep_g2_5_5", 0.4f),
          schedule("setStep_g2_6_1", 0.4f)}},
        {"setStep_g2_5_3", false, {effect(180213, foe, {60, 220})}},
        {"setStep_g2_5_4", false, {effect(180213, foe, {-60, -40})}},
        {"setStep_g2_5_5", false, {effect(180213, foe, {60, -40})}},
        {"setStep_g2_6_1", false, {act(AnalogyOp::Injured, foe)}},
        {"setStep_g2_6", false, {act(AnalogyOp::Die, foe)}},
        {"setStep_g2_8", false, {checkpoint(2003)}},
        {"setStep_g2_7", false, {act(AnalogyOp::Remove, foe)}},
        {"setStep_g2_9", false, {checkpoint(2004)}},
        {"setStep_g2_10", false, {checkpoint(2005)}},
        {"setStep_g2_11", false, {checkpoint(2006)}},
        {"setStep_g2_12_0", false, {showHud(true), call(&guideCheckpoint)}},
        {"setStep_g2_12",
         false,
         {showHud(false), removeEffect(50024), effect(50025, me, {0, 140}, true), call(&companionFlies)}},
        {"setStep_g2_13", false, {call(&endFight)}},
    };
}
