/*
 * Changes one entry in the shown equipment of a player in view and refreshes the figure.
 */
#include "Packets/Handler/Player/GCPlayerEquipStateHandler.h"

#include "Packets/Player/GCPlayerEquipState.h"
#include "common/utils/MyAssert.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Value.h"
#include "manager/fight/FightManager.h"
#include "manager/sprite/player/Player.h"

namespace Packets {

int GCPlayerEquipStateHandler::ExecuteHandler(GCPlayerEquipState* packet) {
    try {
        Player* player = FightManager::getInstance()->getCurrentPlayer(packet->m_nPlayerID);
        if (!player || !player->getShowEquip())
            return 0;
        // Operation 1 stores the shown value under the equipment key; every other operation takes
        // that key out.
        if (packet->m_nOperation == 1)
            player->getShowEquip()->setObject(engine::Integer::create(packet->m_nShownValue),
                                              packet->m_nEquipKey);
        else
            player->getShowEquip()->removeObjectForKey(packet->m_nEquipKey);
        // Comes after the table change and passes the current grade, so the figure is refreshed
        // for its equipment while the grade stays the same.
        player->updateShape(player->getGrade());
    } catch (...) {
        MyAssert(GCPlayerEquipState::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
