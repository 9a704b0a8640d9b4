/*
 * Shows another person's figure from one shared record: initPlayer fills equipment, plate, mount,
 * pose and HP bar from it, and the number getters and setters afterwards read and write that same
 * record. Until a record is held, the getters return 0 and the setters do nothing. Fight results
 * arrive through hurt, which floats a figure if the own side struck and then stores the new HP.
 * Attacking takes the figure off its mount and starts a timer, while the record's riding flag
 * decides whether it mounts again. Touches are taken between onEnter and onExit and passed on to
 * the registered callbacks.
 */
#include "manager/sprite/player/OtherPlayer.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "common/custom/ui/CustomData.h"
#include "common/utils/Decimal.h"
#include "common/utils/Utils.h"
#include "data/map/NetBuffData.h"
#include "data/vip/VipData.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Touch.h"
#include "manager/effect/EffectFrame.h"
#include "manager/fight/FightManager.h"
#include "manager/map/GameCamera.h"
#include "manager/map/GameMap.h"
#include "manager/map/MapTouch.h"
#include "manager/sprite/Beast.h"
#include "manager/sprite/CMagicWeapon.h"
#include "manager/sprite/Weapon.h"
#include "manager/sprite/Wing.h"

namespace {
// The figures that exist, for the leak line of each destruction.
int g_nOtherPlayer_index = 0;

constexpr int kFigureFatal = 5;
constexpr int kFigureCritical = 0;
constexpr int kFigureHit = 2;
constexpr int kFigureDodge = 3;
constexpr int kFigureMiss = 4;

// A value above the maximum becomes the maximum and a negative one becomes 0, so 120 of 100 gives
// 100. With a maximum of 0 everything becomes 0, which is why a maximum has to be stored before
// its value.
int clampTo(int value, int maximum) {
    return std::max(0, std::min(value, maximum));
}

// Whether the hit came from the own player or the own player's companion.
bool byOwnSide(BaseSprite* attacker) {
    Player* own = FightManager::getInstance()->getCurrentPlayer();
    if (!attacker || !own)
        return false;
    if (attacker == own)
        return true;
    // Any attacker that is not a CMagicWeapon gives null here and so counts as a stranger. A
    // companion is matched by its owner's id, not by pointer.
    auto* magic = dynamic_cast<CMagicWeapon*>(attacker);
    return magic && magic->getPlayerId() == own->getID();
}
} // namespace

OtherPlayer::OtherPlayer() {
    ++g_nOtherPlayer_index;
}

OtherPlayer::~OtherPlayer() {
    --g_nOtherPlayer_index;
    // Logged after the decrement, so the number is of those still alive, and 0 means the last one
    // is gone.
    engine::log("g_nOtherPlayer_index=%d", g_nOtherPlayer_index);
}

int OtherPlayer::getCount() {
    return g_nOtherPlayer_index;
}

void OtherPlayer::onEnter() {
    Player::onEnter();
    engine::Director* director = engine::Director::getInstance();
    director->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
    if (engine::KeypadDispatcher* keys = director->getKeypadDispatcher())
        keys->addDelegate(this);
}

void OtherPlayer::onExit() {
    engine::Director* director = engine::Director::getInstance();
    // Each registration made in onEnter has to be undone here, or the dispatchers would go on
    // calling a figure that has left the scene.
    director->getTouchDispatcher()->removeDelegate(static_cast<engine::TargetedTouchDelegate*>(this));
    if (engine::KeypadDispatcher* keys = director->getKeypadDispatcher())
        keys->removeDelegate(this);
    Player::onExit();
}

// ---- Record ----

