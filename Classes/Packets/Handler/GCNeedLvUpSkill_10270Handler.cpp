/*
 * Adds a skill id to the store's list of skills ready for a level-up and announces the change.
 */
#include "Packets/Handler/GCNeedLvUpSkill_10270Handler.h"

#include "Packets/GCNeedLvUpSkill_10270.h"
#include "common/utils/MyAssert.h"
#include "data/DataManager.h"
#include "data/player/PlayerSkillData.h"
#include "data/player/SkillEvents.h"

namespace Packets {

int GCNeedLvUpSkill_10270Handler::ExecuteHandler(GCNeedLvUpSkill_10270* packet) {
    try {
        PlayerSkillData* store = DataManager::getInstance()->getSkillData();
        if (!store)
            return 1;
        // The event depends on the store's answer: an id for which it returns false is handled
        // with 0 but raises nothing.
        if (store->addLevelUpSkill(packet->m_nSkillID))
            Events::EventInterface::ExecuteCallbackEvent(skillevents::kReadyListGrew);
    } catch (...) {
        MyAssert(GCNeedLvUpSkill_10270::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
