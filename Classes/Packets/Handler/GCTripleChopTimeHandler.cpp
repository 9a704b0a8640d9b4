/*
 * Hands the message's time to the running game scene, wrapped in an engine integer object. Without
 * a scene the time is dropped, not kept for later, and the result is still 0.
 */
#include "Packets/Handler/GCTripleChopTimeHandler.h"

#include "Packets/GCTripleChopTime.h"
#include "common/utils/MyAssert.h"
#include "engine/base/Value.h"
#include "manager/scene/game/GameScene.h"

namespace Packets {

int GCTripleChopTimeHandler::ExecuteHandler(GCTripleChopTime* packet) {
    try {
        if (GameScene* scene = GameScene::getRunningGameScene())
            scene->netTripleChopNumTime(engine::Integer::create(packet->m_nTime));
    } catch (...) {
        MyAssert(GCTripleChopTime::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
