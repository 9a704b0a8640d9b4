/*
 * Answers a failed equipment look-up with the same event that a successful one falls back to, so a
 * waiting window needs only one listener.
 */
#include "Packets/Handler/Item/GCEquipLookErrorHandler.h"

#include "Packets/Handler/Item/ItemHandlerSupport.h"
#include "Packets/Item/GCEquipLookError.h"
#include "common/utils/MyAssert.h"

namespace Packets {

int GCEquipLookErrorHandler::ExecuteHandler(GCEquipLookError* /*packet*/) {
    try {
        Events::EVENTPARAM param;
        // Null stands for "no record": listeners have to test index 0 before reading through it.
        param.pParam[0] = nullptr;
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_EQUIP_LOOK, &param);
    } catch (...) {
        MyAssert(GCEquipLookError::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
