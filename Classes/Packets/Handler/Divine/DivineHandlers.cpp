/*
 * Passes the two divination messages on as callback events: the state as three integers, the
 * result as a newly made DivineResultData record. The record is not stored here; listeners receive
 * its pointer in pParam[0].
 */
#include "Packets/Handler/Divine/DivineHandlers.h"

#include "Packets/Divine/DivineMessages.h"
#include "Packets/Handler/HandlerGuard.h"
#include "common/Event/EventInterface.h"
#include "data/Divine/DivineResultData.h"
#include "engine/base/Value.h"

namespace Packets {

namespace {
constexpr int kDivineState = 401;
constexpr int kDivineResult = 402;
} // namespace

int GCDivineUIHandler_53928::ExecuteHandler(GCDivineUI* packet) {
    return guardedHandler(packet, [packet] {
        Events::EVENTPARAM param;
        param.nParam1[0] = packet->m_nSpare;
        param.nParam1[1] = packet->m_nDrawsLeft;
        param.nParam1[2] = packet->m_nResultPending;
        Events::EventInterface::ExecuteCallbackEvent(static_cast<Events::CallbackEventID>(kDivineState),
                                                     &param);
    });
}

int GCDivineResultHandler_53930::ExecuteHandler(GCDivineResult* packet) {
    return guardedHandler(packet, [packet] {
        DivineResultData* record = DivineResultData::create();
        // Without a record no event is raised at all, so listeners of the result event never get a
        // null pointer from here.
        if (!record)
            return;
        const DivineResultBody& body = packet->m_body;
        record->m_bHaveResult = body.m_nHaveResult != 0;
        // Without a result the other fields stay as create() left them, but the event still goes
        // out; a listener has to look at m_bHaveResult first.
        if (record->m_bHaveResult) {
            record->m_nGoodLots = body.m_nGoodLots;
            // Counts the reward entries, not the pieces: one entry of item 501 with count 3 gives
            // 1 here and the value 3 under key 501 below.
            record->m_nRewardCount = static_cast<int32_t>(body.m_vecRewards.size());
            for (const DivineItem& reward : body.m_vecRewards)
                record->m_dicRewards->setObject(engine::Integer::create(reward.m_nCount), reward.m_nItemId);
            record->m_nShowValue = body.m_nShowValue;
            record->m_nCost = body.m_nCost;
        }
        Events::EVENTPARAM param;
        param.pParam[0] = record;
        Events::EventInterface::ExecuteCallbackEvent(static_cast<Events::CallbackEventID>(kDivineResult),
                                                     &param);
    });
}

} // namespace Packets
