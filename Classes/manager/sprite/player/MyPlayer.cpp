/*
 * Runs the figure of the local player on top of Player, with its numbers kept in two held records
 * instead of in the figure. initPlayer takes both records and dresses the figure from them; until
 * then the numeric setters do nothing and getters such as getHp answer 0. hurt and the setters
 * write to the records, and current values are clamped to their totals, so a total has to be set
 * first. The attack methods check mana and cooling, and attackDownHorse takes the player off the
 * mount and schedules the return. Attackers are remembered by id and looked up again when asked
 * for.
 */
#include "manager/sprite/player/MyPlayer.h"

#include <algorithm>
#include <climits>

#include "Packets/Player/CGPlayerTraining.h"
#include "common/Packet/SocketIOStream.h"
#include "common/custom/CustomAudio.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/player/NetPlayerData.h"
#include "data/player/PlayerBaseAttribute.h"
#include "data/vip/VipData.h"
#include "db/DBManager.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/graphics/LabelTTF.h"
#include "manager/fight/FightManager.h"
#include "manager/map/GameMap.h"
#include "manager/scene/game/GameScene.h"
#include "manager/sprite/ActionModel.h"
#include "manager/sprite/Beast.h"
#include "manager/sprite/CMagicWeapon.h"
#include "manager/sprite/Skill.h"
#include "manager/sprite/ai/GeneralMonster.h"

namespace {
// The kinds removeAttacked accepts; the player kind is also given to the own player's skills.
constexpr int kPlayerKind = 1;
constexpr int kMonsterKind = 2;
// Floating figures of the own player.
constexpr int kFigureExperience = 1;
// hurt picks one of these figures from the result of the hit, the hit points before it and the
// critical flag.
constexpr int kFigureDodge = 3;
constexpr int kFigureMiss = 4;
constexpr int kFigureFatal = 5;
constexpr int kFigureCritical = 10;
constexpr int kFigureHit = 11;
constexpr int kDownDirection = 4;

// Limits a value to 0 up to the maximum: with a maximum of 100, 150 gives 100 and -5 gives 0. The
// lower limit is applied last, so a negative maximum gives 0 too.
int clampTo(int value, int maximum) {
    return std::max(0, std::min(value, maximum));
}
} // namespace

MyPlayer* MyPlayer::createPlayer() {
    MyPlayer* player = engine::createNode<MyPlayer>();
    if (player)
        player->setIsMyPlayer(true);
    return player;
}

// ---- Records ----

void MyPlayer::initPlayer(NetPlayerData* record, PlayerBaseAttribute* attributes) {
    // The records are stored before the null test, so a call with null lets go of the old ones and
    // the getters fall back to their defaults.
    m_pRecord = record;
    m_pAttributes = attributes;
    if (!record || !attributes)
        return;
    setID(record->m_nPlayerID);
    // Cleared first so that pieces missing from the new record don't stay on the figure.
    m_pShowEquip->removeAllObjects();
    if (record->m_dicShowEquip)
        for (const auto& entry : record->m_dicShowEquip->entries())
            m_pShowEquip->setObject(entry.second, entry.first);
    setJob(Utils::conversionServerFactionIdToLocal(record->m_nJob));

    setPlayerName(record->m_strPlayerName);
    setPlayerTeamName(record->m_strTeamName);
    // Without a guild the name is not touched here.
    if (record->m_bHasFaction)
        setFactionName(record->m_strFactionName);
    setFix(record->m_nRealmID);
    setPlayerAppellationName(record->m_nAppellationID);
    engine::Array* titles = engine::Array::create();
    if (record->m_dicHeadTitle)
        for (const auto& entry : record->m_dicHeadTitle->entries())
            titles->addObject(entry.second);
    // Calls the base version on purpose: the one in this class would clear and renumber the
    // dictionary the titles were just read from.
    Player::refreshHeadTitle(titles);

    // A model id below 1 means there is no mount to show, so the riding flag is corrected in the
    // record before it is read.
    if (record->m_nHorseModelID < 1)
        record->m_bOnHorse = false;
    const bool riding = record->m_bOnHorse;
    // The mount figure is made only for a rider, and it needs its ids before setOnHorse is called
    // below.
    if (riding && createMountFigure()) {
        m_pBeast->setID(record->m_nHorseID);
        m_pBeast->setModleID(record->m_nHorseModelID);
    }
    m_bIsBeast = riding;
    updateShape(getGrade());
    setOnHorse(3, 3, riding, record->m_nHorseModelID, true);
    setDirection(kDownDirection);
    setStand();

    // The buff dictionary may be missing, which counts as not having the buff.
    setShowHeping(record->m_dicBuff && record->m_dicBuff->objectForKey(kPeaceProtectionBuff));
    const VipData* vip = DataManager::getInstance()->getVipData();
    if (vip && VipData::isVipLevelCode(vip->m_nVipLevelCode))
        setVIPLevel(vip->m_nVipLevelCode);
}

