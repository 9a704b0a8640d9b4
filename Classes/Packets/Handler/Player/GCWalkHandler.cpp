/*
 * Turns a walk message into a path of player id, start point and steps, and gives it to the
 * running scene. The walk is dropped with result 0 when no scene runs or no path could be created.
 */
#include "Packets/Handler/Player/GCWalkHandler.h"

#include "Packets/Player/GCWalk.h"
#include "common/utils/MyAssert.h"
#include "data/map/NetPathStructure.h"
#include "engine/base/Log.h"
#include "manager/scene/game/GameScene.h"

namespace Packets {

int GCWalkHandler::ExecuteHandler(GCWalk* packet) {
    try {
        GameScene* scene = GameScene::getRunningGameScene();
        if (!scene)
            return 0;
        NetPathStructure* path = NetPathStructure::create(
            packet->m_nPlayerID, engine::Point(packet->m_path.m_nStartX, packet->m_path.m_nStartY),
            packet->m_path.m_steps);
        if (!path)
            return 0;
        // The size is cast because %d expects an int, and a size_t would not match it.
        engine::log("----------%d----%d", packet->m_nPlayerID,
                    static_cast<int>(packet->m_path.m_steps.size()));
        scene->netWalk(path);
    } catch (...) {
        MyAssert(GCWalk::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