void OtherPlayer::initPlayer(OtherPlayerData* record) {
    // A null record is held too: the getters then fall back to 0 while what is already drawn stays
    // as it was.
    m_pRecord = record;
    if (!record)
        return;
    setID(record->m_nRoleID);
    // Emptied first so that pieces worn under an earlier record do not remain when the new one
    // lacks them.
    m_pShowEquip->removeAllObjects();
    if (record->m_dicShowEquip)
        for (const auto& entry : record->m_dicShowEquip->entries())
            m_pShowEquip->setObject(entry.second, entry.first);
    setJob(Utils::conversionServerFactionIdToLocal(record->m_nJob));

    setPlayerName(record->m_strName);
    setPlayerTeamName(record->m_strTeamName);
    if (record->m_bHasFaction)
        setFactionName(record->m_strFactionName);
    setFix(record->m_nRealmGrade * 100);
    setPlayerAppellationName(record->m_nAppellationID);
    Player::refreshHeadTitle(record->m_arrHeadTitle.get());

    const bool riding = record->m_bOnHorse;
    // The mount figure is made once, on the first riding record, and reused later with a new
    // model. It starts hidden, and creation may fail, hence the second null check.
    if (riding) {
        if (!m_pBeast) {
            m_pBeast = Beast::createBeast(false);
            if (m_pBeast) {
                m_pBeast->setVisible(false);
                addChild(m_pBeast);
            }
        }
        if (m_pBeast) {
            m_pBeast->setID(record->m_nHorseModelID);
            m_pBeast->setModleID(record->m_nHorseModelID);
        }
    }
    m_bIsBeast = riding;
    updateShape(getGrade());
    setOnHorse(3, 3, riding, record->m_nHorseModelID, true);
    if (record->m_nSitState != 0)
        setSit();
    else
        setStand();

    // The mark follows the presence of the buff's key, so a record without a buff dictionary turns
    // it off.
    setShowHeping(record->m_dicBuff && record->m_dicBuff->objectForKey(kPeaceProtectionBuff));
    if (record->m_arrVipBuff)
        for (engine::Ref* entry : record->m_arrVipBuff->data()) {
            auto* pair = dynamic_cast<engine::Array*>(entry);
            auto* text =
                pair && pair->count() > 0 ? dynamic_cast<engine::String*>(pair->objectAtIndex(0)) : nullptr;
            // An entry that is not an array starting with a string reads as code 0 and goes
            // through the same VipData test as the others.
            const int code = text ? decimal::leading(text->getCString()) : 0;
            if (VipData::isVipLevelCode(code))
                setVIPLevel(code);
        }
    // An unknown maximum shows an empty bar rather than dividing by zero.
    const int64_t maximum = record->m_nMaxHp;
    // The bar takes a whole percentage, rounded down: 50 HP of 150 gives 33. Multiplying in 64
    // bits keeps HP times 100 from overflowing an int once HP passes about 21 million.
    setHaemalStrand(maximum > 0 ? static_cast<int>(int64_t{record->m_nHp} * 100 / maximum) : 0);
    m_pPlateNode->setVisible(record->m_nRoleID >= 0 || record->m_nRoleID == kPlatedSimulatedId);
}

// ---- Numbers ----

int OtherPlayer::getHp() const {
    return m_pRecord ? m_pRecord->m_nHp : 0;
}

void OtherPlayer::setHp(int hp) {
    if (m_pRecord)
        m_pRecord->m_nHp = clampTo(hp, m_pRecord->m_nMaxHp);
}

int OtherPlayer::getTotalHp() const {
    return m_pRecord ? m_pRecord->m_nMaxHp : 0;
}

void OtherPlayer::setTotalHp(int hp) {
    if (m_pRecord)
        m_pRecord->m_nMaxHp = hp;
}

int OtherPlayer::getMp() const {
    return m_pRecord ? m_pRecord->m_nMp : 0;
}

void OtherPlayer::setMp(int mp) {
    if (m_pRecord)
        m_pRecord->m_nMp = clampTo(mp, m_pRecord->m_nMaxMp);
}

int OtherPlayer::getTotalMp() const {
    return m_pRecord ? m_pRecord->m_nMaxMp : 0;
}

void OtherPlayer::setTotalMp(int mp) {
    if (m_pRecord)
        m_pRecord->m_nMaxMp = mp;
}

int OtherPlayer::getPp() const {
    return m_pRecord ? m_pRecord->m_nPp : 0;
}

void OtherPlayer::setPp(int pp) {
    if (m_pRecord)
        m_pRecord->m_nPp = clampTo(pp, m_pRecord->m_nMaxPp);
}

int OtherPlayer::getTotalPp() const {
    return m_pRecord ? m_pRecord->m_nMaxPp : 0;
}

void OtherPlayer::setTotalPp(int pp) {
    if (m_pRecord)
        m_pRecord->m_nMaxPp = pp;
}

int OtherPlayer::getGrade() const {
    return m_pRecord ? m_pRecord->m_nLevel : 0;
}

