/*
 * Turns the start point and steps of the message into a path tagged with the magic's id and hands
 * it to the running game scene.
 */
#include "Packets/Handler/Magic/GCMagicWalkHandler.h"

#include "Packets/Magic/GCMagicWalk.h"
#include "common/utils/MyAssert.h"
#include "data/map/NetPathStructure.h"
#include "manager/scene/game/GameScene.h"

namespace Packets {

int GCMagicWalkHandler::ExecuteHandler(GCMagicWalk* packet) {
    try {
        GameScene* scene = GameScene::getRunningGameScene();
        // Checked first, so no path is created when there is no scene to take it.
        if (!scene)
            return 0;
        NetPathStructure* path = NetPathStructure::create(
            packet->m_nMagicID, engine::Point(packet->m_path.m_nStartX, packet->m_path.m_nStartY),
            packet->m_path.m_steps);
        if (path)
            scene->netMagicWalk(path);
    } catch (...) {
        MyAssert(GCMagicWalk::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
