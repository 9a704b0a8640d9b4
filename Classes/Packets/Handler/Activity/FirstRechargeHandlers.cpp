/*
 * Copies the first-recharge state and gifts into the activity record and then notifies the UI.
 * Event 453 follows each message, and event 455 comes after it when the state is 2.
 */
#include "Packets/Handler/Activity/FirstRechargeHandlers.h"

#include "Packets/Activity/FirstRechargeMessages.h"
#include "Packets/Handler/HandlerGuard.h"
#include "common/Event/EventInterface.h"
#include "data/DataManager.h"
#include "data/activity/ActivityUIFirstRechargeData.h"

namespace Packets {

namespace {
constexpr int kFirstRechargeRefresh = 453;
constexpr int kFirstRechargeClaimed = 455;
constexpr int kClaimedState = 2;
} // namespace

int GCActivityFirstRechargeHandler::ExecuteHandler(GCActivityFirstRecharge* packet) {
    return guardedHandler(packet, [packet] {
        // A missing record skips the storing but not the events.
        if (ActivityUIFirstRechargeData* record =
                DataManager::getInstance()->getActivityUIFirstRechargeData()) {
            record->setFirstRechargeType(packet->m_nState);
            record->setFirstRechargeGiftData(packet->m_gifts);
        }
        // Neither event carries a value, so the record has to be filled before they are raised.
        Events::EVENTPARAM param;
        Events::EventInterface::ExecuteCallbackEvent(kFirstRechargeRefresh, &param);
        // State 2 raises 453 and then 455; another state, such as 1, raises 453 alone.
        if (packet->m_nState == kClaimedState) {
            Events::EVENTPARAM claimed;
            Events::EventInterface::ExecuteCallbackEvent(kFirstRechargeClaimed, &claimed);
        }
    });
}

} // namespace Packets