bool MyPlayer::initAction(int level, bool reloadWeapon) {
    const bool built = Player::initAction(level, reloadWeapon);
    // The own figure's shadow is the faint one.
    if (auto* body = dynamic_cast<ActionModel*>(m_pAction))
        body->setShadowValue(false);
    return built;
}

void MyPlayer::initMyplayerData() {
    removeBoneAni();
    Player::magicCallBack(-1);
    jumpallBackForPos();
}

// ---- Numbers ----

int MyPlayer::getID() const {
    // Before a record is given, the id is the one held by the base.
    return m_pRecord ? m_pRecord->m_nPlayerID : Player::getID();
}

int MyPlayer::getHp() const {
    return m_pAttributes ? m_pAttributes->m_nHp : 0;
}

void MyPlayer::setHp(int hp) {
    // With a maximum of 500, 620 is stored as 500 and -3 as 0. The maximum has to be up to date
    // before this call.
    if (m_pAttributes)
        m_pAttributes->m_nHp = clampTo(hp, m_pAttributes->m_nMaxHp);
}

int MyPlayer::getTotalHp() const {
    return m_pAttributes ? m_pAttributes->m_nMaxHp : 0;
}

void MyPlayer::setTotalHp(int hp) {
    // Does not adjust the current hit points; a caller that changes both sets this one first, as
    // hurt does.
    if (m_pAttributes)
        m_pAttributes->m_nMaxHp = hp;
}

int MyPlayer::getMp() const {
    return m_pAttributes ? m_pAttributes->m_nMp : 0;
}

void MyPlayer::setMp(int mp) {
    if (m_pAttributes)
        m_pAttributes->m_nMp = clampTo(mp, m_pAttributes->m_nMaxMp);
}

int MyPlayer::getTotalMp() const {
    return m_pAttributes ? m_pAttributes->m_nMaxMp : 0;
}

void MyPlayer::setTotalMp(int mp) {
    if (m_pAttributes)
        m_pAttributes->m_nMaxMp = mp;
}

int MyPlayer::getPp() const {
    return m_pAttributes ? m_pAttributes->m_nPp : 0;
}

void MyPlayer::setPp(int pp) {
    // Same limits as setHp: the current value can't pass the total already stored.
    if (m_pAttributes)
        m_pAttributes->m_nPp = clampTo(pp, m_pAttributes->m_nMaxPp);
}

int MyPlayer::getTotalPp() const {
    return m_pAttributes ? m_pAttributes->m_nMaxPp : 0;
}

void MyPlayer::setTotalPp(int pp) {
    if (m_pAttributes)
        m_pAttributes->m_nMaxPp = pp;
}

int MyPlayer::getGrade() const {
    return m_pAttributes ? m_pAttributes->m_nLevel : 0;
}

void MyPlayer::setGrade(int grade) {
    // The level can only rise: at level 30 a call with 25 changes nothing. The record holds 16
    // bits, so 40000 is stored as 32767.
    if (m_pAttributes && grade > m_pAttributes->m_nLevel)
        m_pAttributes->m_nLevel = static_cast<int16_t>(std::min(grade, static_cast<int>(INT16_MAX)));
}

