/*
 * Brings the share, invite and gift-code answers into the client. Share states and invite entries
 * replace the contents of DataManager's containers, and only then is activity_routes asked to
 * refresh. The plain results are not stored; they reach activity_routes as a yes or no. The gift
 * codes take another path, as a callback event that points at the packet's own list.
 */
#include "Packets/Handler/Activity/ShareInviteHandlers.h"

#include "Packets/Activity/CDKeyMessages.h"
#include "Packets/Activity/InviteMessages.h"
#include "Packets/Activity/ShareMessages.h"
#include "Packets/Handler/HandlerGuard.h"
#include "common/Event/EventInterface.h"
#include "data/DataManager.h"
#include "data/activity/InviteData.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Value.h"
#include "manager/ui/uimain/Activity/ActivityRewardRoutes.h"

namespace Packets {

namespace {

constexpr int kCDKeyRewardEvent = 430;

// Replaces rather than merges: a kind missing from the message disappears from the store, and an
// empty list clears it. A null store is skipped, so the handler still goes on to the other store
// and the refresh.
void storeStates(engine::IntDictionary* store, const std::vector<CShareState>& states) {
    if (!store)
        return;
    store->removeAllObjects();
    // The kind is the key and the state the value: kind 3 with state 1 is stored as Integer 1
    // under key 3.
    for (const CShareState& state : states)
        store->setObject(engine::Integer::create(state.m_nState), state.m_nKind);
}

} // namespace

int GCShareHandler::ExecuteHandler(GCShare* packet) {
    return guardedHandler(packet, [packet] {
        DataManager* data = DataManager::getInstance();
        storeStates(data->getAchShareData(), packet->m_achievements.m_list);
        storeStates(data->getDayShareData(), packet->m_daily.m_list);
        activity_routes::refreshShare();
    });
}

int GCShareSpaceHandler::ExecuteHandler(GCShareSpace* packet) {
    // The first argument tells the two share answers apart: true for this one, false for the
    // reward's. Any non-zero result counts as a yes.
    return guardedHandler(packet, [packet] { activity_routes::shareAnswered(true, packet->m_nResult != 0); });
}

int GCShareRewardHandler::ExecuteHandler(GCShareReward* packet) {
    return guardedHandler(packet,
                          [packet] { activity_routes::shareAnswered(false, packet->m_nResult != 0); });
}

int GCInviteListHandler::ExecuteHandler(GCInviteList* packet) {
    return guardedHandler(packet, [packet] {
        engine::Array* records = DataManager::getInstance()->getInviteDatas();
        // A missing container drops the entries but not the refresh below.
        if (records) {
            records->removeAllObjects();
            for (const CInviteEntry& entry : packet->m_entries.m_list) {
                InviteData* record = InviteData::create();
                // The record's field names don't tell their meaning, so the order matters: kind 2,
                // progress 3, target 5 and claimable 0 become 2, 3, 5 and false.
                record->m_nValue1 = entry.m_nKind;
                record->m_nValue2 = entry.m_nProgress;
                record->m_nValue3 = entry.m_nTarget;
                record->m_bFlag = entry.m_nClaimable != 0;
                records->addObject(record);
            }
        }
        activity_routes::refreshInvite();
    });
}

int GCInviteRewardHandler::ExecuteHandler(GCInviteReward* packet) {
    return guardedHandler(packet, [packet] { activity_routes::inviteClaimed(packet->m_nResult != 0); });
}

int GCActivityCDKeyHandler::ExecuteHandler(GCActivityCDKey* packet) {
    return guardedHandler(packet, [packet] {
        Events::EVENTPARAM param;
        param.pParam[0] = &packet->m_list;
        Events::EventInterface::ExecuteCallbackEvent(kCDKeyRewardEvent, &param);
    });
}

} // namespace Packets
