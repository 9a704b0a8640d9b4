/*
 * Turns three wing answers into events for the page. Each handler gives raiseRecord an event
 * number, the wing id and a function that fills in its packet's fields; raiseRecord creates the
 * record, sets the id, runs the function and then raises the event. Two handlers share event 468
 * and the stage fields, while the third raises 470 with just the id and six values.
 */
#include "Packets/Handler/wing/WingHandlers.h"

#include "Packets/Handler/HandlerGuard.h"
#include "Packets/wing/GCWingOpenUI.h"
#include "Packets/wing/GCWingUIJinJie.h"
#include "Packets/wing/GCWingUINetPage.h"
#include "common/Event/EventInterface.h"
#include "data/player/WingData.h"
#include "engine/base/RefPtr.h"

namespace Packets {

namespace {

constexpr int kWingShown = 468;
constexpr int kWingBrowsed = 470;

void copyStage(WingData& record, const WingStage& stage) {
    record.setItemID(stage.m_nItemID);
    record.setItemCount(stage.m_nItemCount);
    record.setSuccessRate(stage.m_nSuccessRate);
    // setValue counts from 1 and the packet's array from 0, so value 6 comes from m_nValues[5].
    for (int n = 1; n <= 6; ++n)
        record.setValue(n, stage.m_nValues[n - 1]);
    record.setProgress(stage.m_nProgress);
    record.setProgressMax(stage.m_nProgressMax);
    record.setCoolDown(stage.m_nCoolDown);
}

// The record goes to the page as pointer 0 and is let go after the event.
template <class Fill> void raiseRecord(int event, int32_t wingId, Fill fill) {
    if (wingId <= 0)
        return;
    engine::RefPtr<WingData> record(WingData::createWingData());
    if (!record)
        return;
    record->setWingID(wingId);
    fill(*record);
    Events::EVENTPARAM param;
    // The event carries a bare pointer, so a listener that keeps the record past the callback
    // needs a reference of its own.
    param.pParam[0] = record.get();
    Events::EventInterface::ExecuteCallbackEvent(event, &param);
}

} // namespace

int GCWingOpenUIHandler_53952::ExecuteHandler(GCWingOpenUI* packet) {
    return guardedHandler(packet, [packet] {
        raiseRecord(kWingShown, packet->m_nWingID, [packet](WingData& record) {
            // Both senders of 468 set a result: here it is the fixed -1, in the other handler the
            // packet's own.
            record.setResult(-1);
            record.setRoleID(packet->m_nRoleID);
            record.setOpenValue(packet->m_nOpenValue);
            copyStage(record, packet->m_stage);
        });
    });
}

int GCWingUIJinJieHandler_53968::ExecuteHandler(GCWingUIJinJie* packet) {
    return guardedHandler(packet, [packet] {
        raiseRecord(kWingShown, packet->m_nWingID, [packet](WingData& record) {
            record.setResult(packet->m_nResult);
            // The role id and open value are not set on this path and stay as createWingData left
            // them.
            copyStage(record, packet->m_stage);
        });
    });
}

int GCWingUINetPageHandler_53954::ExecuteHandler(GCWingUINetPage* packet) {
    return guardedHandler(packet, [packet] {
        raiseRecord(kWingBrowsed, packet->m_nWingID, [packet](WingData& record) {
            for (int n = 1; n <= 6; ++n)
                record.setValue(n, packet->m_nValues[n - 1]);
        });
    });
}

} // namespace Packets
