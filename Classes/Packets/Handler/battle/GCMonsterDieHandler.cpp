/*
 * Carries a monster's death to the fight manager, then announces it to listeners through a
 * callback event.
 */
#include "Packets/Handler/battle/GCMonsterDieHandler.h"

#include <ctime>

#include "Packets/battle/TOC/GCMonsterDie.h"
#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "common/utils/MyAssert.h"
#include "engine/base/Log.h"
#include "manager/fight/FightManager.h"

namespace Packets {

int GCMonsterDieHandler::ExecuteHandler(GCMonsterDie* packet) {
    try {
        // Must precede the event, whose slot 0 carries the model this call returns.
        const int model = FightManager::getInstance()->monsterDeath(
            packet->m_nMonsterID, packet->m_nKillerKind, packet->m_nKillerID, packet->m_nSoul);
        Events::EVENTPARAM param;
        param.nParam1[0] = model;
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_MONSTERDIE, &param);
        // Written after the dispatch, so a throwing listener leaves no line. The clock is
        // processor time, the time calendar time.
        engine::log("GCMonsterDie monster %d clock %ld time %ld", packet->m_nMonsterID,
                    static_cast<long>(std::clock()), static_cast<long>(std::time(nullptr)));
    } catch (...) {
        MyAssert(GCMonsterDie::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