// The cast keeps the low eight bits, so levels 0 to 255 are stored unchanged.
void OtherPlayer::setGrade(int grade) {
    if (m_pRecord)
        m_pRecord->m_nLevel = static_cast<uint8_t>(grade);
}

// Built from the record's own job number, not the converted one given to setJob: job 3 gives 5131.
int OtherPlayer::getIconID() const {
    return m_pRecord ? kIconBase + m_pRecord->m_nJob : 0;
}

void OtherPlayer::setIconID(int iconId) {
    if (m_pRecord)
        m_pRecord->m_nHeadID = static_cast<uint8_t>(iconId);
}

int OtherPlayer::getMoveSpeed() const {
    return m_pRecord ? m_pRecord->m_nMoveSpeed : 0;
}

void OtherPlayer::setMoveSpeed(int speed) {
    if (m_pRecord)
        m_pRecord->m_nMoveSpeed = static_cast<int16_t>(speed);
}

int OtherPlayer::getFactionID() const {
    return m_pRecord ? m_pRecord->m_nFactionID : 0;
}

void OtherPlayer::setFactionID(int id) {
    if (!m_pRecord)
        return;
    m_pRecord->m_nFactionID = id;
    m_pRecord->m_bHasFaction = id != -1;
}

// ---- Plate ----

void OtherPlayer::setAchieveID(int titleId) {
    if (!m_pRecord)
        return;
    m_pRecord->m_nAppellationID = titleId;
    // Running the whole of initPlayer again on the same record redraws the title, and with it the
    // equipment, mount and pose.
    initPlayer(m_pRecord.get());
}

void OtherPlayer::setFactionName(const std::string& name) {
    // An attribute row without a name leaves the guild name as it is; an empty
    // name clears it once the player has left the guild (the id set to -1 first).
    if (!m_pRecord || (name.empty() && m_pRecord->m_bHasFaction))
        return;
    m_pRecord->m_strFactionName = name;
    Player::setFactionName(name);
}

void OtherPlayer::refreshHeadTitle(engine::Array* titles) {
    if (m_pRecord && m_pRecord->m_arrHeadTitle) {
        engine::Array* kept = m_pRecord->m_arrHeadTitle.get();
        // Callers may pass the record's own array. Emptying it before copying would then lose the
        // titles, so in that case it is left alone. A null list empties the kept one.
        if (titles != kept) {
            kept->removeAllObjects();
            if (titles)
                for (engine::Ref* title : titles->data())
                    kept->addObject(title);
        }
    }
    Player::refreshHeadTitle(titles);
    setPositionFixFactionName();
}

// ---- Combat ----

bool OtherPlayer::useSkill(int skillId, BaseSprite* target, bool flag) {
    // The target becomes the enemy before the base class starts the skill, and stays so even if
    // the skill is refused.
    setEnemy(target);
    return Player::useSkill(skillId, target, flag);
}

void OtherPlayer::actionForCallback() {
    setStand();
}

// A -1 in hp or maxHp means no numbers came, and the stored HP then stays. Otherwise HP is stored
// whoever struck, even on a dodge or miss; only the floating figure and the return to standing
// depend on the own side.
void OtherPlayer::hurt(BaseSprite* attacker, int result, int hp, int maxHp, bool critical, int skillId) {
    (void)skillId;
    const bool given = hp != -1 && maxHp != -1;
    if (byOwnSide(attacker)) {
        if (result == 1) {
            showMessage(0, kFigureDodge, false);
        } else if (result == 2) {
            showMessage(0, kFigureMiss, false);
        } else if (given) {
            if (!m_bAttacking)
                setStand();
            const int before = getHp();
            // Must run before the new HP is stored, as getHp still gives the old value. HP below 0
            // counts as 0, so 80 falling to -20 shows 80. A heal or unchanged HP shows nothing.
            const int64_t lost = static_cast<int64_t>(before) - std::max(hp, 0);
            // The fatal figure is for a kill from full health: 500 of 500 down to 0 shows it,
            // while 300 of 500 down to 0 shows the critical or plain one. The maximum compared is
            // the old one.
            if (lost > 0)
                showMessage(static_cast<int>(lost),
                            before >= getTotalHp() && hp < 1 ? kFigureFatal
                            : critical                       ? kFigureCritical
                                                             : kFigureHit,
                            false);
        } else {
            showMessage(0, kFigureDodge, false);
        }
    }
    if (given) {
        // The maximum goes first because setHp clamps to it. Going from a maximum of 100 to 140 of
        // 150, the other order would store 100.
        setTotalHp(maxHp);
        setHp(std::max(hp, 0));
    }
}

