/*
 * Turns the recharge and deal messages into events, shared switches or an order request. The card,
 * tier list and first-recharge messages are repacked into an EVENTPARAM and raised for listeners,
 * while the switch, code and zelq messages only store their values. A deal is the one message here
 * that sends something back, and only while NetManager holds a pending order. Every handler but
 * the GCAppStoreIAP one runs its body through guardedHandler, so a return inside a body leaves the
 * lambda and not ExecuteHandler itself.
 */
#include "Packets/Handler/mall/RechargeHandlers.h"

#include "Packets/AppStoreIAP/GCAppStoreIAP.h"
#include "Packets/Handler/HandlerGuard.h"
#include "Packets/buy/GCChongZhi.h"
#include "Packets/buy/GCGongHuiMa.h"
#include "Packets/deal/GCDeal.h"
#include "Packets/deal/GCZelqMall.h"
#include "Packets/deal/GCZelqSel.h"
#include "Packets/mall/GCMonthCar.h"
#include "Packets/mall/GCRecharge.h"
#include "Packets/mall/GCRechargeFrist.h"
#include "Packets/mall/GCRechargeFristType.h"
#include "common/Event/EventInterface.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/StaticVariable.h"
#include "data/activity/ActivityUIFirstRechargeData.h"
#include "data/recharge/RechargeData.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "net/NetManager.h"

namespace Packets {

namespace {

constexpr int kMonthCardEvent = 1;
constexpr int kFirstRechargeEvent = 237;
constexpr int kFirstRechargeTypeEvent = 453;
constexpr int kRechargeListEvent = 474;

} // namespace

int GCMonthCarHandler::ExecuteHandler(GCMonthCar* packet) {
    return guardedHandler(packet, [packet] {
        Events::EVENTPARAM param;
        // The slot numbers are the contract with the listeners of this event: 0 owned, 1 amount, 2
        // days left, 3 claimed, 4 tip. Reordering them here means changing each listener too.
        param.nParam1[0] = packet->m_nOwned;
        param.nParam1[1] = packet->m_nAmount;
        param.nParam1[2] = packet->m_nDaysLeft;
        param.nParam1[3] = packet->m_nClaimed;
        param.nParam1[4] = packet->m_nTip;
        Events::EventInterface::ExecuteCallbackEvent(kMonthCardEvent, &param);
    });
}

int GCRechargeHandler::ExecuteHandler(GCRecharge* packet) {
    return guardedHandler(packet, [packet] {
        RechargeData* record = RechargeData::create();
        // Without a record there is nothing to announce, so the event is not raised either.
        if (!record)
            return;
        const RechargeTiers& tiers = packet->m_tiers;
        // kept() gives both the stored count and the loop bound, so m_nTierCount matches the
        // number of entries added to each of the three lists. Index i means the same tier in all
        // of them.
        record->m_nTierCount = tiers.kept();
        for (int i = 0; i < tiers.kept(); ++i) {
            record->m_arrTierValue1->addObject(engine::Integer::create(tiers.m_nYuanbao[i]));
            record->m_arrTierPrice->addObject(engine::Integer::create(tiers.m_nPrice[i]));
            record->m_arrTierValue3->addObject(engine::Integer::create(tiers.m_nBonus[i]));
        }
        record->m_strRechargeText = packet->m_strTip;
        record->m_nRechargeValue1 = packet->m_nGiftID;
        record->m_nRechargeValue2 = packet->m_nGiftState;
        // Auto-released: a listener that keeps the list retains it.
        Events::EVENTPARAM param;
        param.pParam[0] = record;
        Events::EventInterface::ExecuteCallbackEvent(kRechargeListEvent, &param);
    });
}

int GCRechargeFristHandler::ExecuteHandler(GCRechargeFrist* packet) {
    return guardedHandler(packet, [packet] {
        // The record lives in the message: listeners copy what they keep.
        Events::EVENTPARAM param;
        param.pParam[0] = &packet->m_record.m_data;
        Events::EventInterface::ExecuteCallbackEvent(kFirstRechargeEvent, &param);
    });
}

int GCRechargeFristTypeHandler::ExecuteHandler(GCRechargeFristType* packet) {
    return guardedHandler(packet, [packet] {
        if (ActivityUIFirstRechargeData* first = DataManager::getInstance()->getActivityUIFirstRechargeData())
            first->setFirstRechargeType(packet->m_nType);
        // Raised after the type is stored, so a listener can read it from the record. The event
        // itself carries no parameter, and it is raised even when the record is absent.
        Events::EventInterface::ExecuteCallbackEvent(kFirstRechargeTypeEvent);
    });
}

int GCChongZhiHandler::ExecuteHandler(GCChongZhi* packet) {
    return guardedHandler(packet, [packet] {
        // Just the value 1 turns a switch on; 0, 2 or a negative number turns it off. All three
        // are rewritten by each message, so none keeps its earlier state.
        StaticVariable::s_bChongZhi = packet->m_nChongZhi == 1;
        StaticVariable::s_bGonghui = packet->m_nGonghui == 1;
        StaticVariable::s_bReMen = packet->m_nReMen == 1;
    });
}

int GCGongHuiMaHandler::ExecuteHandler(GCGongHuiMa* packet) {
    return guardedHandler(packet, [packet] { Utils::setGongHuiMa(packet->m_strCode); });
}

int GCAppStoreIAPHandler::ExecuteHandler(GCAppStoreIAP* /*packet*/) {
    return 0;
}

int GCDealHandler::ExecuteHandler(GCDeal* packet) {
    return guardedHandler(packet, [packet] {
        // Any result but 1 ends here, before the pending order is looked at and without a log
        // line.
        if (packet->m_deal.m_nResult != 1)
            return;
        NetManager* net = NetManager::getInstance();
        // An order is made only for a tier the player chose and that still
        // waits for its order; the deal text itself is never logged.
        if (!net->hasPendingOrder()) {
            engine::log("GCDeal: no recharge tier waits for an order, the deal is ignored");
            return;
        }
        // sendOrderID takes no argument, so the deal text has to be in DataManager before the
        // call.
        DataManager::getInstance()->payOrderId = packet->m_deal.m_strDeal;
        net->sendOrderID();
    });
}

int GCZelqSelHandler::ExecuteHandler(GCZelqSel* packet) {
    // Stored without a condition, whereas the GCZelqMall handler writes the same field only when
    // its result is 1. The later of the two messages wins.
    return guardedHandler(packet, [packet] { DataManager::getInstance()->zelqMallValue = packet->m_nValue; });
}

int GCZelqMallHandler::ExecuteHandler(GCZelqMall* packet) {
    return guardedHandler(packet, [packet] {
        if (packet->m_nResult == 1)
            DataManager::getInstance()->zelqMallValue = packet->m_nValue;
    });
}

} // namespace Packets
