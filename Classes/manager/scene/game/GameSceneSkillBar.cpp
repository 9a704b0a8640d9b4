// The game scene's skill bar: the five slots of the own player's job, the
// choice of a skill on the HUD and the default skill's use on a target.
#include <algorithm>
#include <string>

#include "Packets/CGchangeskill.h"
#include "Packets/Collect/CGColletBreak.h"
#include "common/Packet/SocketIOStream.h"
#include "common/UIShowMsg/UIShowMsg.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/player/PlayerBaseAttribute.h"
#include "data/skill/SkillData.h"
#include "engine/base/Array.h"
#include "engine/base/Value.h"
#include "manager/fight/FightManager.h"
#include "manager/map/GameMap.h"
#include "manager/scene/game/GameScene.h"
#include "manager/sprite/Skill.h"
#include "manager/sprite/ai/GeneralMonster.h"
#include "manager/sprite/player/MyPlayer.h"
#include "manager/sprite/player/OtherPlayer.h"
#include "manager/ui/UIMainLogic.h"

namespace {

// Null and objects that are not strings give 0, the same value initSkills takes as no skill
// chosen.
int skillIdOf(engine::Ref* object) {
    auto* text = dynamic_cast<engine::String*>(object);
    return text ? text->intValue() : 0;
}

} // namespace

void GameScene::initSkills(int skillId) {
    if (skillId != 0) {
        // Cleared before backSkill so that choosing the default skill here only selects it.
        // setDefaultSkillID sets the flag again at its end, and the next choice may then use the
        // skill on a target.
        m_bDefaultSkillUse = false;
        backSkill(engine::String::create(std::to_string(skillId)));
    }
    // The old array is emptied and not just let go, so another holder of it does not keep the
    // former job's records.
    if (m_pSkillCdList)
        m_pSkillCdList->removeAllObjects();
    m_pSkillCdList = engine::Array::create();
    const int job = m_pMyPlayer ? m_pMyPlayer->getJob() : 0;
    // A slot that yields no record adds nothing, so the list can be shorter than kSkillSlotCount.
    // getSkillCDTime therefore checks against the real count.
    for (int slot = 0; slot < kSkillSlotCount; ++slot)
        if (SkillData* record = SkillData::createSlot(Utils::schoolForSkillID(job, slot)))
            m_pSkillCdList->addObject(record);
    if (UIMainLogic* hud = getUIMainLogic())
        hud->initSkillPotion(m_pSkillCdList.get(), skillId);
}

// Answers -1 when there is no usable skill, which keeps that case apart from a cool time of 0.
float GameScene::getSkillCDTime(int slot) const {
    // The negative test must come before the cast, because a negative slot would turn into a huge
    // unsigned number.
    if (!m_pSkillCdList || slot < 0 || static_cast<std::size_t>(slot) >= m_pSkillCdList->count())
        return -1.0f;
    auto* record = dynamic_cast<SkillData*>(m_pSkillCdList->objectAtIndex(slot));
    return record && record->m_nId != 0 ? record->m_fCoolTime : -1.0f;
}

void GameScene::callBackKillButton(engine::Ref* object) {
    if (m_pMyPlayer)
        backSkill(object);
}

// Splits the choice in two: the player's default skill is handled here through setDefaultSkillID,
// while any other id is sent to the server as a change request.
void GameScene::backSkill(engine::Ref* object) {
    if (!m_pMyPlayer)
        return;
    const int skillId = skillIdOf(object);
    m_pMyPlayer->newEffects();
    // The text is only a notice; the choice goes on below in either case.
    if (!m_pMyPlayer->usesToSkill(skillId))
        showText(kNoMpText);
    const PlayerBaseAttribute* attributes = DataManager::getInstance()->getPlayerBaseAttribute();
    if (attributes && skillId == attributes->m_nDefaultSkillID) {
        setDefaultSkillID(skillId);
        return;
    }
    Packets::CGchangeskill request;
    request.m_nSkillID = skillId;
    SocketOutputStream::SendPacket(&request);
}

// The HUD and the fighting player are told separately, so either may be missing without holding up
// the other.
void GameScene::setActiveSkillId(int skillId) {
    if (UIMainLogic* hud = getUIMainLogic())
        hud->setCD(skillId);
    if (Player* own = FightManager::getInstance()->getCurrentPlayer())
        own->setActiveSkillID(skillId);
}

void GameScene::setDefaultSkillID(int skillId) {
    setActiveSkillId(skillId);
    // In this scene the skill is selected but not used on a target, and the flag keeps its value.
    if (DataManager::getInstance()->currentSceneId == kSkillOnlyScene)
        return;
    UIMainLogic* hud = getUIMainLogic();
    // useDefaultSkill and pickNearestEnemy use m_pMyPlayer without a test of their own, so it has
    // to be checked here first.
    if (m_bDefaultSkillUse && hud && hud->getSkillAvailable() && m_pMyPlayer &&
        m_pMyPlayer->getState() != SPRITE_STATE_DEATH)
        useDefaultSkill(skillId);
    m_bDefaultSkillUse = true;
}

// Takes the larger of the skill's distance and the map's attack distance, counting a missing skill
// or map as 0. With 120 and 200 the reach is 200: an enemy at 200 is chosen, one at 201 is not.
BaseSprite* GameScene::pickNearestEnemy(int skillId) {
    engine::RefPtr<Skill> skill(Skill::create(skillId));
    const int skillReach = skill ? static_cast<int>(skill->getDistance()) : 0;
    const int reach = std::max(skillReach, m_pGameMap ? m_pGameMap->getPlayerAttackDistance() : 0);
    const engine::Point at = m_pMyPlayer->getPosition();
    BaseSprite* enemy = FightManager::getInstance()->isAttackEnemys(at, static_cast<float>(reach), true);
    // The registry answers the nearest enemy wherever it stands; one beyond
    // the reach is not chosen.
    if (!enemy || Utils::getTwoPointDistance(at, enemy->getPosition()) > static_cast<float>(reach))
        return nullptr;
    return enemy;
}

