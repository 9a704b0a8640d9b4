#include "Packets/Handler/scene/GCTransmitMapHandler.h"

#include "Packets/scene/GCTransmitMap.h"
#include "common/custom/ui/CustomLabelLinkManage.h"
#include "common/utils/MyAssert.h"
#include "manager/scene/game/GameScene.h"

namespace Packets {

int GCTransmitMapHandler::ExecuteHandler(GCTransmitMap* /*packet*/) {
    try {
        // The router keeps the flag only while it has a route to resume.
        if (GameScene::getRunningGameScene())
            CustomLabelLinkManage::getInstance()->resetRoute(true);
    } catch (...) {
        MyAssert(GCTransmitMap::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
