#pragma once
// The item tip of a gift cell: the HUD answers callback event 198 with the
// goods' tip window.
#include "common/Event/EventInterface.h"

inline void raiseItemTip(int goodsId) {
    constexpr int kItemTipEvent = 198;
    Events::EVENTPARAM param;
    param.nParam1[0] = 1;
    param.nParam1[1] = goodsId;
    param.nParam1[2] = 0;
    param.nParam1[4] = 0;
    param.nParam1[5] = -1;
    param.pParam[3] = nullptr;
    param.pParam[6] = nullptr;
    Events::EventInterface::ExecuteCallbackEvent(kItemTipEvent, &param);
}
