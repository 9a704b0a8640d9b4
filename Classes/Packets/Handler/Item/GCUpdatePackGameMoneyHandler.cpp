/*
 * Raises the attribute events of the bag and the warehouse; the message itself is not read, so
 * listeners must fetch the money elsewhere.
 */
#include "Packets/Handler/Item/GCUpdatePackGameMoneyHandler.h"

#include "Packets/Handler/Item/ItemHandlerSupport.h"
#include "Packets/Item/GCUpdatePackGameMoney.h"
#include "common/utils/MyAssert.h"

namespace Packets {

int GCUpdatePackGameMoneyHandler::ExecuteHandler(GCUpdatePackGameMoney* /*packet*/) {
    try {
        items::raise(Events::CE_UI_PACKAGE_UPDATEATTRIBUTE);
        items::raise(Events::CE_UI_STORAGE_UPDATEATTRIBUTE);
    } catch (...) {
        MyAssert(GCUpdatePackGameMoney::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
