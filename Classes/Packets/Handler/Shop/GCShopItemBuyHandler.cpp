/*
 * Reports a failed shop purchase: a zero result shows the error carried by the reply, and other
 * results pass without any output.
 */
#include "Packets/Handler/Shop/GCShopItemBuyHandler.h"

#include "Packets/Shop/GCShopItemBuy.h"
#include "common/utils/MyAssert.h"

namespace Packets {

int GCShopItemBuyHandler::ExecuteHandler(GCShopItemBuy* packet) {
    try {
        if (packet->m_nResult == 0)
            packet->m_error.Show();
    } catch (...) {
        MyAssert(GCShopItemBuy::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
