/*
 * Brings a player's figure back with full health. For the own player it also closes the revival
 * prompt and refills the stored health.
 */
#include "Packets/Handler/Player/GCPlayerReviveHandler.h"

#include "Packets/Handler/dialog/RevivalScene.h"
#include "Packets/Player/GCPlayerRevive.h"
#include "common/utils/MyAssert.h"
#include "data/DataManager.h"
#include "data/player/PlayerBaseAttribute.h"
#include "manager/fight/FightManager.h"
#include "manager/scene/game/GameScene.h"
#include "manager/sprite/player/Player.h"

namespace Packets {

int GCPlayerReviveHandler::ExecuteHandler(GCPlayerRevive* packet) {
    try {
        Player* player = FightManager::getInstance()->getCurrentPlayer(packet->m_nPlayerID);
        if (player) {
            // Health is filled before goReLife, so the figure is not at its old value when it
            // comes back to life.
            player->setHp(player->getTotalHp());
            player->goReLife();
        }
        GameScene* scene = GameScene::getRunningGameScene();
        // The prompt and the stored record are touched only while a scene with a HUD is running.
        if (isOwnPlayer(player) && scene && scene->getUIMainLogic()) {
            closeOwnRevivalPrompt(scene);
            if (PlayerBaseAttribute* record = DataManager::getInstance()->getPlayerBaseAttribute())
                record->m_nHp = record->m_nMaxHp;
        }
    } catch (...) {
        MyAssert(GCPlayerRevive::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