int MyPlayer::getMoveSpeed() const {
    return m_pAttributes ? m_pAttributes->m_nMoveSpeed : 0;
}

void MyPlayer::setMoveSpeed(int speed) {
    if (m_pAttributes)
        m_pAttributes->m_nMoveSpeed = speed;
}

int MyPlayer::getAttackSpeed() const {
    return m_pAttributes ? m_pAttributes->m_nAttackSpeed : 0;
}

void MyPlayer::setAttackSpeed(int speed) {
    if (m_pAttributes)
        m_pAttributes->m_nAttackSpeed = speed;
}

int MyPlayer::getZq() const {
    return m_pAttributes ? m_pAttributes->m_nZhenQi : 0;
}

void MyPlayer::setZq(int value) {
    if (m_pAttributes)
        m_pAttributes->m_nZhenQi = clampTo(value, m_pAttributes->m_nMaxZhenQi);
}

int MyPlayer::getTotalZp() const {
    return m_pAttributes ? m_pAttributes->m_nMaxZhenQi : 0;
}

double MyPlayer::getExper() const {
    return m_pAttributes ? m_pAttributes->m_dExp : 0;
}

double MyPlayer::getTotalExper() const {
    return m_pAttributes ? m_pAttributes->m_dNextExp : 0;
}

void MyPlayer::setExper(double experience) {
    // Takes the new total, not the gain. An equal or lower total is ignored, and the negated
    // comparison also refuses a NaN.
    if (!m_pAttributes || !(experience > m_pAttributes->m_dExp))
        return;
    // Computed before the old total is overwritten. Going from 1000 to 1250.5 gives 250.5, shown
    // as 250.
    const double gain = experience - m_pAttributes->m_dExp;
    m_pAttributes->m_dExp = experience;
    // The figure shows whole points; a gain beyond its range shows the most it can.
    showMessage(static_cast<int>(std::min(gain, static_cast<double>(INT_MAX))), kFigureExperience, false);
}

void MyPlayer::setTotalExper(double experience) {
    // Zero is ignored, so the last known requirement stays.
    if (m_pAttributes && experience != 0)
        m_pAttributes->m_dNextExp = experience;
}

int MyPlayer::getIconID() const {
    return m_pRecord ? m_pRecord->m_nHeadID : 0;
}

void MyPlayer::setIconID(int iconId) {
    // The value is cut to 8 bits, so the id has to lie between 0 and 255.
    if (m_pRecord)
        m_pRecord->m_nHeadID = static_cast<uint8_t>(iconId);
}

int MyPlayer::getJob() const {
    return m_pRecord ? m_pRecord->m_nJob : 0;
}

void MyPlayer::setJob(int job) {
    // Without a record the base isn't told either, which keeps the two from disagreeing.
    if (!m_pRecord)
        return;
    m_pRecord->m_nJob = static_cast<uint8_t>(job);
    Player::setJob(job);
}

int MyPlayer::getFactionID() const {
    return m_pRecord ? m_pRecord->m_nFactionID : 0;
}

void MyPlayer::setFactionID(int id) {
    if (!m_pRecord)
        return;
    m_pRecord->m_nFactionID = id;
    // Only -1 means no guild; an id of 0 still counts as one.
    m_pRecord->m_bHasFaction = id != -1;
}

int MyPlayer::getFactionPost() const {
    return m_pRecord ? m_pRecord->m_nFactionPost : 0;
}

void MyPlayer::setFactionPost(int post) {
    if (m_pRecord)
        m_pRecord->m_nFactionPost = post;
}

// ---- Plate ----

void MyPlayer::setAchieveID(int titleId) {
    if (!m_pRecord)
        return;
    m_pRecord->m_nAppellationID = titleId;
    initPlayer(m_pRecord.get(), m_pAttributes.get());
}

