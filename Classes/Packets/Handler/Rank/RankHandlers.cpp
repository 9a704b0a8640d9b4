// The ranking replies store nothing: each raises its event with the address
// of its record, which listeners copy, since the message goes after its
// handler returns.
#include "Packets/Handler/Rank/RankHandlers.h"

#include <cmath>
#include <limits>

#include "Packets/Rank/RankMessages.h"
#include "common/Event/EventInterface.h"
#include "common/utils/MyAssert.h"

namespace Packets {

namespace {

// Shared body of the ranking handlers: the function passed as record picks the part of the message
// to publish, and eventId says which event carries it. A null message or an exception gives 1.
template <class Message, class Record> int raise(Message* packet, Record* (*record)(Message&), int eventId) {
    if (!packet)
        return 1;
    try {
        Events::EVENTPARAM param;
        // Listeners have to look for the record in slot 1 of pParam.
        param.pParam[1] = record(*packet);
        Events::EventInterface::ExecuteCallbackEvent(static_cast<Events::CallbackEventID>(eventId), &param);
    } catch (...) {
        MyAssert("Classes/Packets/Handler/Rank/RankHandlers", __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

// The deduced return type lets each board message have its own list type, from which raise then
// deduces Record.
template <class Message> auto* boardList(Message& packet) {
    return &packet.m_list;
}

} // namespace

// Cuts the fraction toward zero, so 12.9 gives 12 and -12.9 gives -12. NaN, infinity and values
// outside the int32_t range give 0.
int32_t rankGuildValue(double value) {
    if (!std::isfinite(value))
        return 0;
    const double whole = std::trunc(value);
    // Tested after truncation, so 2147483647.5 still passes as 2147483647, and before the cast,
    // which is undefined for a value out of range.
    if (whole < std::numeric_limits<int32_t>::min() || whole > std::numeric_limits<int32_t>::max())
        return 0;
    return static_cast<int32_t>(whole);
}

// Type is the row of kRankBoards that supplies the event, so the numbers below have to follow the
// order of that table.
#define RANK_BOARD_HANDLER(Name, HandlerName, Type)                                                          \
    int HandlerName::ExecuteHandler(Name* packet) {                                                          \
        return raise(packet, &boardList<Name>, kRankBoards[Type].eventId);                                   \
    }

RANK_BOARD_HANDLER(GCRankShenTong, GCRankShenTongHandler, 0)
RANK_BOARD_HANDLER(GCRankPersonLevel, GCRankPersonLevelHandler, 1)
RANK_BOARD_HANDLER(GCRankMoney, GCRankMoneyHandler, 2)
RANK_BOARD_HANDLER(GCRankJingJie, GCRankJingJieHandler, 3)
RANK_BOARD_HANDLER(GCRankLianZhan, GCRankLianZhanHandler, 4)
RANK_BOARD_HANDLER(GCRankHorse, GCRankHorseHandler, 5)
RANK_BOARD_HANDLER(GCRankWuGong, GCRankWuGongHandler, 6)
RANK_BOARD_HANDLER(GCRankFaBao, GCRankFaBaoHandler, 7)
RANK_BOARD_HANDLER(GCRankBangHui, GCRankBangHuiHandler, 8)
RANK_BOARD_HANDLER(GCRankWing, GCRankWingHandler_80034, 9)
#undef RANK_BOARD_HANDLER

int GCRankInfoHandler::ExecuteHandler(GCRankInfo* packet) {
    // The plus turns the lambda into a plain function pointer; raise could not deduce Record from
    // the lambda object itself.
    return raise(
        packet, +[](GCRankInfo& message) { return &message.m_info; }, kRankInfoEvent);
}

} // namespace Packets
