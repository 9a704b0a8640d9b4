// The scene's side of the jumps: the HUD's jump key and other players'
// leaps announced by the server, both played by the map.
#include "manager/fight/FightManager.h"
#include "manager/map/GameMap.h"
#include "manager/scene/game/GameScene.h"
#include "manager/sprite/player/Player.h"

void GameScene::setJumpKeyState(bool held) {
    m_bJumpKeyState = held;
    GameMap* map = GameMap::getExistingInstance();
    if (!map)
        return;
    if (held) {
        if (Player* own = FightManager::getInstance()->getCurrentPlayer())
            own->setAutomatic(false);
        InterruptedAttack(true);
    }
    // The HUD's button toggles the key, so its release reaches the map too:
    // otherwise the map would hold the key for good and the joystick logic
    // would go on jumping after double-jump mode ended.
    map->setJumpKeyState(held);
}

void GameScene::jumpOtherPlayerTo(int id, const engine::Point& from, const engine::Point& to) {
    if (GameMap* map = GameMap::getExistingInstance())
        map->jumpOtherPlayerTo(id, from, to);
}
