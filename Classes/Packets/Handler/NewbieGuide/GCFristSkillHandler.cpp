/*
 * Passes the bag position from the message to the guide controller while guiding is on. With
 * guideOff set the message is dropped, which still counts as handled.
 */
#include "Packets/Handler/NewbieGuide/GCFristSkillHandler.h"

#include "Packets/NewbieGuide/GCFristSkill.h"
#include "common/utils/MyAssert.h"
#include "data/DataManager.h"
#include "manager/ui/Guide/UIGuideLogic.h"

namespace Packets {

int GCFristSkillHandler::ExecuteHandler(GCFristSkill* packet) {
    try {
        if (!DataManager::getInstance()->guideOff)
            UIGuideLogic::getInstance()->getFristSkill(packet->m_nBagPosition);
    } catch (...) {
        MyAssert(GCFristSkill::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
