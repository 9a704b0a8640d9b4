/*
 * Builds a path from the message's start point and steps, tagged with the monster's id, and hands
 * it to the running game scene. GCMagicWalkHandler does the same for magics.
 */
#include "Packets/Handler/Monster/GCMonsterWalkHandler.h"

#include "Packets/Monster/GCMonsterWalk.h"
#include "common/utils/MyAssert.h"
#include "data/map/NetPathStructure.h"
#include "manager/scene/game/GameScene.h"

namespace Packets {

int GCMonsterWalkHandler::ExecuteHandler(GCMonsterWalk* packet) {
    try {
        GameScene* scene = GameScene::getRunningGameScene();
        if (!scene)
            return 0;
        NetPathStructure* path = NetPathStructure::create(
            packet->m_nMonsterID, engine::Point(packet->m_path.m_nStartX, packet->m_path.m_nStartY),
            packet->m_path.m_steps);
        // A path that could not be created is skipped, so netMonsterWalk is not called with null.
        if (!path)
            return 0;
        scene->netMonsterWalk(path);
    } catch (...) {
        MyAssert(GCMonsterWalk::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
