/*
 * Forwards the whole message to listeners through an event instead of copying its counts into the
 * client state.
 */
#include "Packets/Handler/Goods/GCPiGoodsNumHandler.h"

#include "Packets/Goods/GCPiGoodsNum.h"
#include "Packets/Handler/Item/ItemHandlerSupport.h"
#include "common/utils/MyAssert.h"

namespace Packets {

namespace {
constexpr int kGoodsCountsArrived = 266;
} // namespace

int GCPiGoodsNumHandler::ExecuteHandler(GCPiGoodsNum* packet) {
    try {
        Events::EVENTPARAM param;
        // The parameter block lives on the stack, so a listener must not keep its address after
        // the call.
        param.pParam[0] = packet;
        Events::EventInterface::ExecuteCallbackEvent(kGoodsCountsArrived, &param);
    } catch (...) {
        MyAssert(GCPiGoodsNum::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
