/*
 * Refreshes the decomposition counts on the HUD after the server's result, and only while the game
 * scene runs.
 */
#include "Packets/Handler/Item/GCItemResolveResultHandler.h"

#include "Packets/Handler/Item/ItemHandlerSupport.h"
#include "Packets/Item/GCItemResolveResult.h"
#include "common/utils/MyAssert.h"
#include "manager/ui/UIMainLogic.h"

namespace Packets {

int GCItemResolveResultHandler::ExecuteHandler(GCItemResolveResult* packet) {
    try {
        // Zero leaves the window as it is and still answers 0, so the caller cannot tell it from a
        // redraw.
        if (packet->m_nResult == 0)
            return 0;
        if (UIMainLogic* hud = items::runningHud())
            hud->refreshResolveNum();
    } catch (...) {
        MyAssert(GCItemResolveResult::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
