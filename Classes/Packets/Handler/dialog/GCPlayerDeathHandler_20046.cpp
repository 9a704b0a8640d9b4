/*
 * Records a player's death with the fight manager and shows the death prompt with the message's
 * text when the dead player is the own one and the scene is not the promptless one.
 */
#include "Packets/Handler/dialog/GCPlayerDeathHandler_20046.h"

#include "Packets/Handler/dialog/RevivalScene.h"
#include "Packets/dialog/GCPlayerDeath.h"
#include "common/utils/MyAssert.h"
#include "data/DataManager.h"
#include "manager/fight/FightManager.h"
#include "manager/scene/game/GameScene.h"

namespace Packets {

int GCPlayerDeathHandler_20046::ExecuteHandler(GCPlayerDeath* packet) {
    try {
        GameScene* scene = GameScene::getRunningGameScene();
        // Without a running game scene the death is not recorded either, and the message still
        // counts as handled.
        if (!scene)
            return 0;
        FightManager* registry = FightManager::getInstance();
        registry->setPlayerDeath(packet->m_nPlayerID);
        if (isOwnPlayer(registry->getCurrentPlayer(packet->m_nPlayerID)) &&
            DataManager::getInstance()->currentSceneId != GameScene::kPromptlessDeathScene)
            scene->showPromptForDeath(packet->m_strText);
    } catch (...) {
        MyAssert(GCPlayerDeath::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
