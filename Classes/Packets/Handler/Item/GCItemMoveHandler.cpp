/*
 * Shows the text that came with a move answer; no goods record is touched here, and an exception
 * while showing it gives an assert report and 1.
 */
#include "Packets/Handler/Item/GCItemMoveHandler.h"

#include "Packets/Item/GCItemMove.h"
#include "common/utils/MyAssert.h"

namespace Packets {

int GCItemMoveHandler::ExecuteHandler(GCItemMove* packet) {
    try {
        packet->m_text.Show();
    } catch (...) {
        MyAssert(GCItemMove::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
