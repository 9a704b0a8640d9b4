#include "Packets/Handler/AutoPlayer/GCAutoMonsterPositionHandler.h"

#include "Packets/AutoPlayer/GCAutoMonsterPosition.h"
#include "common/utils/MyAssert.h"
#include "manager/map/GameMap.h"

namespace Packets {

int GCAutoMonsterPositionHandler::ExecuteHandler(GCAutoMonsterPosition* packet) {
    try {
        // The cell goes on as the server gave it; the map decides what it can reach.
        if (GameMap* map = GameMap::getExistingInstance())
            map->movePlayerTo(
                engine::Point(static_cast<float>(packet->m_nX), static_cast<float>(packet->m_nY)), false);
    } catch (...) {
        MyAssert(GCAutoMonsterPosition::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
