/*
 * Passes the tower and boss messages on as events through dungeon::raise and stores nothing. Each
 * handler runs its body in dungeon::guarded under its message's SOURCE_PATH. Damage values are
 * doubles and travel as pointers to locals, so listeners must read them before the event returns.
 */
#include "Packets/Handler/ActivityScene/ZhenmotaHandlers.h"

#include "Packets/ActivityScene/GCBossStart.h"
#include "Packets/ActivityScene/GCZhenmotaDamageRanking.h"
#include "Packets/ActivityScene/GCZhenmotaMyDamage.h"
#include "Packets/ActivityScene/GCZhenmotaStart.h"
#include <iterator>

#include "Packets/Handler/instance/DungeonHandlerSupport.h"

namespace Packets {

namespace {

constexpr int kTowerStartEvent = 125;
constexpr int kMyDamageEvent = 133;
constexpr int kRankingEvent = 135;
// Int 0 of 133 and 135: the tower's form of the damage windows' events.
constexpr int kTowerForm = 1;

// The tip-icon event of each boss kind, 1 to 5.
constexpr int kBossStartEvents[] = {129, 127, 128, 126, 477};

} // namespace

int GCZhenmotaStartHandler::ExecuteHandler(GCZhenmotaStart* packet) {
    return dungeon::guarded(GCZhenmotaStart::SOURCE_PATH, [&] {
        Events::EVENTPARAM param;
        param.nParam1[0] = packet->m_nValue;
        dungeon::raise(kTowerStartEvent, &param);
    });
}

int GCBossStartHandler_85356::ExecuteHandler(GCBossStart* packet) {
    return dungeon::guarded(GCBossStart::SOURCE_PATH, [&] {
        const int kind = packet->m_nKind;
        // The check has to come before the table look-up, which uses kind - 1. Kind 1 raises event
        // 129 and kind 5 event 477; 0 and 6 would fall outside the table and are dropped without
        // an event.
        if (kind < 1 || kind > static_cast<int>(std::size(kBossStartEvents)))
            return;
        Events::EVENTPARAM param;
        param.nParam1[0] = kind;
        dungeon::raise(kBossStartEvents[kind - 1], &param);
    });
}

int GCZhenmotaDamageRankingHandler::ExecuteHandler(GCZhenmotaDamageRanking* packet) {
    return dungeon::guarded(GCZhenmotaDamageRanking::SOURCE_PATH, [&] {
        // A local copy gives the event an address to point at; it ends with this lambda.
        double myDamage = packet->m_dMyDamage;
        Events::EVENTPARAM param;
        param.nParam1[0] = kTowerForm;
        // Slot numbers run on across the two arrays: form and rank are numbers 0 and 1, damage and
        // list are pointers 2 and 3.
        param.nParam1[1] = packet->m_nMyRank;
        param.pParam[2] = &myDamage;
        param.pParam[3] = &packet->m_list;
        dungeon::raise(kRankingEvent, &param);
    });
}

int GCZhenmotaMyDamageHandler::ExecuteHandler(GCZhenmotaMyDamage* packet) {
    return dungeon::guarded(GCZhenmotaMyDamage::SOURCE_PATH, [&] {
        double damage = packet->m_dDamage;
        double nextDamage = packet->m_dNextDamage;
        Events::EVENTPARAM param;
        param.nParam1[0] = kTowerForm;
        // The pointers come in pairs: slots 1 and 2 are the present damage and its reward, slots 3
        // and 4 the next damage and its reward. Unlike the ranking event, slot 1 here is a pointer
        // and not a number.
        param.pParam[1] = &damage;
        param.pParam[2] = &packet->m_reward;
        param.pParam[3] = &nextDamage;
        param.pParam[4] = &packet->m_nextReward;
        dungeon::raise(kMyDamageEvent, &param);
    });
}

} // namespace Packets
