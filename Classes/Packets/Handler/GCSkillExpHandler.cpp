/*
 * Sets a known skill's experience from the server and asks for a refresh.
 */
#include "Packets/Handler/GCSkillExpHandler.h"

#include "Packets/GCSkillExp.h"
#include "common/utils/MyAssert.h"
#include "data/DataManager.h"
#include "data/player/PlayerSkillData.h"
#include "data/player/SkillEvents.h"

namespace Packets {

int GCSkillExpHandler::ExecuteHandler(GCSkillExp* packet) {
    try {
        PlayerSkillData* store = DataManager::getInstance()->getSkillData();
        WugongData* record = store ? store->getWugong(packet->m_nSkillID) : nullptr;
        // A missing store and an unknown skill end here alike: nothing is raised and the message
        // counts as handled, unlike handlers that answer 1 without a store.
        if (!record)
            return 0;
        record->setExp(packet->m_nExp);
        skillevents::raiseRefresh(packet->m_nSkillID, 0);
    } catch (...) {
        MyAssert(GCSkillExp::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
