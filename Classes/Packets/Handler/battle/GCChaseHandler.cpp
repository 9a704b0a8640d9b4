/*
 * Makes the own player go after a monster the server names. Messages that cannot be acted on are
 * ignored and still answer 0.
 */
#include "Packets/Handler/battle/GCChaseHandler.h"

#include "Packets/battle/TOC/GCChase.h"
#include "common/utils/MyAssert.h"
#include "manager/fight/FightManager.h"
#include "manager/scene/game/GameScene.h"
#include "manager/sprite/ai/GeneralMonster.h"
#include "manager/sprite/player/Player.h"

namespace Packets {

namespace {
constexpr uint8_t kMonsterKind = 2;
}

int GCChaseHandler::ExecuteHandler(GCChase* packet) {
    try {
        GameScene* scene = GameScene::getRunningGameScene();
        if (!scene || !scene->getGameMap() || packet->m_nTargetKind != kMonsterKind)
            return 0;
        FightManager* registry = FightManager::getInstance();
        GeneralMonster* monster = registry->getCurrentMonster(packet->m_nTargetID);
        if (!monster)
            return 0;
        // Set only once the monster is found, so an unknown id leaves the player's mode alone.
        // Without an own player the scene is still asked to pursue.
        if (Player* own = registry->getCurrentPlayer())
            own->setAutomatic(true);
        scene->pursueTarget(monster);
    } catch (...) {
        MyAssert(GCChase::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
