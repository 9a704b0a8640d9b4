/*
 * Applies a player's new title id to the matching player object and then tells the UI through
 * event 348. The object is updated first, so listeners that look the player up find the new id.
 */
#include "Packets/Handler/Achieve/GCOpenDesignationHandler.h"

#include "Packets/Achieve/GCOpenDesignation.h"
#include "common/Event/EventInterface.h"
#include "common/utils/MyAssert.h"
#include "manager/fight/FightManager.h"
#include "manager/sprite/player/MyPlayer.h"
#include "manager/sprite/player/OtherPlayer.h"

namespace Packets {

namespace {
constexpr int kTitleChanged = 348;
} // namespace

int GCOpenDesignationHandler::ExecuteHandler(GCOpenDesignation* packet) {
    try {
        Player* player = FightManager::getInstance()->getCurrentPlayer(packet->m_nPlayerID);
        // dynamic_cast on a null player yields null, so a player who isn't found falls through
        // both branches and reaches the event.
        if (auto* own = dynamic_cast<MyPlayer*>(player))
            own->setAchieveID(packet->m_nAchieveID);
        else if (auto* other = dynamic_cast<OtherPlayer*>(player))
            other->setAchieveID(packet->m_nAchieveID);
        Events::EVENTPARAM param;
        param.nParam1[0] = packet->m_nPlayerID;
        param.nParam1[1] = packet->m_nAchieveID;
        Events::EventInterface::ExecuteCallbackEvent(kTitleChanged, &param);
    } catch (...) {
        // An exception from the lookup, a setter or a listener ends here and becomes the return
        // value 1.
        MyAssert(GCOpenDesignation::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
