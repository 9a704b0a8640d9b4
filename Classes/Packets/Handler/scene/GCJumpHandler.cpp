/*
 * Passes another player's jump, as a start and an end point, to the running game scene, which
 * carries it out.
 */
#include "Packets/Handler/scene/GCJumpHandler.h"

#include "Packets/scene/TOC/GCJump.h"
#include "common/utils/MyAssert.h"
#include "engine/base/Log.h"
#include "manager/scene/game/GameScene.h"

namespace Packets {

int GCJumpHandler::ExecuteHandler(GCJump* packet) {
    try {
        GameScene* scene = GameScene::getRunningGameScene();
        // Without a running scene there is nobody to move, so the jump is dropped and still
        // answers 0.
        if (!scene)
            return 0;
        scene->jumpOtherPlayerTo(packet->m_nPlayerID, engine::Point(packet->m_nStartX, packet->m_nStartY),
                                 engine::Point(packet->m_nEndX, packet->m_nEndY));
        engine::log("GCJumpHandler.....................................");
    } catch (...) {
        MyAssert(GCJump::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
