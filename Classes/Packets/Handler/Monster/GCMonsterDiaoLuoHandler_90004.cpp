/*
 * Passes a monster's drop state to the running game scene. Just the value 1 counts as a drop, so 0
 * and 2 both arrive as false.
 */
#include "Packets/Handler/Monster/GCMonsterDiaoLuoHandler_90004.h"

#include "Packets/Monster/GCMonsterLiaoLuo.h"
#include "common/utils/MyAssert.h"
#include "manager/scene/game/GameScene.h"

namespace Packets {

int GCMonsterDiaoLuoHandler_90004::ExecuteHandler(GCMonsterLiaoLuo* packet) {
    try {
        if (GameScene* scene = GameScene::getRunningGameScene())
            scene->monsterDiaoluo(packet->m_nMonsterID, packet->m_nDrop == 1);
    } catch (...) {
        MyAssert(GCMonsterLiaoLuo::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