void MyPlayer::setFactionName(const std::string& name) {
    // An attribute row without a name leaves the guild name as it is; an empty
    // name clears it once the player has left the guild (the id set to -1 first).
    if (!m_pRecord || (name.empty() && m_pRecord->m_bHasFaction))
        return;
    m_pRecord->m_strFactionName = name;
    Player::setFactionName(name);
}

void MyPlayer::setFix(int value) {
    // While realms are closed the value is dropped, not saved for later.
    if (DataManager::getInstance()->realmOpened)
        Player::setFix(value);
}

void MyPlayer::setPositionFixFactionName() {
    Player::setPositionFixFactionName();
    // The shift is relative to where the label stands after the base call, so it has to come
    // second.
    if (engine::LabelTTF* name = getNameLabel())
        name->setPositionX(name->getPositionX() - 5);
}

void MyPlayer::refreshHeadTitle(engine::Array* titles) {
    if (m_pRecord && m_pRecord->m_dicHeadTitle) {
        // The record is rewritten to match the array, with three titles stored under the keys 0, 1
        // and 2. A null array just empties it.
        m_pRecord->m_dicHeadTitle->removeAllObjects();
        if (titles)
            for (std::size_t i = 0; i < titles->count(); ++i)
                m_pRecord->m_dicHeadTitle->setObject(titles->objectAtIndex(i), static_cast<int>(i));
    }
    Player::refreshHeadTitle(titles);
    setPositionFixFactionName();
}

// ---- Combat ----

bool MyPlayer::setDeath() {
    // Movement on the map is stopped before the base handles the death.
    if (GameMap* map = GameMap::getExistingInstance())
        map->setStopPlayerMove();
    return Player::setDeath();
}

void MyPlayer::setActiveSkillID(int skillId) {
    Player::setActiveSkillID(skillId);
    // The reach is computed from m_nActiveSkillID, so it is refreshed after the base call.
    refreshPlayerBattleDistance();
}

bool MyPlayer::useSkill(int skillId, BaseSprite* target, bool flag) {
    setEnemy(target);
    return Player::useSkill(skillId, target, flag);
}

void MyPlayer::hurt(BaseSprite* attacker, int result, int hp, int maxHp, bool critical, int skillId) {
    (void)attacker, (void)skillId;
    // Results 1 and 2 show a dodge or a miss and leave the hit points alone, whatever values came
    // along.
    if (result == 1) {
        showMessage(0, kFigureDodge, false);
        return;
    }
    if (result == 2) {
        showMessage(0, kFigureMiss, false);
        return;
    }
    // A -1 in either value means there are no new numbers, so nothing is shown or stored.
    if (hp == -1 || maxHp == -1)
        return;
    // Read before setHp below replaces it; both the loss and the full-health test need the old
    // value.
    const int before = getHp();
    const bool wasFull = before >= getTotalHp();
    const int after = std::max(hp, 0);
    // Subtracted in 64 bits so that extreme values can't overflow. As after is at least 0, a
    // positive loss is never more than before and fits an int again.
    const int64_t lost = static_cast<int64_t>(before) - after;
    // A drop from 800 of 800 to 0 shows the fatal figure with 800. A drop from 500 of 800 to 0
    // shows the critical or the plain one. When the value rises or stays, no figure appears.
    if (lost > 0)
        showMessage(static_cast<int>(lost),
                    wasFull && hp < 1 ? kFigureFatal
                    : critical        ? kFigureCritical
                                      : kFigureHit,
                    false);
    // The total goes first because setHp clamps to it: going from 800 of 800 to 1000 of 1200 in
    // the other order would store 800.
    setTotalHp(maxHp);
    setHp(after);
}

