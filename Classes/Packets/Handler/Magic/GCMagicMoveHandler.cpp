/*
 * Accepts the move message and leaves it unread; walking along a path is handled separately by
 * GCMagicWalkHandler.
 */
#include "Packets/Handler/Magic/GCMagicMoveHandler.h"

#include "Packets/Magic/GCMagicMove.h"
#include "common/utils/MyAssert.h"

namespace Packets {

int GCMagicMoveHandler::ExecuteHandler(GCMagicMove* packet) {
    try {
        (void)packet;
    } catch (...) {
        MyAssert(GCMagicMove::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
