// The game scene's revival, map change and skill bar. For now each has the
// least behaviour the frame loop and the build need: the own player walks on
// with the map, the automatic flags are recorded and shown on their marks,
// the magic-weapon flash is shown or hidden, and the opening battle offered
// here is reported finished at once; the rest comes with those features.
#include "Packets/analogyanimation/CGAnalogyAnimationEnd.h"
#include "common/Packet/SocketIOStream.h"
#include "engine/graphics/Sprite.h"
#include "manager/map/GameMap.h"
#include "manager/scene/game/GameScene.h"

void GameScene::updatePalyer(float dt) {
    if (m_pGameMap && m_pMyPlayer)
        m_pGameMap->moveSprite(dt);
}

void GameScene::initSkills(int /*kind*/) {}
void GameScene::callBackKillButton(engine::Ref* /*object*/) {}
void GameScene::callBackWorldMap(engine::Ref* /*object*/) {}
void GameScene::createFlower(const char* /*format*/, int /*count*/) {}

void GameScene::setVlibleZhiMang(bool visible) {
    if (m_pMagicWeaponFlash)
        m_pMagicWeaponFlash->setVisible(visible);
}

void GameScene::initAnalogyAnimation(int kind) {
    // The opening battle of kind 1 is not played: the server hears it ended.
    if (kind != 1)
        return;
    Packets::CGAnalogyAnimationEnd ended;
    ended.m_nKind = 1;
    SocketOutputStream out(true);
    out.WritePacket(&ended) << CNetIO::NETIO_MSG_SEND;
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
