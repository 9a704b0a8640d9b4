/*
 * Copies the martial layer from the message into the skill store, the same value the learn and
 * level-up handlers set.
 */
#include "Packets/Handler/GCUpdateWugongLayerHandler.h"

#include "Packets/GCUpdateWugongLayer.h"
#include "common/utils/MyAssert.h"
#include "data/DataManager.h"
#include "data/player/PlayerSkillData.h"
#include "data/player/SkillEvents.h"

namespace Packets {

int GCUpdateWugongLayerHandler::ExecuteHandler(GCUpdateWugongLayer* packet) {
    try {
        PlayerSkillData* store = DataManager::getInstance()->getSkillData();
        // Without a store the result is 1 and nothing is reported, since no exception was thrown.
        if (!store)
            return 1;
        store->setMartialLayer(packet->m_nMartialLayer);
    } catch (...) {
        MyAssert(GCUpdateWugongLayer::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
