/*
 * Calls setPlayerStop(true) on the existing map; GCMagicBufPlayerOffHandler_10154 is the
 * counterpart that passes false. The packet's fields are not read, and without a map nothing
 * happens.
 */
#include "Packets/Handler/Magic/GCMagicBufPlayerHandler_10162.h"

#include "Packets/Magic/GCMagicBufPlayer.h"
#include "common/utils/MyAssert.h"
#include "manager/map/GameMap.h"

namespace Packets {

int GCMagicBufPlayerHandler_10162::ExecuteHandler(GCMagicBufPlayer* packet) {
    try {
        (void)packet;
        if (GameMap* map = GameMap::getExistingInstance())
            map->setPlayerStop(true);
    } catch (...) {
        MyAssert(GCMagicBufPlayer::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
