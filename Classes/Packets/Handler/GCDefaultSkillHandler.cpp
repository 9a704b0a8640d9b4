/*
 * Records the skill the server names as default in two places: the running game scene and the
 * player's attributes. Each is updated on its own, so a missing scene doesn't keep the attributes
 * from changing.
 */
#include "Packets/Handler/GCDefaultSkillHandler.h"

#include "Packets/GCDefaultSkill.h"
#include "common/utils/MyAssert.h"
#include "data/DataManager.h"
#include "data/player/PlayerBaseAttribute.h"
#include "manager/scene/game/GameScene.h"

namespace Packets {

int GCDefaultSkillHandler::ExecuteHandler(GCDefaultSkill* packet) {
    try {
        // Zero and negative ids change nothing, yet count as handled.
        if (packet->m_nSkillID <= 0)
            return 0;
        if (GameScene* scene = GameScene::getRunningGameScene())
            scene->setDefaultSkillID(packet->m_nSkillID);
        if (PlayerBaseAttribute* attributes = DataManager::getInstance()->getPlayerBaseAttribute())
            attributes->m_nDefaultSkillID = packet->m_nSkillID;
    } catch (...) {
        MyAssert(GCDefaultSkill::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
