/*
 * Moves the own player to the position the server sends, through the running scene. Without a
 * scene the packet is dropped silently and still counts as handled; only an exception gives 1.
 */
#include "Packets/Handler/scene/GCSyncRosPosHandler.h"

#include "Packets/scene/TOC/GCSyncRosPos.h"
#include "common/utils/MyAssert.h"
#include "engine/base/Log.h"
#include "manager/map/GameMap.h"
#include "manager/scene/game/GameScene.h"

namespace Packets {

int GCSyncRosPosHandler::ExecuteHandler(GCSyncRosPos* packet) {
    try {
        GameScene* scene = GameScene::getRunningGameScene();
        if (!scene)
            return 0;
        // Only the own player's position is the server's to correct here.
        GameMap* map = GameMap::getExistingInstance();
        // The map may be missing while a scene runs. Its null player then fails the test below
        // before getID is called, and the packet is logged and dropped.
        MyPlayer* own = map ? map->getMyPlayer() : nullptr;
        if (!own || own->getID() != packet->m_nPlayerID) {
            engine::log("GCSyncRosPos for player %d, not the own player: dropped", packet->m_nPlayerID);
            return 0;
        }
        scene->setRolePos(packet->m_nPlayerID, packet->m_nX, packet->m_nY);
    } catch (...) {
        MyAssert(GCSyncRosPos::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
