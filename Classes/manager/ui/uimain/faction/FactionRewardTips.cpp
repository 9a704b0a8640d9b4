/*
 * Turns a press on a reward slot into look-up requests, and their answers into an item tip. tap
 * stores the item id, registers the handler for the answer events and sends the requests; answer
 * sorts the incoming events, opens the tip and removes the listeners through drop. Nothing is kept
 * here between calls: the id lives in the caller's clickedItemID, and the listeners are found
 * again by logic and handler, so the three functions must be given the same pair.
 */
#include "manager/ui/uimain/faction/FactionRewardTips.h"

#include "common/Event/EventInterface.h"
#include "common/UIWindow/ReportingCall.h"
#include "common/utils/MyAssert.h"
#include "data/GoodsItem.h"
#include "db/DBManager.h"
#include "engine/base/Value.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/uimain/itemInfo/GoodsLookUpRequest.h"

namespace faction_tips {

namespace {

// The equip position travels in int slot 0 of the parameter registered with the listener.
void listen(engine::Ref* logic, Events::EVENT_EXE handler, int event, int equipPoint) {
    Events::EVENTPARAM param;
    param.nParam1[0] = equipPoint;
    Events::EventInterface::PushCallbackEvent(event, logic, handler, &param);
}

} // namespace

void tap(engine::Ref* logic, Events::EVENT_EXE handler, const char* source, engine::Ref* userObject,
         int& clickedItemID) {
    reportingCall(source, __LINE__, "onClickItemCallback", false, [&] {
        const auto* item = dynamic_cast<const engine::Integer*>(userObject);
        // An empty slot has no tip to show.
        if (!item || item->getValue() < 1)
            return false;
        clickedItemID = item->getValue();
        const engine::RefPtr<GoodsItem> goods(GoodsItem::createGoods());
        DBManager::getInstance()->queryGood(clickedItemID, goods.get());
        // An empty slot has already returned above, so it leaves the earlier pair and the stored
        // id as they were.
        drop(logic, handler);
        if (goods_lookup::requestMyWornDetails(*goods))
            listen(logic, handler, goods_lookup::kEquipLookMyEvent, goods->f_position);
        goods_lookup::requestShopDetails(clickedItemID);
        listen(logic, handler, goods_lookup::kEquipLookEvent, goods->f_position);
        return true;
    });
}

int answer(engine::Ref* logic, Events::EVENT_EXE handler, const char* source, Events::EventInfo& info,
           int clickedItemID) {
    constexpr int kKept = 3;
    // Stays 3 on an unexpected event or when no item id is stored; in both cases the listeners
    // remain registered.
    int result = kKept;
    reportingCall(source, __LINE__, "onLookUpEvent", false, [&] {
        if (static_cast<int>(info.eventID) == goods_lookup::kEquipLookMyEvent) {
            result = goods_lookup::myWornAnswerResult(info);
            return true;
        }
        if (static_cast<int>(info.eventID) != goods_lookup::kEquipLookEvent) {
            MyAssert(source, __LINE__, "onLookUpEvent", "false", "");
            return false;
        }
        void* details = info.executeParam ? info.executeParam->pParam[0] : nullptr;
        if (!details) {
            // A failed look-up shows nothing and ends the pair.
            drop(logic, handler);
            result = 0;
            return true;
        }
        if (clickedItemID < 1)
            return true;
        UIMainLogic::showGoodsLookUp(clickedItemID, details);
        drop(logic, handler);
        result = 0;
        return true;
    });
    return result;
}

void drop(engine::Ref* logic, Events::EVENT_EXE handler) {
    // Both events are cleared even when tap registered only the second one.
    Events::EventInterface::DelCallbackEventByMemberFunc(goods_lookup::kEquipLookMyEvent, logic, handler);
    Events::EventInterface::DelCallbackEventByMemberFunc(goods_lookup::kEquipLookEvent, logic, handler);
}

} // namespace faction_tips
