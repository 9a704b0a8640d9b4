/*
 * Applies one changed figure, such as HP, speed or money, to the player, monster or magic weapon a
 * message names. The message's kind picks the lookup by id, and its code picks what the value
 * means. For players the demon pot values are stored first; then the own player's figures go to
 * the sprite or to the record in DataManager, while another player's go to that player's sprite.
 * Values are new totals, not differences. Events are raised after the record is written, so
 * listeners can read the new value from it.
 */
#include "Packets/Handler/SubLine/GCGameFigureChangeHandler_49990.h"

#include <cstdint>

#include "Packets/SubLine/GCGameFigureChange.h"
#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "common/utils/MyAssert.h"
#include "data/DataManager.h"
#include "data/player/PlayerBaseAttribute.h"
#include "manager/fight/FightManager.h"
#include "manager/map/GameMap.h"
#include "manager/scene/game/GameScene.h"
#include "manager/sprite/CMagicWeapon.h"
#include "manager/sprite/ai/GeneralMonster.h"
#include "manager/sprite/player/MyPlayer.h"
#include "manager/sprite/player/OtherPlayer.h"
#include "manager/ui/UIMainLogic.h"

namespace Packets {

namespace {

constexpr uint8_t kPlayerKind = 1;
constexpr uint8_t kMonsterKind = 2;
constexpr uint8_t kMagicKind = 4;

// Codes that have no name here stand as plain numbers in kOwnFields.
enum Code : uint8_t {
    kAttack = 1,
    kMoveSpeed = 6,
    kMaxHp = 7,
    kMaxMp = 8,
    kMaxPp = 9,
    kLevel = 11,
    kExperience = GCGameFigureChange::kExperienceCode,
    kZhenQi = 14,
    kHp = 16,
    kMp = 17,
    kPp = 18,
    kYuanYu = 46,
    kDemonPotLevel = 145,
    kDemonPotFragments = 146,
    kShenTong = 155,
    kDemonPotProgress = 157,
};

constexpr Events::CallbackEventID kZhenQiFull = 172;
constexpr Events::CallbackEventID kDemonPotChanged = 332;
constexpr Events::CallbackEventID kMoneyChanged = 333;
constexpr Events::CallbackEventID kPpLow = 354;
constexpr Events::CallbackEventID kMpLow = 355;
// MP below this cannot pay for skills.
constexpr int kLowMp = 12;
// The floating figure of a true-qi gain.
constexpr int kZhenQiFigure = 6;

// The own record's field each plain code stores into, and the event it raises.
struct OwnField {
    // A code that the switch in changeOwn handles returns there and never reaches this table.
    uint8_t code;
    // A pointer to member lets one assignment serve all rows: the row of code 16 makes it write
    // m_nHp. A field added here must be an int32_t of PlayerBaseAttribute.
    int32_t PlayerBaseAttribute::*field;
    Events::CallbackEventID event;
};

// Zero marks a row that raises nothing, so an event with id 0 could not be raised through the
// table.
constexpr Events::CallbackEventID kNoEvent = 0;

// Each code needs a single row, because the search stops at the first match. Codes 43 and 46 share
// the money event, while 42 and 45 are stored without one.
constexpr OwnField kOwnFields[] = {
    {kAttack, &PlayerBaseAttribute::m_nAttack, kNoEvent},
    {2, &PlayerBaseAttribute::m_nDefence, kNoEvent},
    {3, &PlayerBaseAttribute::m_nCrit, kNoEvent},
    {4, &PlayerBaseAttribute::m_nDodge, kNoEvent},
    {5, &PlayerBaseAttribute::m_nAttackSpeed, kNoEvent},
    {kMoveSpeed, &PlayerBaseAttribute::m_nMoveSpeed, kNoEvent},
    {kMaxHp, &PlayerBaseAttribute::m_nMaxHp, kNoEvent},
    {kMaxMp, &PlayerBaseAttribute::m_nMaxMp, kNoEvent},
    {kMaxPp, &PlayerBaseAttribute::m_nMaxPp, kNoEvent},
    {10, &PlayerBaseAttribute::m_nMaxZhenQi, kNoEvent},
    {15, &PlayerBaseAttribute::m_nValue15, kNoEvent},
    {kHp, &PlayerBaseAttribute::m_nHp, kNoEvent},
    {kMp, &PlayerBaseAttribute::m_nMp, kNoEvent},
    {kPp, &PlayerBaseAttribute::m_nPp, kNoEvent},
    {42, &PlayerBaseAttribute::m_nCopper, kNoEvent},
    {43, &PlayerBaseAttribute::m_nYuanBao, kMoneyChanged},
    {44, &PlayerBaseAttribute::m_nLiJin, Events::CE_GAME_FIGURE_CHANGE},
    {kYuanYu, &PlayerBaseAttribute::m_nYuanYu, kMoneyChanged},
    {45, &PlayerBaseAttribute::m_nStoreMoney, kNoEvent},
    {70, &PlayerBaseAttribute::m_nValue70, kNoEvent},
    {71, &PlayerBaseAttribute::m_nValue71, kNoEvent},
};

// Returns a pointer into the constant table, which stays valid for the whole run, or null for an
// unlisted code.
const OwnField* ownFieldOf(uint8_t code) {
    for (const OwnField& row : kOwnFields)
        if (row.code == code)
            return &row;
    return nullptr;
}

// The payload lives on this stack frame, so it is valid only during the call. Only the first
// integer is set here.
void raise(Events::CallbackEventID id, int first) {
    Events::EVENTPARAM param;
    param.nParam1[0] = first;
    Events::EventInterface::ExecuteCallbackEvent(id, &param);
}

// Codes that need more than a store return from the switch; the rest fall through to the table.
void changeOwn(MyPlayer* own, PlayerBaseAttribute& record, const GCGameFigureChange& change) {
    const int value = change.m_nValue;
    switch (change.m_nCode) {
    case kLevel:
        own->setGrade(value);
        return;
    case kExperience:
        // Experience is read from m_dValue, whereas the other codes here use m_nValue.
        own->setExper(change.m_dValue);
        return;
    case kShenTong:
        if (GameScene* scene = GameScene::getRunningGameScene())
            scene->setShenTongZhi(value);
        return;
    case kZhenQi: {
        // The gain has to be taken before the record is overwritten. From 120 to 150 the figure 30
        // floats up; from 150 to 100 the difference is negative and nothing is shown.
        const int gain = value - record.m_nZhenQi;
        if (gain > 0)
            own->showMessage(gain, kZhenQiFigure, false);
        record.m_nZhenQi = value;
        // Reaching the maximum already counts as full: with a stored maximum of 200, a value of
        // 200 raises the event and 199 does not.
        if (value >= record.m_nMaxZhenQi)
            Events::EventInterface::ExecuteCallbackEvent(kZhenQiFull);
        return;
    }
    default:
        break;
    }
    const OwnField* row = ownFieldOf(change.m_nCode);
    if (!row)
        return;
    record.*(row->field) = value;
    if (row->event != kNoEvent)
        Events::EventInterface::ExecuteCallbackEvent(row->event);
    // The event goes out on every MP change with 1 or 0, so a listener can end its warning as well
    // as start it: 11 gives 1, 12 gives 0.
    if (change.m_nCode == kMp) {
        raise(kMpLow, value < kLowMp ? 1 : 0);
        if (GameScene* scene = GameScene::getRunningGameScene())
            scene->refreshPlayerBattleDistance();
    } else if (change.m_nCode == kPp) {
        // The limit comes from the map's jump cost, and a value equal to it gives 0. Without a map
        // there is no limit to compare with, so the flag is 0 as well.
        GameMap* map = GameMap::getExistingInstance();
        raise(kPpLow, map && value < map->getMinTiLiToJump() ? 1 : 0);
    }
}

// The HP bar shows the share of the player's own maximum.
void refreshHpBar(OtherPlayer* other) {
    // Multiplying before the integer division keeps the percentage: 50 of 200 gives 25, where
    // dividing first would give 0. A maximum that is still 0 gives an empty bar instead of a
    // division by zero.
    const int maxHp = other->getTotalHp();
    other->setHaemalStrand(maxHp > 0 ? other->getHp() * 100 / maxHp : 0);
}

// Another player has no record here, so values go straight to the sprite. HP and maximum HP both
// redraw the bar, since its share depends on the two; codes not listed are ignored.
void changeOther(OtherPlayer* other, const GCGameFigureChange& change) {
    const int value = change.m_nValue;
    switch (change.m_nCode) {
    case kMoveSpeed:
        other->setMoveSpeed(value);
        break;
    case kMaxHp:
        other->setTotalHp(value);
        refreshHpBar(other);
        break;
    case kMaxMp:
        other->setTotalMp(value);
        break;
    case kMaxPp:
        other->setTotalPp(value);
        break;
    case kHp:
        other->setHp(value);
        refreshHpBar(other);
        break;
    case kYuanYu:
        // Nothing is stored for another player; only the money event is raised.
        Events::EventInterface::ExecuteCallbackEvent(kMoneyChanged);
        break;
    default:
        break;
    }
}

// The demon pot's values exist only for the own player, so they are stored
// whatever the id.
void changeDemonPot(PlayerBaseAttribute& record, const GCGameFigureChange& change) {
    switch (change.m_nCode) {
    case kDemonPotLevel:
        record.m_nDemonPotLevel = change.m_nValue;
        break;
    case kDemonPotFragments:
        record.m_nDemonPotFragments = change.m_nValue;
        // Only a change of the fragments raises an event; level and progress are stored silently.
        Events::EventInterface::ExecuteCallbackEvent(kDemonPotChanged);
        break;
    case kDemonPotProgress:
        record.m_nDemonPotProgress = change.m_nValue;
        break;
    default:
        break;
    }
}

void changePlayer(const GCGameFigureChange& change) {
    PlayerBaseAttribute* record = DataManager::getInstance()->getPlayerBaseAttribute();
    if (record)
        changeDemonPot(*record, change);
    FightManager* registry = FightManager::getInstance();
    Player* current = registry->getCurrentPlayer();
    // Own means that the id matches the current player and that this sprite really is a MyPlayer;
    // otherwise the id is looked up among the other players below.
    auto* own = current && current->getID() == change.m_nID ? dynamic_cast<MyPlayer*>(current) : nullptr;
    if (own) {
        if (record)
            changeOwn(own, *record, change);
        GameScene* scene = GameScene::getRunningGameScene();
        // The status display is refreshed after the values are stored, also for codes that
        // changeOwn ignores.
        if (UIMainLogic* logic = scene ? scene->getUIMainLogic() : nullptr)
            logic->refreshUIForStatus(change.m_nCode);
        return;
    }
    // A player who has no figure in the registry is skipped.
    if (OtherPlayer* other = registry->getOtherPlayer(change.m_nID))
        changeOther(other, change);
}

} // namespace

// Returns 0 also for unknown kinds, ids and codes, which are ignored. Only an exception gives 1,
// after it has been reported, so none leaves the handler.
int GCGameFigureChangeHandler_49990::ExecuteHandler(GCGameFigureChange* packet) {
    try {
        FightManager* registry = FightManager::getInstance();
        switch (packet->m_nKind) {
        case kPlayerKind:
            changePlayer(*packet);
            break;
        case kMonsterKind:
            // Monsters, like magic weapons below, take only the move speed; any other code leaves
            // them unchanged.
            if (GeneralMonster* monster = registry->getCurrentMonster(packet->m_nID);
                monster && packet->m_nCode == kMoveSpeed)
                monster->setMoveSpeed(packet->m_nValue);
            break;
        case kMagicKind:
            if (CMagicWeapon* magic = registry->getMagic(packet->m_nID);
                magic && packet->m_nCode == kMoveSpeed)
                magic->setMoveSpeed(packet->m_nValue);
            break;
        default:
            break;
        }
    } catch (...) {
        MyAssert(GCGameFigureChange::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
