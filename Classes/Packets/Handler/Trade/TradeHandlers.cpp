// Each trade handler raises one event with a zeroed payload; the pointers in
// it point into the message and live only while the event is dispatched, so
// listeners copy what they keep.
#include "Packets/Handler/Trade/TradeHandlers.h"

#include "Packets/Trade/GCAcceptRequestTrade.h"
#include "Packets/Trade/GCRequestTrade.h"
#include "Packets/Trade/GCTradeChangeGoods.h"
#include "Packets/Trade/GCTradeChangeMoney.h"
#include "Packets/Trade/GCTradeResult.h"
#include "Packets/Trade/GCTradeState.h"
#include "common/Event/EventInterface.h"
#include "common/utils/MyAssert.h"

namespace Packets {

namespace {

constexpr const char* kSource = "Classes/Packets/Handler/Trade/TradeHandlers";
// One id per trade message, 243 to 248. Listeners are reached by number, so a change here has to
// be made on their side too.
constexpr Events::CallbackEventID kRequestEvent = 243;
constexpr Events::CallbackEventID kOpenEvent = 244;
constexpr Events::CallbackEventID kStateEvent = 245;
constexpr Events::CallbackEventID kMoneyEvent = 246;
constexpr Events::CallbackEventID kGoodsEvent = 247;
constexpr Events::CallbackEventID kResultEvent = 248;

// Fills the payload, raises the event, then runs `after`; an exception is
// reported and answers 1, and nothing is raised after the failing step.
template <class Message, class Fill, class After>
int raise(Message* packet, Events::CallbackEventID event, Fill fill, After after) {
    try {
        // A null message answers 1 without raising an event or reporting an assertion.
        if (!packet)
            return 1;
        Events::EVENTPARAM param;
        fill(*packet, param);
        Events::EventInterface::ExecuteCallbackEvent(event, &param);
        // Reached only when the dispatch returned normally; a listener that throws also skips this
        // step.
        after(*packet);
    } catch (...) {
        MyAssert(kSource, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

// For messages with nothing to do after the event: passes an empty last step.
template <class Message, class Fill> int raise(Message* packet, Events::CallbackEventID event, Fill fill) {
    return raise(packet, event, fill, [](Message&) {});
}

} // namespace

// Integer and pointer slots share one numbering: the id takes integer slot 0, so the name goes to
// pointer slot 1 and pointer slot 0 stays unused. The other payloads follow the same scheme.
int GCRequestTradeHandler::ExecuteHandler(GCRequestTrade* packet) {
    return raise(packet, kRequestEvent, [](GCRequestTrade& m, Events::EVENTPARAM& e) {
        e.nParam1[0] = m.m_nPlayerID;
        e.pParam[1] = &m.m_strName;
    });
}

int GCAcceptRequestTradeHandler::ExecuteHandler(GCAcceptRequestTrade* packet) {
    return raise(packet, kOpenEvent, [](GCAcceptRequestTrade& m, Events::EVENTPARAM& e) {
        e.nParam1[0] = m.m_nAccepted;
        // On a refusal the remaining slots stay zero, pointer 3 included, so listeners must test
        // slot 0 before they touch the name.
        if (!m.m_nAccepted)
            return;
        e.nParam1[1] = m.m_nPlayerID;
        e.nParam1[2] = m.m_nValue;
        e.pParam[3] = &m.m_strName;
    });
}

int GCTradeStateHandler::ExecuteHandler(GCTradeState* packet) {
    return raise(packet, kStateEvent, [](GCTradeState& m, Events::EVENTPARAM& e) {
        e.nParam1[0] = m.m_nState;
        e.nParam1[1] = m.m_nPlayerID;
    });
}

int GCTradeChangeMoneyHandler::ExecuteHandler(GCTradeChangeMoney* packet) {
    return raise(packet, kMoneyEvent, [](GCTradeChangeMoney& m, Events::EVENTPARAM& e) {
        e.nParam1[0] = m.m_nPlayerID;
        e.nParam1[1] = m.m_nCopper;
        e.nParam1[2] = m.m_nYuanbao;
    });
}

int GCTradeChangeGoodsHandler::ExecuteHandler(GCTradeChangeGoods* packet) {
    return raise(packet, kGoodsEvent, [](GCTradeChangeGoods& m, Events::EVENTPARAM& e) {
        e.nParam1[0] = m.m_nPlayerID;
        e.pParam[1] = &m.m_goods;
    });
}

// The event carries no data, not even whether the trade succeeded. A failure's reason is shown
// afterwards, once the listeners have run.
int GCTradeResultHandler::ExecuteHandler(GCTradeResult* packet) {
    return raise(
        packet, kResultEvent, [](GCTradeResult&, Events::EVENTPARAM&) {},
        [](GCTradeResult& m) {
            if (!m.m_nSuccess)
                m.m_reason.Show();
        });
}

} // namespace Packets
