/*
 * Brings a magic into the running game scene, passing on the message's ids, name, position, speed
 * and grade unchanged. With no scene running the message is dropped, not cached as
 * GCMonsterIntoViewHandler does for monsters.
 */
#include "Packets/Handler/Magic/GCMagicEnterViewHandler.h"

#include "Packets/Magic/GCMagicEnterView.h"
#include "common/utils/MyAssert.h"
#include "manager/scene/game/GameScene.h"

namespace Packets {

int GCMagicEnterViewHandler::ExecuteHandler(GCMagicEnterView* packet) {
    try {
        if (GameScene* scene = GameScene::getRunningGameScene())
            scene->magicIntoScene(packet->m_nMagicID, packet->m_nPlayerID, packet->m_strName,
                                  packet->m_nFigureID, packet->m_nX, packet->m_nY, packet->m_nMoveSpeed,
                                  packet->m_nGrade);
    } catch (...) {
        MyAssert(GCMagicEnterView::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