void MyPlayer::attackEnemy() {
    engine::log("myplayer -----%d", Utils::getMillisecondTime());
    attackRequest(m_nActiveSkillID);
    // A cooling time of 0 or more ends the call here, after the request has been made; only a
    // negative one lets the attack play.
    if (m_nCoolTime >= 0)
        return;
    if (m_bUseJumpDmo) {
        // The flag is used up, so the jump is played once.
        m_bUseJumpDmo = false;
        setJumpAndRotate();
    }
    // Without enough mana for the active skill, the basic skill is cooled and played instead.
    const int skillId = usesToSkill(m_nActiveSkillID) ? m_nActiveSkillID : kBasicSkill;
    startCooling(skillId);
    // For these skills only the attack state is set; the others go through playLocalAttack.
    if (Utils::isQunGongSkill(skillId)) {
        setAttack();
        return;
    }
    playLocalAttack(skillId);
}

void MyPlayer::prepareQueuedSkill(Skill* skill) {
    // Forced, because the figure need not be in the attack state yet when a skill is prepared.
    if (m_bDoubleJump)
        attackDownHorse(true);
    CustomAudio::shareCustomAudio()->playGameMusicForSkill(skill->getId());
    // The cast is the own player's.
    skill->BaseAttribute::setType(kPlayerKind);
}

void MyPlayer::attackedFoEffect(Skill* skill) {
    if (skill && skill->getId() == kBlindingSkill)
        if (GameScene* scene = GameScene::getRunningGameScene())
            scene->setVlibleZhiMang(true);
    Player::attackedFoEffect(skill);
}

void MyPlayer::setUpRealm(int realm) {
    // The state is read before the base call, and the packet is sent only when the player is
    // sitting at that moment.
    if (realm == kTrainingRealm && getState() == SPRITE_STATE_SIT) {
        Packets::CGPlayerTraining packet;
        SocketOutputStream::SendPacket(&packet);
    }
    Player::setUpRealm(realm);
}

bool MyPlayer::usesToSkill(int skillId) const {
    // Stays 0 without a database, which makes every skill affordable. A cost equal to the
    // remaining mana is still enough.
    int cost = 0;
    if (DBManager* db = DBManager::getInstance())
        db->querySkillLinLi(skillId, cost);
    return cost <= getMp();
}

int MyPlayer::reachOf(int skillId) const {
    // Mana is checked first, so a skill that can't be paid for is not created. An unknown skill
    // gets the same distance as an unaffordable one.
    if (!usesToSkill(skillId))
        return kUnaffordableDistance;
    Skill* skill = Skill::create(skillId);
    // The distance is cut to whole units: 3.9 becomes 3.
    return skill ? static_cast<int>(skill->getDistance()) : kUnaffordableDistance;
}

void MyPlayer::refreshPlayerBattleDistance() {
    // Stores the reach for the mana of this moment; getBattleDisTance returns the stored value
    // without checking the mana again.
    m_fBattleDistance = static_cast<float>(reachOf(m_nActiveSkillID));
}

int MyPlayer::getBattleDisTance() const {
    // When the active skill is of this group and not ready, but skill 1 is, the reach of the job's
    // skill 1 is computed afresh and used instead.
    if (Utils::isQunGongSkill(m_nActiveSkillID) && !getIsAttack(Utils::getSkillForIndex(m_nActiveSkillID)) &&
        getIsAttack(1))
        return reachOf(Utils::getForJobForIndexToID(getJob(), 1));
    return static_cast<int>(m_fBattleDistance);
}

bool MyPlayer::isQunGong() const {
    return Utils::isQunGongSkill(m_nActiveSkillID) && usesToSkill(m_nActiveSkillID);
}

// ---- Attackers ----

void MyPlayer::setAttacked(BaseSprite* attacker) {
    if (!attacker)
        return;
    // A companion is a player figure too: it is asked first, so that it
    // counts as its owner.
    if (dynamic_cast<GeneralMonster*>(attacker)) {
        // The id is added without looking for an earlier entry, so repeated hits leave duplicates.
        m_vecMonsterAttackers.push_back(attacker->getID());
    } else if (auto* magic = dynamic_cast<CMagicWeapon*>(attacker)) {
        // The owner's id is stored, not the companion's, and only if that owner can be found now.
        if (FightManager::getInstance()->getCurrentPlayer(magic->getPlayerId()))
            m_vecPlayerAttackers.push_back(magic->getPlayerId());
    } else if (dynamic_cast<Player*>(attacker)) {
        m_vecPlayerAttackers.push_back(attacker->getID());
    }
}

