/*
 * Applies the server's auto state first to the player's own sprite and then to the running scene.
 * A missing player or scene is no failure and answers 0; only an exception answers 1.
 */
#include "Packets/Handler/AutoPlayer/GCAutoStateHandler.h"

#include "Packets/AutoPlayer/GCAutoState.h"
#include "common/utils/MyAssert.h"
#include "manager/fight/FightManager.h"
#include "manager/map/GameMap.h"
#include "manager/scene/game/GameScene.h"
#include "manager/sprite/player/MyPlayer.h"

namespace Packets {

int GCAutoStateHandler::ExecuteHandler(GCAutoState* packet) {
    try {
        auto* own = dynamic_cast<MyPlayer*>(FightManager::getInstance()->getCurrentPlayer());
        if (!own)
            return 0;
        const bool on = packet->m_nState != 0;
        // Set before the scene is looked up, so the player's flag changes even when no scene is
        // running.
        own->setAutomatic(on);
        GameScene* scene = GameScene::getRunningGameScene();
        if (!scene)
            return 0;
        // Switching off skips this block: a route walk and the player's movement are left as they
        // are.
        if (on) {
            // Fighting takes over from the route walk.
            scene->setAuatoPath(false);
            if (GameMap* map = scene->getGameMap())
                map->setStopPlayerMove();
        }
        scene->setAuatoFight(on);
    } catch (...) {
        MyAssert(GCAutoState::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
