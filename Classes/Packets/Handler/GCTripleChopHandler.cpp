/*
 * Hands the message's count to the running game scene, wrapped in an engine integer object.
 * Without a scene the count is dropped and the message still counts as handled.
 */
#include "Packets/Handler/GCTripleChopHandler.h"

#include "Packets/GCTripleChop.h"
#include "common/utils/MyAssert.h"
#include "engine/base/Value.h"
#include "manager/scene/game/GameScene.h"

namespace Packets {

int GCTripleChopHandler::ExecuteHandler(GCTripleChop* packet) {
    try {
        if (GameScene* scene = GameScene::getRunningGameScene())
            scene->netTripleChopNum(engine::Integer::create(packet->m_nCount));
    } catch (...) {
        MyAssert(GCTripleChop::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
