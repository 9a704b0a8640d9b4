/*
 * Sends the on and off requests for automatic fighting and points the own player at a monster
 * through the running game scene. attackMonster takes the monster with the given id, while
 * AutoPlayer searches the registry within the radius that init sets. The time count lives in the
 * object, so it adds up only over calls on the same one.
 */
#include "manager/fight/AutoPlayerManager.h"

#include "Packets/AutoPlayer/CGAutoState.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/FrameTime.h"
#include "common/utils/Utils.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "manager/fight/FightManager.h"
#include "manager/map/GameMap.h"
#include "manager/scene/game/GameScene.h"
#include "manager/sprite/ai/GeneralMonster.h"
#include "manager/sprite/player/MyPlayer.h"

void AutoPlayerManager::start() {
    requestState(true);
}

void AutoPlayerManager::stop() {
    requestState(false);
}

void AutoPlayerManager::requestState(bool on) {
    Packets::CGAutoState packet;
    packet.m_nState = on ? 1 : 0;
    SocketOutputStream::SendPacket(&packet);
}

void AutoPlayerManager::attackMonster(int monsterId) {
    FightManager* registry = FightManager::getInstance();
    Player* own = registry->getCurrentPlayer();
    if (!own)
        return;
    engine::IntDictionary* monsters = registry->getCurrentMonsters();
    auto* monster = monsters ? monsters->objectForKeyAs<GeneralMonster>(monsterId) : nullptr;
    if (!monster)
        return;
    GameScene* scene = GameScene::getRunningGameScene();
    if (!scene)
        return;
    own->setAutomatic(true);
    scene->pursueTarget01(monster);
}

void AutoPlayerManager::init() {
    // Without a map the radius keeps its default. Cells of 32 points would give 20 * 32 = 640.
    if (GameMap* map = GameMap::getExistingInstance())
        m_nSearchRadius = kSearchCells * map->getSquareSize();
}

void AutoPlayerManager::AutoPlayer(float dt) {
    FightManager* registry = FightManager::getInstance();
    auto* own = dynamic_cast<MyPlayer*>(registry->getCurrentPlayer());
    if (!own)
        return;
    engine::IntDictionary* monsters = registry->getCurrentMonsters();
    if (!own->getEnemy() && monsters) {
        // Starting from the radius makes it the limit for the first candidate: at 640, a monster
        // 700 away is never chosen and one exactly 640 away is. With none in reach, choice stays
        // null and no target is set.
        float best = static_cast<float>(m_nSearchRadius);
        GeneralMonster* choice = nullptr;
        for (int key : monsters->allKeys()) {
            auto* monster = monsters->objectForKeyAs<GeneralMonster>(key);
            if (!monster)
                continue;
            const float distance = Utils::getTwoPointDistance(own->getPosition(), monster->getPosition());
            if (distance <= best) {
                best = distance;
                choice = monster;
            }
        }
        GameScene* scene = choice ? GameScene::getRunningGameScene() : nullptr;
        if (scene) {
            own->setAutomatic(true);
            scene->pursueTarget(choice);
        }
    }
    // Time counts while the player has an enemy too, not just while searching; calls without an
    // own player have returned above and add nothing.
    m_dTimeCount += dt;
    if (frametime::reached(m_dTimeCount, m_fTimeLimit))
        stop();
    engine::log("AutoPlayerManager::m_fAutoPalyerTimeCount : %f", m_dTimeCount);
}
