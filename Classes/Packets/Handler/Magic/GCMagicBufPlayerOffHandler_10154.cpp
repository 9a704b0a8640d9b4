/*
 * Calls setPlayerStop(false) on the existing map, undoing what GCMagicBufPlayerHandler_10162 set.
 * The arrival of the message is the whole signal, and without a map nothing happens.
 */
#include "Packets/Handler/Magic/GCMagicBufPlayerOffHandler_10154.h"

#include "Packets/Magic/GCMagicBufPlayerOff.h"
#include "common/utils/MyAssert.h"
#include "manager/map/GameMap.h"

namespace Packets {

int GCMagicBufPlayerOffHandler_10154::ExecuteHandler(GCMagicBufPlayerOff* packet) {
    try {
        (void)packet;
        if (GameMap* map = GameMap::getExistingInstance())
            map->setPlayerStop(false);
    } catch (...) {
        MyAssert(GCMagicBufPlayerOff::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
