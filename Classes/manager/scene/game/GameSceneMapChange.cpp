// The game scene's own-player frame step and skill bar. Several services
// still have their least behaviour: the automatic flags are recorded and
// shown on their marks and the magic-weapon flash is shown or hidden.
#include "Packets/PK/CGPkModeChange.h"
#include "common/Packet/SocketIOStream.h"
#include "data/skill/SkillData.h"
#include "engine/base/Array.h"
#include "engine/graphics/Sprite.h"
#include "manager/fight/FightManager.h"
#include "manager/map/GameMap.h"
#include "manager/scene/game/GameScene.h"
#include "manager/sprite/player/MyPlayer.h"
#include "manager/sprite/player/Player.h"
#include "manager/ui/UIMainLogic.h"

void GameScene::updatePalyer(float dt) {
    updateDeathPrompt(dt);
    if (!m_pMyPlayer)
        return;
    if (UIMainLogic* hud = getUIMainLogic()) {
        hud->refreshPlayerHeadData(m_pMyPlayer);
        if (BaseSprite* target = getTargetSpriteCache())
            hud->refreshTagtetHeadData(target);
    }
    // The transfer check runs once each time a walk ends.
    const int state = m_pMyPlayer->getState();
    if (state == SPRITE_STATE_STAND && m_nPortalCheckArmed == 1) {
        m_nPortalCheckArmed = 0;
        updateSCPoint();
    } else if (state == SPRITE_STATE_WALK) {
        m_nPortalCheckArmed = 1;
    }
    if (state == SPRITE_STATE_DEATH || !m_pGameMap)
        return;
    m_pGameMap->moveSprite(dt);
    m_fTopBarTimer += dt;
    if (m_fTopBarTimer > kTopBarInterval) {
        if (UIMainLogic* hud = getUIMainLogic()) {
            const engine::Point grid = m_pGameMap->getPlayerNetPoint();
            hud->setTopStateBarPlayerPosition(static_cast<int>(grid.x), static_cast<int>(grid.y));
        }
        m_fTopBarTimer = 0;
    }
    if (m_bDoubleSitWalk && m_pMyPlayer->getState() == SPRITE_STATE_STAND)
        requestDoubleSit();
}

void GameScene::initSkills(int /*kind*/) {}
void GameScene::callBackKillButton(engine::Ref* /*object*/) {}
void GameScene::createFlower(const char* /*format*/, int /*count*/) {}

void GameScene::setVlibleZhiMang(bool visible) {
    if (m_pMagicWeaponFlash)
        m_pMagicWeaponFlash->setVisible(visible);
}

void GameScene::setPlatformMessage() {}
void GameScene::enterSceneAfter() {}
void GameScene::firstSendShenTong() {}

void GameScene::setAuatoFight(bool on) {
    m_bAutoFight = on;
    if (m_pAutoFightMark)
        m_pAutoFightMark->setVisible(on);
}

void GameScene::setAuatoPath(bool on) {
    m_bAutoPath = on;
    if (m_pAutoPathMark)
        m_pAutoPathMark->setVisible(on);
}

float GameScene::getSkillCDTime(int slot) const {
    if (!m_pSkillCdList || slot < 0 || static_cast<std::size_t>(slot) >= m_pSkillCdList->count())
        return -1.0f;
    auto* record = dynamic_cast<SkillData*>(m_pSkillCdList->objectAtIndex(slot));
    return record ? record->m_fCoolTime : -1.0f;
}

void GameScene::setDefaultSkillID(int skillId) {
    if (Player* own = FightManager::getInstance()->getCurrentPlayer())
        own->setActiveSkillID(skillId);
}

void GameScene::isCD(bool allowed, int kind) {
    if (Player* own = FightManager::getInstance()->getCurrentPlayer())
        own->setIsAttack(allowed, kind);
}

void GameScene::sendPvpMode(int mode) {
    Packets::CGPkModeChange request;
    request.m_nMode = static_cast<uint8_t>(mode);
    SocketOutputStream out(true);
    out.WritePacket(&request) << CNetIO::NETIO_MSG_SEND;
}
