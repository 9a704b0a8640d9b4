/*
 * Raises CE_MONSTERKILLER for a monster that FightManager still knows; with no manager or no such
 * monster, no event is fired.
 */
#include "Packets/Handler/Monster/GCMonsterKillerHandler.h"

#include "Packets/Monster/GCMonsterKiller.h"
#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "common/utils/MyAssert.h"
#include "manager/fight/FightManager.h"
#include "manager/sprite/ai/GeneralMonster.h"

namespace Packets {

int GCMonsterKillerHandler::ExecuteHandler(GCMonsterKiller* packet) {
    try {
        // Asks for an existing manager only, so the lookup does not create one.
        FightManager* registry = FightManager::getExistingInstance();
        GeneralMonster* monster = registry ? registry->getCurrentMonster(packet->m_nMonsterID) : nullptr;
        if (!monster)
            return 0;
        Events::EVENTPARAM param;
        // Listeners read slot 0 as the monster's getModeID value and slot 1 as its id from the
        // message.
        param.nParam1[0] = monster->getModeID();
        param.nParam1[1] = packet->m_nMonsterID;
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_MONSTERKILLER, &param);
    } catch (...) {
        MyAssert(GCMonsterKiller::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
