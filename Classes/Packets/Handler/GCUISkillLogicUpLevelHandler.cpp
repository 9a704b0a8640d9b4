/*
 * Applies a skill's new level and the requirements for the next one to the record already in the
 * store, then refreshes the windows.
 */
#include "Packets/Handler/GCUISkillLogicUpLevelHandler.h"

#include "Packets/GCUISkillLogicUpLevel.h"
#include "common/utils/MyAssert.h"
#include "data/DataManager.h"
#include "data/player/PlayerSkillData.h"
#include "data/player/SkillEvents.h"

namespace Packets {

int GCUISkillLogicUpLevelHandler::ExecuteHandler(GCUISkillLogicUpLevel* packet) {
    try {
        PlayerSkillData* store = DataManager::getInstance()->getSkillData();
        if (!store)
            return 1;
        // Set before the lookup, so the layer changes even when the skill is unknown and the
        // handler leaves without a refresh.
        store->setMartialLayer(packet->m_nMartialLayer);
        WugongData* record = store->getWugong(packet->m_nSkillID);
        if (!record)
            return 0;
        record->setLevel(packet->m_nLevel);
        record->setNextLevelExp(packet->m_nNextLevelExp);
        record->setNextLevelStones(packet->m_nNextLevelStones);
        record->setRequiredLevel(packet->m_nRequiredLevel);
        record->setFullFormFlag(packet->m_nFullFormFlag != 0);
        // The message's experience figure is the next level's need; progress towards it restarts
        // from zero.
        record->setExp(0);
        // The second argument is 1 here, where the learn and experience handlers pass 0.
        skillevents::raiseRefresh(packet->m_nSkillID, 1);
    } catch (...) {
        MyAssert(GCUISkillLogicUpLevel::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