// Works in three stages: it settles the target, marks a nearest enemy where one is needed, then
// fights or pursues the target held since the start. The marked enemy does not replace that target
// within the call.
void GameScene::useDefaultSkill(int skillId) {
    BaseSprite* target = getTargetSpriteCache();
    // A skill breaks the gathering off and goes on as without a target: the
    // object cannot be fought, and pursuing it would gather again.
    if (target && target->getType() == kGatheringPoint) {
        Packets::CGColletBreak breakOff;
        SocketOutputStream::SendPacket(&breakOff);
        clearTarget();
        // clearTarget does not change this local pointer, so it is reset too; otherwise the
        // gathering point would still be pursued below.
        target = nullptr;
    }
    if (m_pMyPlayer->isQunGong() || !target || target->getState() == SPRITE_STATE_DEATH) {
        if (BaseSprite* enemy = pickNearestEnemy(skillId)) {
            // Monsters have their own way of being shown; other sprites are marked and remembered
            // here.
            if (auto* monster = dynamic_cast<GeneralMonster*>(enemy)) {
                showMonsterTarget(monster);
            } else {
                initSelectEff();
                if (m_pSelectEff)
                    enemy->addSelectEff(m_pSelectEff.get(), engine::Point());
                m_nTargetCacheId = enemy->getID();
                // 1 stands for another player and 2 for anything else, the same codes
                // m_nTargetKind gets below.
                m_nTargetCacheKind = dynamic_cast<OtherPlayer*>(enemy) ? 1 : 2;
                if (UIMainLogic* hud = getUIMainLogic()) {
                    hud->refreshTagtetHead_TILI(enemy);
                    hud->refreshKillFuctionmain(1);
                }
            }
        }
    }
    // Without a target at the start the call ends with the marking; nothing is attacked or
    // pursued.
    if (!target)
        return;

    // The target shown at the start is pursued.
    auto* player = dynamic_cast<OtherPlayer*>(target);
    initSelectEff();
    if (m_pSelectEff) {
        // The scene has a single selection effect, which must leave its former sprite before it
        // can be added to this one.
        if (m_pSelectEff->getParent())
            m_pSelectEff->removeFromParent();
        target->addSelectEff(m_pSelectEff.get(), player ? engine::Point() : engine::Point(20, 20));
    }
    if (UIMainLogic* hud = getUIMainLogic()) {
        if (player)
            hud->refreshTagtetHead_TILI(target);
        else
            hud->refreshTagtetHead_NO_TILI(target);
    }
    // Stored before the distance is judged, because fight clears both values again at its end.
    m_nTargetId = target->getID();
    m_nTargetKind = player ? 1 : 2;
    m_pMyPlayer->setEnemy(target);

    const float distance = Utils::getTwoPointDistance(m_pMyPlayer->getPosition(), target->getPosition());
    const float battle = static_cast<float>(m_pMyPlayer->getBattleDisTance());
    // In battle distance: the walk ends and the player fights, or stands
    // before a player it may not fight; a guild flag is fought even while
    // the opening battle runs.
    auto fight = [&](bool guildFlag) {
        DataManager* state = DataManager::getInstance();
        if (m_pGameMap) {
            m_pGameMap->setIsCutShort(true);
            m_pGameMap->setStopPlayerMove();
        }
        // Any one of these states holds the attack back. The guild flag ignores only the last of
        // them; the stopped map and the two guides still apply to it.
        const bool stopped = (m_pGameMap && m_pGameMap->getPlayerStop()) || state->getDuelGuide() ||
                             state->getInstanceGuide() || (!guildFlag && state->getAnalogyAnimation());
        if (player && !FightManager::getInstance()->getFightOtherPlayer(player)) {
            if (m_pMyPlayer->getState() != SPRITE_STATE_JUMP)
                m_pMyPlayer->setStand();
        } else if (!stopped) {
            m_pMyPlayer->attackEnemy();
        }
        // During a double jump the target is kept; otherwise it is forgotten once the fight branch
        // has run.
        if (!m_pMyPlayer->getIsDoubleJump())
            m_nTargetId = m_nTargetKind = 0;
    };
    // A case that deals with the target returns; a case that breaks goes on to the pursuit at the
    // end.
    switch (target->getType()) {
    case kWarBanner:
    case kBannerBase:
        if (requestGuildFlag(target, distance)) {
            stopAndForgetTarget();
            return;
        }
        break;
    case kGuildFlag:
        if (distance < static_cast<float>(m_pMyPlayer->getInteractionDistance())) {
            // The refusal is tested before the battle distance, so a flag the player may not take
            // is never attacked, however near it is.
            if (const int refusal = guildFlagRefusal(target)) {
                showText(refusal);
                stopAndForgetTarget();
            } else if (distance <= battle) {
                fight(true);
            }
            return;
        }
        break;
    default:
        // Both conditions are needed. With a battle distance of 100, a target at 101 is pursued,
        // and so is one at 100 while the player may not attack.
        if (distance <= battle && m_pMyPlayer->getIsAttack()) {
            fight(false);
            return;
        }
        break;
    }
    m_pMyPlayer->setAutomatic(true);
    pursueTarget(target);
}

// Passes both values on to the fight registry's current player and does nothing when there is
// none.
void GameScene::isCD(bool allowed, int kind) {
    if (Player* own = FightManager::getInstance()->getCurrentPlayer())
        own->setIsAttack(allowed, kind);
}
