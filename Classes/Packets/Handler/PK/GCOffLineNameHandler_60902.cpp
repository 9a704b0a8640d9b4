/*
 * Renames a player whose figure the fight manager currently holds.
 */
#include "Packets/Handler/PK/GCOffLineNameHandler_60902.h"

#include "Packets/PK/GCOffLineName.h"
#include "common/utils/MyAssert.h"
#include "manager/fight/FightManager.h"
#include "manager/sprite/player/Player.h"

namespace Packets {

int GCOffLineNameHandler_60902::ExecuteHandler(GCOffLineName* packet) {
    try {
        // An id without a figure is skipped: the name is not kept for later, and the message still
        // counts as handled.
        if (Player* player = FightManager::getInstance()->getCurrentPlayer(packet->m_nPlayerID))
            player->setPlayerName(packet->m_strName);
    } catch (...) {
        MyAssert(GCOffLineName::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
