#include "Packets/Handler/Monster/GCMonsterWalkHandler.h"

#include "Packets/Monster/GCMonsterWalk.h"
#include "common/utils/MyAssert.h"
#include "data/map/NetPathStructure.h"
#include "engine/base/Value.h"
#include "manager/scene/game/GameScene.h"

namespace Packets {

int GCMonsterWalkHandler::ExecuteHandler(GCMonsterWalk* packet) {
    try {
        GameScene* scene = GameScene::getRunningGameScene();
        if (!scene)
            return 0;
        NetPathStructure* path = NetPathStructure::create();
        if (!path)
            return 0;
        path->m_nID = packet->m_nMonsterID;
        path->m_posStart = engine::Point(packet->m_path.m_nStartX, packet->m_path.m_nStartY);
        for (uint8_t step : packet->m_path.m_steps)
            path->m_arrSteps->addObject(engine::Integer::create(step));
        scene->netMonsterWalk(path);
    } catch (...) {
        MyAssert(GCMonsterWalk::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
