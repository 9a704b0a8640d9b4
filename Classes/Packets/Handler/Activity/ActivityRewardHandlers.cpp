/*
 * Stores what the server says about activity rewards in DataManager's records, then has the UI
 * redraw through events 431 and 326 or direct calls on the HUD. The limited-time activities come
 * in steps: GCActivityTime creates the records, GCActivityTimeType fills one with details and
 * slots, and GCActivityTimeReceive updates the claim state of one slot. The later steps find their
 * record by type, so they do nothing until it exists. A null message makes these handlers return 0
 * at once.
 */
#include "Packets/Handler/Activity/ActivityRewardHandlers.h"

#include <algorithm>

#include "Packets/Activity/ActivityRewardMessages.h"
#include "Packets/Activity/TimeActivityMessages.h"
#include "Packets/Handler/HandlerGuard.h"
#include "common/Event/EventInterface.h"
#include "data/DataManager.h"
#include "data/activity/ActTimeDataMgr.h"
#include "data/activity/ActivityOnLineData.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/uimain/Activity/UITimeActivityLogic.h"

namespace Packets {

namespace {

// 431 and 326 are event ids, whereas 111 and 112 below are values of an entry's m_nType.
constexpr int kRewardCountChanged = 431;
constexpr int kCountdownChanged = 326;
constexpr int kLuckyWheel = 111;
constexpr int kOpenServer = 112;

// Null while no game scene is running, so callers have to test the result.
UIMainLogic* runningHud() {
    GameScene* scene = GameScene::getRunningGameScene();
    return scene ? scene->getUIMainLogic() : nullptr;
}

// Counts the entries in state 1. States 1, 0, 1 give 2, and an empty list gives 0.
int waitingRewards(const CActivityRewardList& list) {
    const auto& entries = list.m_entries.m_list;
    return static_cast<int>(
        std::count_if(entries.begin(), entries.end(), [](const auto& entry) { return entry.m_nState == 1; }));
}

// Both conditions must hold for the same entry: type 111 in state 0 beside type 112 in state 1
// gives false for 111.
bool waitsAt(const CActivityRewardList& list, int type) {
    const auto& entries = list.m_entries.m_list;
    return std::any_of(entries.begin(), entries.end(),
                       [type](const auto& entry) { return entry.m_nState == 1 && entry.m_nType == type; });
}

// Shared by the countdown message and the end message, which differ in the seconds and the ended
// flag. Without the online record nothing is stored and no event is raised.
void storeOnlineReward(const COnlineGoodsList& goods, int seconds, bool ended) {
    ActivityOnLineData* online = DataManager::getInstance()->getActivityOnLineData();
    if (!online)
        return;
    online->setTime(seconds);
    online->setOnlineGoodsList(goods);
    online->setIsActivityEnd(ended);
    online->setIsHaveActivity(true);
    // The event carries no values, so it has to come after the setters: listeners can find the new
    // time and goods only in the record.
    Events::EventInterface::ExecuteCallbackEvent(kCountdownChanged);
}

// The limited-time controller of the running HUD, made with its hidden window on first use.
UITimeActivityLogic* timeActivities() {
    // Null without a running HUD; the handlers store their data beforehand, so it is kept even
    // when there is no window to refresh.
    UIMainLogic* hud = runningHud();
    return hud ? hud->getUITimeActivityLogic() : nullptr;
}

} // namespace

int GCActivityRewardListHandler::ExecuteHandler(GCActivityRewardList* packet) {
    if (!packet)
        return 0;
    return guardedHandler(packet, [packet] {
        DataManager* state = DataManager::getInstance();
        // The new list replaces the former one; without the clear, entries from an earlier message
        // would remain and be counted again.
        state->activityRewards.clear();
        for (const auto& entry : packet->m_list.m_entries.m_list)
            state->activityRewards.push_back(ActivityRewardEntry{entry.m_nType, entry.m_nState});
        // This is the number of all entries, while the event below carries those in state 1.
        // Entries with states 1, 0, 2 store 3 here and send 1.
        state->activityRewardCount = static_cast<int>(state->activityRewards.size());
        Events::EVENTPARAM param;
        param.nParam1[0] = waitingRewards(packet->m_list);
        Events::EventInterface::ExecuteCallbackEvent(kRewardCountChanged, &param);
    });
}

int GCActivityListInfoHandler::ExecuteHandler(GCActivityListInfo* packet) {
    if (!packet)
        return 0;
    // Keeps flags and a number, not the entries themselves; the stored reward list belongs to
    // GCActivityRewardList.
    return guardedHandler(packet, [packet] {
        const int waiting = waitingRewards(packet->m_list);
        DataManager* state = DataManager::getInstance();
        // Set from each message in both directions, so a type that is absent or no longer in state
        // 1 clears its flag.
        state->setXYZPan(waitsAt(packet->m_list, kLuckyWheel));
        state->setKFHDong(waitsAt(packet->m_list, kOpenServer));
        state->setActivityFlickerNum(waiting);
        // The DataManager values are already set at this point, so they are up to date even with
        // no HUD to show them. A count of 0 passes false.
        if (UIMainLogic* hud = runningHud())
            hud->isShowActivityPar(waiting != 0, waiting);
    });
}

int GCActivityLvUperHandler::ExecuteHandler(GCActivityLvUper* packet) {
    if (!packet)
        return 0;
    return guardedHandler(packet,
                          [packet] { storeOnlineReward(packet->m_goods, packet->m_nSeconds, false); });
}

int GCActivityLvUperEndHandler::ExecuteHandler(GCActivityLvUperEnd* packet) {
    if (!packet)
        return 0;
    // The end always stores 0 seconds, whatever time was left, together with the goods list of
    // this message.
    return guardedHandler(packet, [packet] { storeOnlineReward(packet->m_goods, 0, true); });
}

int GCActivityTimeHandler::ExecuteHandler(GCActivityTime* packet) {
    if (!packet)
        return 0;
    return guardedHandler(packet, [packet] {
        DataManager* state = DataManager::getInstance();
        // Only type and name are known at this stage; remark, time, text and slots arrive with
        // GCActivityTimeType.
        for (const CActivityTimeEntry& entry : packet->m_entries.m_list) {
            ActivityTimeData* announced = ActivityTimeData::create();
            announced->setActivityTimeType(entry.m_nType);
            announced->setActivityTimeName(entry.m_strName);
            state->addActivityData(announced);
        }
        if (UITimeActivityLogic* window = timeActivities())
            window->InitUITimeActivity();
    });
}

int GCActivityTimeTypeHandler::ExecuteHandler(GCActivityTimeType* packet) {
    if (!packet)
        return 0;
    return guardedHandler(packet, [packet] {
        ActivityTimeData* record = DataManager::getInstance()->getActivityTimeData(packet->m_nType);
        // Details for a type that was not announced are dropped, and the window is left as it is.
        if (!record)
            return;
        record->setActivityTimeRemark(packet->m_strRemark);
        record->setActivityTimeTime(packet->m_strTime);
        record->setActivityTimeText(packet->m_strText);
        for (const CActivityTimeSlot& sent : packet->m_slots.m_list) {
            ActivityTimeItem* slot = ActivityTimeItem::create();
            slot->setActID(sent.m_nActID);
            slot->setActText(sent.m_strText);
            slot->setRecive(sent.m_nRecive);
            const auto& awards = sent.m_awards.m_list;
            // Awards past kMaxAwards are ignored, and a shorter list is taken whole, so the index
            // below stays inside the list.
            const std::size_t kept = std::min(awards.size(), CActivityTimeSlotList::kMaxAwards);
            for (std::size_t i = 0; i < kept; ++i)
                slot->addAward(awards[i].m_nPropID, awards[i].m_nCount);
            record->addActivityItem(slot);
        }
        // The window gets just the type, so the record must be complete before this call.
        if (UITimeActivityLogic* window = timeActivities())
            window->InitUITimeActivityItem(packet->m_nType);
    });
}

int GCActivityTimeReceiveHandler::ExecuteHandler(GCActivityTimeReceive* packet) {
    if (!packet)
        return 0;
    return guardedHandler(packet, [packet] {
        ActivityTimeData* record = DataManager::getInstance()->getActivityTimeData(packet->m_nType);
        // Two lookups, by activity type and then by slot id; if either finds nothing, no state
        // changes and no redraw follows.
        ActivityTimeItem* slot = record ? record->getActivityTimeItem(packet->m_nActID) : nullptr;
        if (!slot)
            return;
        slot->setRecive(packet->m_nRecive);
        if (UITimeActivityLogic* window = timeActivities())
            window->InitUITimeActivityItem(packet->m_nType);
    });
}

} // namespace Packets
