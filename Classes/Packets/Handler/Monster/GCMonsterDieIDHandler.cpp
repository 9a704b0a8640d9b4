/*
 * Reports a monster's death to the running game scene with the monster's id, the killer's id and
 * the soul value. Without a running scene the message is dropped.
 */
#include "Packets/Handler/Monster/GCMonsterDieIDHandler.h"

#include "Packets/Monster/GCMonsterDieID.h"
#include "common/utils/MyAssert.h"
#include "manager/scene/game/GameScene.h"

namespace Packets {

int GCMonsterDieIDHandler::ExecuteHandler(GCMonsterDieID* packet) {
    try {
        if (GameScene* scene = GameScene::getRunningGameScene())
            scene->netMonsterDieId(packet->m_nMonsterID, packet->m_nKillerID, packet->m_nSoul);
    } catch (...) {
        MyAssert(GCMonsterDieID::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
