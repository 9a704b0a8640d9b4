/*
 * Passes a hit reported by the server to the fight manager, which applies it to the target.
 * Without a running scene the hit counts as handled.
 */
#include "Packets/Handler/battle/GCAttackInfluenceHandler.h"

#include "Packets/battle/TOC/GCAttackInfluence.h"
#include "common/utils/MyAssert.h"
#include "manager/fight/FightManager.h"
#include "manager/scene/game/GameScene.h"

namespace Packets {

int GCAttackInfluenceHandler::ExecuteHandler(GCAttackInfluence* packet) {
    try {
        // Hits that arrive while the map loads are dropped.
        if (!GameScene::getRunningGameScene())
            return 0;
        // Only result 0 carries health: 350 of 900 goes on as 350 and 900, while result 3 sends
        // -1, -1 and false.
        const bool withHp = packet->m_nResult == 0;
        FightManager::getInstance()->hurtEnemy(
            packet->m_nSkillID, packet->m_nAttackerID, static_cast<char>(packet->m_nAttackerKind),
            packet->m_nTargetID, static_cast<char>(packet->m_nTargetKind),
            static_cast<char>(packet->m_nResult), withHp ? packet->m_nHp : -1, withHp ? packet->m_nMaxHp : -1,
            withHp && packet->m_bFlag);
    } catch (...) {
        MyAssert(GCAttackInfluence::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
