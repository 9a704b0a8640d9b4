// The scene's side of the jumps: the HUD's jump key and other players'
// leaps announced by the server, both played by the map.
#include "manager/fight/FightManager.h"
#include "manager/map/GameMap.h"
#include "manager/scene/game/GameScene.h"
#include "manager/sprite/player/Player.h"

void GameScene::setJumpKeyState(bool held) {
    m_bJumpKeyState = held;
    GameMap* map = GameMap::getExistingInstance();
    if (!map || !held)
        return;
    if (Player* own = FightManager::getInstance()->getCurrentPlayer())
        own->setAutomatic(false);
    InterruptedAttack(true);
    map->setJumpKeyState(held);
}

void GameScene::jumpOtherPlayerTo(int id, const engine::Point& from, const engine::Point& to) {
    if (GameMap* map = GameMap::getExistingInstance())
        map->jumpOtherPlayerTo(id, from, to);
}
