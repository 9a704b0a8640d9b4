// The game scene's figures entering and leaving, its touch and its targets.
#include "engine/base/Log.h"
#include "manager/fight/FightManager.h"
#include "manager/map/GameMap.h"
#include "manager/scene/game/GameScene.h"
#include "manager/sprite/ai/GeneralMonster.h"
#include "manager/sprite/player/OtherPlayer.h"

void GameScene::setRolePos(int id, int x, int y) {
    (void)id;
    engine::log("+++++++++++++++++setRolePos:x=%d,y=%d+++++++++++++++++++++", x, y);
    GameMap* map = GameMap::getExistingInstance();
    if (!map || !map->getMyPlayer())
        return;
    map->setPalyerPostion(engine::Point(static_cast<float>(x), static_cast<float>(y)));
    map->correctPlayerPostion();
}

void GameScene::resetPlayerAndMonster() {
    GameMap* map = GameMap::getExistingInstance();
    FightManager* registry = FightManager::getInstance();
    registry->removeAllOtherPlayer();
    if (map)
        map->removeAllOtherPlayer();
    registry->removeAllMonster();
    if (map)
        map->removeAllMonster();
    registry->removeALLMagic();
    if (map)
        map->removeAllMagic();
}

void GameScene::jumpOtherPlayerTo(int id, const engine::Point& from, const engine::Point& to) {
    (void)id, (void)from, (void)to;
}

BaseSprite* GameScene::getTargetSprite() {
    FightManager* registry = FightManager::getInstance();
    BaseSprite* sprite = nullptr;
    if (m_nTargetKind == 1)
        sprite = registry->getOtherPlayer(m_nTargetId);
    else if (m_nTargetKind == 2)
        sprite = registry->getCurrentMonster(m_nTargetId);
    if (!sprite)
        m_nTargetId = m_nTargetKind = 0;
    return sprite;
}

void GameScene::pursueTarget(BaseSprite* sprite) {
    (void)sprite;
}

void GameScene::setTagertAttack(BaseSprite* sprite) {
    (void)sprite;
}
