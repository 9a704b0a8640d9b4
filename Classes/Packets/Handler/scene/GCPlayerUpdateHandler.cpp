#include "Packets/Handler/scene/GCPlayerUpdateHandler.h"

#include "Packets/scene/GCPlayerUpdate.h"
#include "common/Event/EventInterface.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "manager/map/GameMap.h"
#include "manager/sprite/player/MyPlayer.h"
#include "manager/sprite/player/OtherPlayer.h"

namespace Packets {

namespace {
constexpr int kGrowthPrompt = 257;
constexpr int kGradeUpdated = 239;
} // namespace

// The players come from the map until the fight registry is built; the
// level-up effect, the monsters' name colours, the HUD refreshes and the guide
// steps come with their owners.
int GCPlayerUpdateHandler::ExecuteHandler(GCPlayerUpdate* packet) {
    try {
        GameMap* map = GameMap::getExistingInstance();
        if (!map)
            return 0;
        MyPlayer* own = map->getMyPlayer();
        if (own && own->getID() == packet->m_nPlayerID) {
            Utils::gameUpgrade();
            own->setGrade(own->getGrade() + 1);
            if (own->getGrade() % 5 == 0)
                Events::EventInterface::ExecuteCallbackEvent(kGrowthPrompt);
            Events::EventInterface::ExecuteCallbackEvent(kGradeUpdated);
        } else if (OtherPlayer* other = map->getOtherPlayer(packet->m_nPlayerID)) {
            other->setGrade(other->getGrade() + 1);
        }
    } catch (...) {
        MyAssert(GCPlayerUpdate::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
