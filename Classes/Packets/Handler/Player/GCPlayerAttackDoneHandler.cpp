/*
 * Plays out an attack that the server reports as done. The target list is split into ids and kinds
 * for the fight manager, the scene is then told which attacker used which skill, and an attack by
 * the own player on a monster also moves the scene's target selection.
 */
#include "Packets/Handler/Player/GCPlayerAttackDoneHandler.h"

#include "Packets/Player/GCPlayerAttackDone.h"
#include "common/utils/MyAssert.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "manager/fight/FightManager.h"
#include "manager/scene/game/GameScene.h"
#include "manager/sprite/player/Player.h"

namespace Packets {

namespace {
constexpr int kMonsterKind = 2;
constexpr int kPlayerKind = 1;
} // namespace

int GCPlayerAttackDoneHandler::ExecuteHandler(GCPlayerAttackDone* packet) {
    try {
        GameScene* scene = GameScene::getRunningGameScene();
        // Any result but 1 is ignored and still counts as handled.
        if (!scene || packet->m_nResult != 1)
            return 0;
        const auto& targets = packet->m_targets.m_targets;
        engine::Array* ids = engine::Array::create();
        engine::Array* kinds = engine::Array::create();
        // The two arrays run in parallel: targets 7 of kind 2 and 9 of kind 1 become ids 7, 9 and
        // kinds 2, 1.
        for (const CAttackList::Target& target : targets) {
            ids->addObject(engine::Integer::create(target.m_nID));
            kinds->addObject(engine::Integer::create(target.m_nKind));
        }
        // The empty check has to come first, since front() on an empty list is undefined.
        const bool firstIsMonster = !targets.empty() && targets.front().m_nKind == kMonsterKind;
        if (firstIsMonster)
            engine::log("10086---%d", targets.front().m_nID);
        FightManager* fight = FightManager::getInstance();
        fight->attackEnemy(ids, kinds, packet->m_nAttackerID, packet->m_nAttackerKind, packet->m_nSkillID,
                           packet->m_nSkillLevel);
        scene->netActtackDone(packet->m_nAttackerID, packet->m_nSkillID);
        Player* own = fight->getCurrentPlayer();
        // The kind is compared as well as the id, so an attacker of another kind with the same
        // number is not taken for the own player.
        const bool byOwnPlayer =
            packet->m_nAttackerKind == kPlayerKind && own && own->getID() == packet->m_nAttackerID;
        if (byOwnPlayer && firstIsMonster)
            scene->setTargetSpriteID(targets.front().m_nID);
    } catch (...) {
        MyAssert(GCPlayerAttackDone::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
