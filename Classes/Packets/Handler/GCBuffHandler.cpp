/*
 * Applies the start and the end of a buff to the player the message names. The own player's buffs
 * are kept in NetPlayerData and announced by events, while another player's go into the matching
 * entries of the cached player data. Supply buffs are the exception: their start is only
 * announced. After the data, both handlers pass through one table that changes the player's
 * figure.
 */
#include "Packets/Handler/GCBuffHandler.h"

#include <algorithm>
#include <iterator>

#include "Packets/GCPlayerBuffDelPacket.h"
#include "Packets/GCPlayerBuffPacket.h"
#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "common/utils/MyAssert.h"
#include "data/DataManager.h"
#include "data/map/NetBuffData.h"
#include "data/other/OtherPlayerData.h"
#include "data/player/NetPlayerData.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "manager/fight/FightManager.h"
#include "manager/scene/game/GameScene.h"
#include "manager/sprite/player/Player.h"

namespace Packets {

namespace {

constexpr int kEventBuffSetChanged = 363;
constexpr int kEventSupplyBuff = 435;

// The restorative supply buffs: the supply window follows them, the own buff
// set never holds them.
constexpr int kSupplyBuffs[] = {90001, 90002, 90004, 90005};
// Both ends belong to the range: 1301 and 1312 count, 1300 and 1313 do not.
constexpr int kVipFirst = 1301;
constexpr int kVipLast = 1312;

bool isSupplyBuff(int buffId) {
    return std::find(std::begin(kSupplyBuffs), std::end(kSupplyBuffs), buffId) != std::end(kSupplyBuffs);
}

// The buffs that change a player's figure: what a start and an end do to it.
struct FigureBuffRow {
    int buffId;
    // When set, the row is skipped for other players and while no game scene runs.
    bool ownPlayerInGameSceneOnly;
    void (*apply)(Player& figure, bool started);
};

// The search stops at the first row with the buff's id, so a second row for the same id would
// never run. The functions capture nothing, which lets them be held as plain function pointers.
const FigureBuffRow kFigureBuffs[] = {
    {80001, false, [](Player& figure, bool started) { figure.setShowHeping(started); }},
    {180214, false, [](Player& figure, bool started) { figure.magicCallBack(started ? 1 : -1); }},
    {180227, true,
     [](Player&, bool started) {
         if (GameScene* scene = GameScene::getRunningGameScene())
             scene->setBuffAddTime(started);
     }},
};

NetPlayerData* ownPlayer() {
    return DataManager::getInstance()->m_pNetPlayerData.get();
}

// False as well when there is no own player data. A true answer therefore means that ownPlayer()
// is not null, and both handlers rely on this when they use it untested.
bool isOwnPlayer(int playerId) {
    const NetPlayerData* own = ownPlayer();
    return own && own->m_nPlayerID == playerId;
}

Player* figureOf(int playerId) {
    FightManager* fight = FightManager::getExistingInstance();
    return fight ? fight->getCurrentPlayer(playerId) : nullptr;
}

// Visits every entry with this id, not just the first, and passes over entries of another type or
// without a buff dictionary.
template <class F> void forEachCachedPlayer(int playerId, F&& f) {
    engine::Array* cache = DataManager::getInstance()->getOtherDataCache();
    if (!cache)
        return;
    for (engine::Ref* entry : cache->data())
        if (auto* other = dynamic_cast<OtherPlayerData*>(entry))
            if (other->m_nRoleID == playerId && other->m_dicBuff)
                f(*other->m_dicBuff);
}

void applyFigureBuff(int playerId, int buffId, bool started) {
    for (const FigureBuffRow& row : kFigureBuffs) {
        if (row.buffId != buffId)
            continue;
        if (row.ownPlayerInGameSceneOnly && (!isOwnPlayer(playerId) || !GameScene::getRunningGameScene()))
            return;
        // The figure is required even by the row whose function ignores it, so without one that
        // row has no effect either.
        if (Player* figure = figureOf(playerId))
            row.apply(*figure, started);
        return;
    }
}

void raise(int eventId) {
    Events::EventInterface::ExecuteCallbackEvent(eventId);
}

void raise(int eventId, int first, int second, int third = 0) {
    Events::EVENTPARAM param;
    param.nParam1[0] = first;
    param.nParam1[1] = second;
    param.nParam1[2] = third;
    Events::EventInterface::ExecuteCallbackEvent(eventId, &param);
}

} // namespace

int GCBuffHandler::ExecuteHandler(GCPlayerBuffPacket* packet) {
    try {
        engine::RefPtr<NetBuffData> buff(NetBuffData::create());
        if (!buff)
            return 1;
        buff->m_nTargetType = packet->m_nTargetType;
        buff->m_nTargetID = packet->m_nPlayerID;
        buff->m_nBuffID = packet->m_nBuffID;
        buff->m_nBuffValue1 = packet->m_nBuffValue1;
        // The duration is brought down by a factor of 1000: 5000 in the message is set as 5.
        buff->settime(packet->m_nDuration / 1000);
        buff->m_nBlood = packet->m_nBlood;
        buff->m_nBuffValue2 = packet->m_nBuffValue2;
        buff->m_nBuffFlag1 = packet->m_nBuffFlag1;
        buff->m_nBuffFlag2 = packet->m_nBuffFlag2;
        engine::log("buffid===%d,blood==%d", buff->m_nBuffID, buff->m_nBlood);

        const int buffId = buff->m_nBuffID;
        NetPlayerData* own = ownPlayer();
        if (isOwnPlayer(packet->m_nPlayerID)) {
            // A supply buff sends its id, blood and remaining time to the supply window and raises
            // no other event.
            if (isSupplyBuff(buffId)) {
                raise(kEventSupplyBuff, buffId, buff->m_nBlood, buff->m_nRemainTime);
            } else if (own->m_dicBuff) {
                // Looked up before the buff is stored, because afterwards the id would be found
                // each time. The add event gets 1 for a buff that was not in the set and 0 for one
                // that is renewed.
                const bool isNew = own->m_dicBuff->objectForKey(buffId) == nullptr;
                own->m_dicBuff->setObject(buff.get(), buffId);
                raise(kEventBuffSetChanged);
                raise(Events::CE_UI_BUFFADD, isNew ? 1 : 0, buffId);
            }
        } else {
            forEachCachedPlayer(packet->m_nPlayerID,
                                [&](engine::IntDictionary& buffs) { buffs.setObject(buff.get(), buffId); });
        }
        // Runs for the own player and for others, whether or not the buff was stored above.
        applyFigureBuff(packet->m_nPlayerID, buffId, true);
        // The buff id itself is passed as the level: buff 1303 calls setVIPLevel with 1303, not 3.
        // The end of the buff does not touch the level.
        if (buffId >= kVipFirst && buffId <= kVipLast)
            if (Player* figure = figureOf(packet->m_nPlayerID))
                figure->setVIPLevel(buffId);
    } catch (...) {
        MyAssert(GCPlayerBuffPacket::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

int GCBuffDelHandler::ExecuteHandler(GCPlayerBuffDelPacket* packet) {
    try {
        const int buffId = packet->m_nBuffID;
        if (isOwnPlayer(packet->m_nPlayerID)) {
            if (NetPlayerData* own = ownPlayer(); own->m_dicBuff)
                own->m_dicBuff->removeObjectForKey(buffId);
            // Raised for every buff that ends on the own player, supply buffs included, whereas
            // their start does not raise it.
            raise(kEventBuffSetChanged);
            // Zero blood and zero time tell the supply window that the buff is over.
            if (isSupplyBuff(buffId))
                raise(kEventSupplyBuff, buffId, 0, 0);
            else
                raise(Events::CE_UI_BUFFDEL);
        } else {
            forEachCachedPlayer(packet->m_nPlayerID,
                                [&](engine::IntDictionary& buffs) { buffs.removeObjectForKey(buffId); });
        }
        // Uses the same rows as the start with false, which undoes it: a magicCallBack of 1 is
        // answered by -1.
        applyFigureBuff(packet->m_nPlayerID, buffId, false);
    } catch (...) {
        MyAssert(GCPlayerBuffDelPacket::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