BaseSprite* MyPlayer::getAttacked() const {
    FightManager* fight = FightManager::getInstance();
    // Players come before monsters, and within a list the earliest attacker comes first. An id
    // that no longer finds a figure is passed over but stays in the list.
    for (int id : m_vecPlayerAttackers)
        if (Player* player = fight->getCurrentPlayer(id))
            return player;
    for (int id : m_vecMonsterAttackers)
        if (GeneralMonster* monster = fight->getCurrentMonster(id))
            return monster;
    return nullptr;
}

void MyPlayer::removeAttacked(int kind, int id) {
    std::vector<int>* list = kind == kPlayerKind    ? &m_vecPlayerAttackers
                             : kind == kMonsterKind ? &m_vecMonsterAttackers
                                                    : nullptr;
    if (list)
        list->erase(std::remove(list->begin(), list->end(), id), list->end());
}

void MyPlayer::removeAttackedAll() {
    m_vecPlayerAttackers.clear();
    m_vecMonsterAttackers.clear();
}

// ---- Mount ----

void MyPlayer::setHorseIdAndModleId(int horseId, int modelId) {
    if (Beast* mount = createMountFigure()) {
        mount->setID(horseId);
        mount->setModleID(modelId);
    }
    // Written to the record in DataManager, while upHorseToLocal reads m_pRecord; a new mount is
    // seen there only if both are the same object.
    NetPlayerData* own = DataManager::getInstance()->m_pNetPlayerData.get();
    if (own) {
        own->m_nHorseID = horseId;
        own->m_nHorseModelID = modelId;
    }
}

void MyPlayer::upHorseToLocal() {
    if (!m_pRecord)
        return;
    if (!DataManager::getInstance()->mountOpened) {
        // With mounts closed the flag is cleared, so the record can't claim a ride that isn't
        // shown.
        m_pRecord->m_bOnHorse = false;
        return;
    }
    if (m_pRecord->m_nHorseModelID < 1)
        return;
    setOnHorse(3, 3, true, m_pRecord->m_nHorseModelID, false);
    m_pRecord->m_bOnHorse = true;
}

void MyPlayer::downHorseToLocal() {
    // The figure is changed only when mounts are open, but the riding flag below is cleared in
    // either case.
    if (DataManager::getInstance()->mountOpened)
        setOnHorse(3, 3, false, 0, false);
    if (m_pRecord)
        m_pRecord->m_bOnHorse = false;
}

void MyPlayer::attackDownHorse(bool force) {
    // Unless forced, this acts only while the figure is attacking.
    if (!force && getState() != SPRITE_STATE_ATTACK)
        return;
    // Dropping the pending timer before setting a new one restarts the wait, so a series of
    // attacks is counted from the last. The timer is set even when the player is already on foot.
    unschedule(&MyPlayer::remountAfterAttack);
    scheduleOnce(&MyPlayer::remountAfterAttack, kRemountDelay);
    if (m_pBeast && m_pBeast->isVisible())
        downHorseToLocal();
}

void MyPlayer::attackUpHorse(float seconds) {
    (void)seconds;
    // Cancels a pending return to the mount, so it can't happen a second time.
    unschedule(&MyPlayer::remountAfterAttack);
    // A dead player stays on foot.
    if (getState() != SPRITE_STATE_DEATH)
        upHorseToLocal();
}

void MyPlayer::newEffects() {
    const engine::IntDictionary* buffs = m_pRecord ? m_pRecord->m_dicBuff.get() : nullptr;
    // Passes 1 while the buff is held. Without the buff, the dictionary or the record it passes
    // -1, the value initMyplayerData uses too.
    magicCallBack(buffs && buffs->objectForKey(kPersistentEffectBuff) ? 1 : -1);
}