void OtherPlayer::attackDownHorse(bool force) {
    if (!force && getState() != SPRITE_STATE_ATTACK)
        return;
    // Dropping the pending timer restarts the wait with each attack: attacks at 0 and 3 seconds
    // bring the remount at 7. The record's riding flag is not changed here, so attackUpHorse can
    // still find it set.
    unschedule(&OtherPlayer::remountAfterAttack);
    scheduleOnce(&OtherPlayer::remountAfterAttack, kRemountDelay);
    if (m_pBeast && m_pBeast->isVisible() && m_pRecord)
        setOnHorse(3, 3, false, m_pRecord->m_nHorseModelID, false);
}

void OtherPlayer::attackUpHorse(float seconds) {
    (void)seconds;
    // Clears a timer still pending when the call comes early, so no second remount follows. A dead
    // figure, or one whose record is not riding, stays on foot.
    unschedule(&OtherPlayer::remountAfterAttack);
    if (getState() != SPRITE_STATE_DEATH && m_pRecord && m_pRecord->m_bOnHorse)
        setOnHorse(3, 3, true, m_pRecord->m_nHorseModelID, false);
}

// ---- Touch and display ----

BaseSprite::TouchHit OtherPlayer::touchHitAt(const engine::Point& location) const {
    const int id = getID();
    // Ordinary ids are 0 and up; of the negative ones only the listed pass, so -103 shows its
    // plate yet takes no touch.
    const bool touchable =
        id >= 0 || std::find(std::begin(kTouchableSimulatedIds), std::end(kTouchableSimulatedIds), id) !=
                       std::end(kTouchableSimulatedIds);
    if (!isVisible() || !m_bTouch || !touchable || getState() == SPRITE_STATE_DEATH)
        return TouchHit::None;
    // The map node's own scale, as for the monsters: the phone-fit scale the map keeps is never set.
    const engine::Point point = touchOnMap(location);
    const engine::Size& size = getContentSize();
    // The borders themselves lie outside the area: with a width of 80, x must be above 0 and below
    // 80.
    return hitOfTouch(location, point.x > 0 && point.x < size.width && point.y > 0 && point.y < size.height);
}

bool OtherPlayer::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    (void)event;
    if (!figureTakesTouch(this, touch))
        return false;
    setTouchStartPoint(touch->getLocation());
    engine::Ref* target = m_pTouchTarget;
    // Target and callback are copied before the call, so the callback may replace the registered
    // ones without disturbing this call.
    const SpriteCallback began = m_touchBegan;
    if (target && began)
        (target->*began)(this);
    return true;
}

void OtherPlayer::ccTouchEnded(engine::Touch* touch, engine::Event* event) {
    (void)event;
    if (!touch)
        return;
    setTouchEndPoint(touch->getLocation());
    engine::Ref* target = m_pTouchTarget;
    const SpriteCallback ended = m_touchEnded;
    if (target && ended)
        (target->*ended)(CustomData::createData(getTouchStartPoint(), getTouchEndPoint()));
}

// Overwrites whatever setTouch set before: showing the figure makes it touchable again. The
// sitting effect is hidden along with the figure but not brought back here when it is shown.
void OtherPlayer::setHideOrShowFigure(bool show) {
    setVisible(show);
    setPlayerOpacity(m_bHalfTransparent);
    m_bTouch = show;
    setShowFigure(show);
    for (BaseSprite* layer : std::initializer_list<BaseSprite*>{m_pBeastPlayer, m_pBeast, m_pWeapon, m_pWing})
        if (layer)
            layer->setShowFigure(show);
    if (!show && m_pSitEffect)
        m_pSitEffect->setVisible(false);
    reUpdataImage();
    m_bFigureHidden = !show;
    setHeadToplayerPostion();
}

void OtherPlayer::setSign(int tag) {
    // Remembered even while there is no ground ring, so getSignTag answers either way.
    m_nSignTag = tag;
    if (engine::Sprite* sign = getSign())
        sign->setTag(tag);
}
