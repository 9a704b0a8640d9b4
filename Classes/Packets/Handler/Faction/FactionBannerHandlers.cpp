// The city war's banners on the map: banner monsters and their bases, the
// carrier's mark, and the taking and planting bars of the effect layer.
#include "Packets/Faction/GCFactionFlagInDelayed.h"
#include "Packets/Faction/GCFactionFlagInsert.h"
#include "Packets/Faction/GCFactionFlagSynBed.h"
#include "Packets/Faction/GCFactionFlagSynchro.h"
#include "Packets/Faction/GCFactionWarFlagState.h"
#include "Packets/Faction/GCFactionWarTakeFlag.h"
#include "Packets/Faction/GCFactionWarTakeFlagResult.h"
#include "Packets/Handler/Faction/FactionHandlerSupport.h"
#include "Packets/Handler/Monster/GCMonsterIntoViewHandler.h"
#include "data/StaticVariable.h"
#include "manager/effect/EffectLayer.h"
#include "manager/fight/FightManager.h"
#include "manager/map/GameMap.h"
#include "manager/scene/game/GameScene.h"
#include "manager/sprite/ai/GeneralMonster.h"
#include "manager/sprite/player/Player.h"

namespace Packets {

using namespace faction_handlers;

namespace {

// Kinds of the same effect layer strip that gathering uses with kind 2. hideUpHorse takes no kind,
// so hiding does not say which of them is meant.
constexpr int kTakingBar = 3;
constexpr int kPlantingBar = 4;

// The running map's monster of that id; null without a map or such a monster.
GeneralMonster* mapMonster(int id) {
    GameScene* scene = GameScene::getRunningGameScene();
    GameMap* map = scene ? scene->getGameMap() : nullptr;
    return map ? map->getMonster(id) : nullptr;
}

// A player who is not among the current ones is skipped; the mark is not kept for a later
// appearance.
void setCarrierMark(int playerId, bool on) {
    if (Player* player = FightManager::getInstance()->getCurrentPlayer(playerId))
        player->setFactionWarFlagImageVisible(on);
}

} // namespace

int GCFactionFlagSynchroHandler::ExecuteHandler(GCFactionFlagSynchro* packet) {
    return run(packet, [](GCFactionFlagSynchro& m) {
        // Has to run before the lookup below, which can only find a banner that is already on the
        // map.
        monsterIntoView(m.m_monster);
        // A banner kept in the cache gets its banner part when it comes into view again.
        if (GeneralMonster* banner = mapMonster(m.m_monster.m_nMonsterID))
            banner->setFactionFlag(m.m_monster.m_strName, m.m_nValue1, m.m_nLeftTime);
    });
}

int GCFactionFlagSynBedHandler::ExecuteHandler(GCFactionFlagSynBed* packet) {
    return run(packet, [](GCFactionFlagSynBed& m) {
        // A base that is not on the map is left alone; unlike the banner's message, this one does
        // not bring a monster into view.
        if (GeneralMonster* base = mapMonster(m.m_nMonsterID))
            base->setFactionFlagBed(m.m_nValue2, m.m_nValue3, m.m_nValue4, m.m_nFlag1 != 0);
    });
}

int GCFactionWarFlagStateHandler::ExecuteHandler(GCFactionWarFlagState* packet) {
    return run(packet, [](GCFactionWarFlagState& m) {
        show(m.m_info);
        // An id from 1 up names the new carrier; anything lower means that nobody carries the
        // banner. The message then names no player, so the last carrier has to be remembered: 7
        // marks player 7 and stores 7, a following 0 reads that 7, stores -1 and clears the mark
        // of player 7.
        if (m.m_nPlayerID >= 1) {
            StaticVariable::s_nFactionWarTakePlayerID = m.m_nPlayerID;
            setCarrierMark(m.m_nPlayerID, true);
            return;
        }
        // Read before the reset on the next line, which would otherwise lose whose mark has to be
        // cleared.
        const int previous = StaticVariable::s_nFactionWarTakePlayerID;
        StaticVariable::s_nFactionWarTakePlayerID = -1;
        setCarrierMark(previous, false);
    });
}

int GCFactionWarTakeFlagHandler::ExecuteHandler(GCFactionWarTakeFlag* packet) {
    return run(packet, [](GCFactionWarTakeFlag& m) {
        // Only starts the bar; GCFactionWarTakeFlagResultHandler hides it when the result comes.
        EffectLayer::getInstance()->showUpHorse(kTakingBar, m.m_nTime);
    });
}

int GCFactionFlagInDelayedHandler::ExecuteHandler(GCFactionFlagInDelayed* packet) {
    return run(packet, [](GCFactionFlagInDelayed& m) {
        EffectLayer::getInstance()->showUpHorse(kPlantingBar, m.m_nTime);
    });
}

int GCFactionWarTakeFlagResultHandler::ExecuteHandler(GCFactionWarTakeFlagResult* packet) {
    return run(packet, [](GCFactionWarTakeFlagResult& m) {
        // The bar is hidden whatever the outcome was; the server's text tells the player about it.
        EffectLayer::getInstance()->hideUpHorse();
        show(m.m_info);
    });
}

int GCFactionFlagInseterHandler::ExecuteHandler(GCFactionFlagInsert* packet) {
    return run(packet, [](GCFactionFlagInsert& m) {
        // Only a result of 0 hides the bar; any other value leaves the effect layer as it is.
        if (!m.m_nResult)
            EffectLayer::getInstance()->hideUpHorse();
    });
}

} // namespace Packets
