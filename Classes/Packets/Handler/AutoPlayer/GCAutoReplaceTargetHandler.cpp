/*
 * Passes the server's monster id to attackMonster on an AutoPlayerManager that lives for this call
 * only; an exception is reported through MyAssert and answered with 1.
 */
#include "Packets/Handler/AutoPlayer/GCAutoReplaceTargetHandler.h"

#include "Packets/AutoPlayer/GCAutoReplaceTarget.h"
#include "common/utils/MyAssert.h"
#include "manager/fight/AutoPlayerManager.h"

namespace Packets {

int GCAutoReplaceTargetHandler::ExecuteHandler(GCAutoReplaceTarget* packet) {
    try {
        AutoPlayerManager manager;
        manager.attackMonster(packet->m_nMonsterID);
    } catch (...) {
        MyAssert(GCAutoReplaceTarget::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
