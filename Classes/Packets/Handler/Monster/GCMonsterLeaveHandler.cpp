/*
 * Takes a monster out of the running game scene. The id is wrapped in an engine::Integer for
 * netMonsterLeave, and no wrapper is created when no scene is running.
 */
#include "Packets/Handler/Monster/GCMonsterLeaveHandler.h"

#include "Packets/Monster/GCMonsterLeave.h"
#include "common/utils/MyAssert.h"
#include "engine/base/Value.h"
#include "manager/scene/game/GameScene.h"

namespace Packets {

int GCMonsterLeaveHandler::ExecuteHandler(GCMonsterLeave* packet) {
    try {
        if (GameScene* scene = GameScene::getRunningGameScene())
            scene->netMonsterLeave(engine::Integer::create(packet->m_nMonsterID));
    } catch (...) {
        MyAssert(GCMonsterLeave::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
