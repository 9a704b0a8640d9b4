/*
 * Tells the running game scene that a player has left, with the id wrapped in an engine Integer.
 * Without a running scene the message is ignored and returns 0.
 */
#include "Packets/Handler/Player/GCPlayerLeaveHandler.h"

#include "Packets/Player/GCPlayerLeave.h"
#include "common/utils/MyAssert.h"
#include "engine/base/Value.h"
#include "manager/scene/game/GameScene.h"

namespace Packets {

int GCPlayerLeaveHandler::ExecuteHandler(GCPlayerLeave* packet) {
    try {
        if (GameScene* scene = GameScene::getRunningGameScene())
            scene->netPlayerLeave(engine::Integer::create(packet->m_nPlayerID));
    } catch (...) {
        MyAssert(GCPlayerLeave::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
