/*
 * Removes a magic from the running game scene by its id, the counterpart of
 * GCMagicEnterViewHandler. With no scene running there is nothing to do and 0 is returned.
 */
#include "Packets/Handler/Magic/GCMagicLeaveViewHandler.h"

#include "Packets/Magic/GCMagicLeaveView.h"
#include "common/utils/MyAssert.h"
#include "manager/scene/game/GameScene.h"

namespace Packets {

int GCMagicLeaveViewHandler::ExecuteHandler(GCMagicLeaveView* packet) {
    try {
        if (GameScene* scene = GameScene::getRunningGameScene())
            scene->magicLeaveScene(packet->m_nMagicID);
    } catch (...) {
        MyAssert(GCMagicLeaveView::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
