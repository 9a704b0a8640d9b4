/*
 * Stores a boss's state and position in the client's boss refresh data, then fires the event that
 * makes the map window reread its list.
 */
#include "Packets/Handler/Monster/GCBossRefreshHandler.h"

#include "Packets/Monster/GCBossRefresh.h"
#include "common/Event/EventInterface.h"
#include "common/utils/MyAssert.h"
#include "data/DataManager.h"
#include "data/boss/BossRefreshData.h"

namespace Packets {

namespace {
// The map window refreshes its boss list.
constexpr Events::CallbackEventID kBossRefreshed = 217;
} // namespace

int GCBossRefreshHandler::ExecuteHandler(GCBossRefresh* packet) {
    try {
        BossRefreshData* bosses = DataManager::getInstance()->getBossRefreshData();
        if (bosses) {
            BOSSDATA boss;
            // Any nonzero value counts as present, not just 1.
            boss.m_bPresent = packet->m_nAlive != 0;
            boss.m_nSceneID = packet->m_nBossID;
            boss.m_nPosX = packet->m_nX;
            boss.m_nPosY = packet->m_nY;
            boss.m_nValue = packet->m_nValue;
            bosses->insertBoss(boss);
        }
        // Fired after the insert so that listeners find the new entry, and fired even when there
        // was no boss data to update.
        Events::EventInterface::ExecuteCallbackEvent(kBossRefreshed);
    } catch (...) {
        MyAssert(GCBossRefresh::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
