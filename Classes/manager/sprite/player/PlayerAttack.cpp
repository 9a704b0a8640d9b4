// The player's attacks: the enemy and the skill queue, the attack request,
// the attack animation and the moment its skill effects fly, the cooldown,
// hits, the persistent effects, the demon-refining pot and the breakthrough.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "Packets/Player/CGPlayerAttack.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/player/PlayerSkillData.h"
#include "db/DBManager.h"
#include "db/DBTables.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/actions/CompositeActions.h"
#include "engine/scene/actions/InstantActions.h"
#include "manager/effect/CBoneAnimatManager.h"
#include "manager/effect/EffectLayer.h"
#include "manager/effect/ParticleManager.h"
#include "manager/fight/FightManager.h"
#include "manager/map/GameMap.h"
#include "manager/sprite/Beast.h"
#include "manager/sprite/Skill.h"
#include "manager/sprite/SkillPlayManager.h"
#include "manager/sprite/ai/GeneralMonster.h"
#include "manager/sprite/player/Player.h"

namespace {
constexpr int kPlayerKind = 1;
constexpr int kMonsterKind = 2;
constexpr int kSlots = 5;
constexpr float kGroundAttackDelay = 0.5f;
constexpr float kAirAttackDelay = 0.3f;
// Monster kinds an attack may be requested at.
constexpr int kAttackableMonsterKinds[] = {1, 2, 3, 5, 11, 12, 15, 32};
constexpr int kGroupAttackSlot = 1;
// Used by startCooling when the cold time read for a skill is below 1. It is a default and not a
// minimum, so a cold time of 500 stays 500.
constexpr int kCoolTimeFloor = 1000;
constexpr int kFirstHitSkill = 180151;
constexpr int kSecondHitSkill = 180153;
constexpr int kStandingHitSkills[] = {180122, 180123};
constexpr int kHitOffset = 25;
constexpr int kFurnaceLogFirst = 70011;
constexpr int kFurnaceLogLast = 70029;
constexpr int kTribulationRealm = 118;
constexpr int kAttackRealm = 121;
constexpr int kQuietRealm = 119;
constexpr float kTribulationSeconds = 2.9f;
constexpr int kRealmShake = 7;
constexpr int kTribulationRepeats = 5;
constexpr int kAISkillSlot = 2;
constexpr int kWordMiss = 4;
constexpr int kWordNumber = 2;
constexpr int kWordDodge = 3;
constexpr int kPersistentSkill = 180121;
constexpr int kSkillEffectZ = 100;
constexpr int kSecondEffectZ = 10;
constexpr int kGroundEffectZ = -10;

// A null sprite counts as dead, so the result of getEnemy can be tested directly.
bool isDead(const BaseSprite* sprite) {
    return !sprite || sprite->getState() == SPRITE_STATE_DEATH;
}

// The demon pot's waits: before showing the pot (none: no pot), before the
// strike and before the end.
struct PotSteps {
    // The skill ids that share this timing; rows with fewer than three are padded with 0.
    int skills[3];
    float show;
    float strike;
    // Chooses the strike callback: false runs attackShowYaoHun (phase 0), true runs
    // attackShowYaoHun1 (phase 2).
    bool second;
};
constexpr PotSteps kPotSteps[] = {
    {{70016, 70018, 70019}, 0.3f, 0.5f, false},
    {{70017, 0, 0}, 0.3f, 2.0f, false},
    {{70020, 0, 0}, -1, 0.5f, true},
    {{70021, 0, 0}, -1, 0.0f, true},
};
constexpr float kPotEnd = 2.0f;

} // namespace

// ---- Enemy and skills ----

void Player::setActiveSkillID(int skillId) {
    // If no skill can be created for the id, the id is still stored and the battle distance keeps
    // its previous value. A reach of 0 is taken as it is here, without the default that useSkill
    // falls back to.
    m_nActiveSkillID = skillId;
    if (Skill* skill = Skill::create(skillId))
        m_fBattleDistance = skill->getDistance();
}

// Only queues the skill and leaves the attack type at 2. Nothing plays until attackFoEffect works
// through the queue, so a caller follows this with setAttack.
void Player::useSkill(int skillId) {
    m_nAttackType = 1;
    m_pPendingSkills->addObject(engine::Integer::create(skillId));
    m_nAttackType = 2;
}

bool Player::useSkill(int skillId, BaseSprite* target, bool flag) {
    (void)target, (void)flag;
    // The attack type ends at 2 even when the skill is refused below; the queue and the battle
    // distance change only for an active skill.
    m_nAttackType = 1;
    m_nAttackType = 2;
    if (!Utils::isActiveSkill(skillId, true))
        return false;
    m_pPendingSkills->addObject(engine::Integer::create(skillId));
    Skill* skill = Skill::create(skillId);
    const float reach = skill ? skill->getDistance() : 0;
    m_fBattleDistance = reach != 0 ? reach : static_cast<float>(m_nDefaultBattleDistance);
    return true;
}

// Slots count from 1, so slot 1 is entry 0 of the array and slot 5 is entry 4. Any other slot is
// ignored here and answers false in getIsAttack.
void Player::setIsAttack(bool on, int slot) {
    if (slot >= 1 && slot <= kSlots)
        m_bAttackAllowed[slot - 1] = on;
}

bool Player::getIsAttack(int slot) const {
    return slot >= 1 && slot <= kSlots && m_bAttackAllowed[slot - 1];
}

// Reading consumes the flag: attackFoEffect sets it when the effects fire, the first call after
// that answers true and the next answers false until another attack fires.
bool Player::getIsCD() {
    const bool attacked = m_bAttacked;
    m_bAttacked = false;
    return attacked;
}

// ---- Attacks ----

bool Player::attack(BaseSprite* target, engine::Array* targetIds, engine::Array* targetKinds, int skillId,
                    int skillLevel, bool preview) {
    (void)skillLevel;
    // A preview skips the target checks and stores no target lists, so only the queue and the
    // attack animation are involved.
    if (preview) {
        setPreview(true);
        useSkill(skillId);
        return setAttack();
    }
    if (!Utils::isActiveSkill(skillId, true))
        return false;
    // The order of these checks decides the answer: a null id list answers true before the kinds
    // are looked at, and an empty id list answers false even when the kind list is null.
    if (!targetIds)
        return true;
    if (targetIds->count() == 0)
        return false;
    if (!targetKinds)
        return true;
    if (targetKinds->count() == 0)
        return false;
    if (target)
        useSkill(skillId, target, true);
    else
        useSkill(skillId);
    // The effects fire a fraction of a second after this call, so the targets are copied now and
    // found again by skill id. A second attack with the same skill empties and refills the same
    // array instead of adding to it.
    auto copyInto = [skillId](engine::IntDictionary* dictionary, engine::Array* list) {
        auto* copy = dynamic_cast<engine::Array*>(dictionary->objectForKey(skillId));
        if (copy) {
            copy->removeAllObjects();
        } else {
            copy = engine::Array::create();
            dictionary->setObject(copy, skillId);
        }
        for (engine::Ref* entry : list->data())
            copy->addObject(entry);
    };
    copyInto(m_pSkillTargets.get(), targetIds);
    copyInto(m_pSkillTargetsSecond.get(), targetKinds);
    // Turns towards the remembered enemy, which need not be the target passed in. The angle is
    // reduced to one of 8 directions in high mode and one of 4 otherwise. This comes before
    // setAttack so that the animation starts with the new direction.
    if (BaseSprite* enemy = getEnemy()) {
        const int angle = static_cast<int>(Utils::getPointForDegree(enemy->getPosition() - getPosition()));
        setDirection(computeDirection(angle, DataManager::getInstance()->getIsHigh() ? 8 : 4));
    }
    // When an attack delay is still running this answers false, yet the skill is already queued
    // and its targets stored, so the pending attackFoEffect plays it with the others.
    return setAttack();
}

// The running delay on m_pAttackTimer, recognised by its tag, is the lock against a second attack.
// The effects come from attackFoEffect at the end of that delay, not from the end of the body
// animation.
bool Player::setAttack() {
    if (m_pAttackTimer->getActionByTag(kAttackDelayTag))
        return false;
    m_bAttacking = true;
    const bool inAir = m_nState == SPRITE_STATE_JUMP || m_bDoubleJump;
    engine::Action* delay =
        engine::Sequence::create(engine::DelayTime::create(inAir ? kAirAttackDelay : kGroundAttackDelay),
                                 engine::CallFunc::create(this, &Player::attackFoEffect));
    delay->setTag(kAttackDelayTag);
    m_pAttackTimer->runAction(delay);
    // In the air the jump state and its animation are left running, and only the timer and the
    // attacking flag show that an attack is under way.
    if (!inAir) {
        setState(SPRITE_STATE_ATTACK);
        setAction(false);
    }
    return true;
}

// Plays each queued skill by its type and then empties the queue. Types 1, 2 and 5 hand their
// targets to the combat registry from here; types 0, 3 and 4 only start effects.
void Player::attackFoEffect() {
    const int started = Utils::getMillisecondTime();
    m_bAttacked = true;
    // A copy: effects may queue again.
    const std::vector<engine::Ref*> queued = m_pPendingSkills->data();
    // The copied vector holds bare pointers. The array still owns the entries, and this method
    // empties it only after the loop.
    engine::RefPtr<engine::Array> keep = m_pPendingSkills;
    GameMap* map = GameMap::getExistingInstance();
    for (engine::Ref* entry : queued) {
        const int skillId = static_cast<engine::Integer*>(entry)->getValue();
        // Pot skills run on their own timed sequence and report their targets at the strike, so
        // they skip the type switch.
        if (Utils::isLYhSkill(skillId)) {
            attackLYHSkill(skillId);
            continue;
        }
        if (!Utils::isActiveSkill(skillId, false))
            continue;
        Skill* skill = Skill::create(skillId);
        if (!skill)
            continue;
        // The subclass hook runs before the enemy and position are read, so changes it makes to
        // them are seen below.
        prepareQueuedSkill(skill);
        BaseSprite* enemy = getEnemy();
        const engine::Point at = getPosition();
        const engine::Size size = getContentSize();
        bool damage = false;
        switch (skill->getType()) {
        case 0:
            skill->refreshEffect(skill->getEffectId0());
            addSkill(skill);
            break;
        // No effect is shown for this type; without an enemy the skill does nothing at all.
        case 1:
            if (enemy) {
                skill->setTagSprite(enemy);
                damage = true;
            }
            break;
        case 2:
            skill->refreshEffect(skill->getEffectId0());
            if (map)
                map->addSkill(skill, at);
            damage = true;
            break;
        case 3:
            if (!isDead(enemy) && map) {
                skill->refreshEffect(skill->getEffectId1());
                skill->setTagSprite(enemy);
                skill->run();
                // The holder's height is added so that the effect leaves from the raised body
                // during a hop. At y 300 with a height of 120 and a lift of 30 it starts at 300 +
                // 60 + 30 = 390.
                const float lift = m_pActionHolder ? m_pActionHolder->getPositionY() : 0;
                map->addSkill(skill, engine::Point(at.x, at.y + size.height / 2 + lift));
            }
            break;
        case 4:
            skill->refreshEffect(skill->getEffectId0());
            addSkill(skill);
            // The skill above already shows its own effect over the player, so the part that flies
            // to the enemy needs a second Skill object. It starts half a width to the right and at
            // three fifths of the height: 72 up for a height of 120.
            if (!isDead(enemy) && map)
                if (Skill* flying = Skill::create(skillId)) {
                    flying->refreshEffect(flying->getEffectId1());
                    flying->setTagSprite(enemy);
                    flying->run();
                    map->addSkill(flying, engine::Point(at.x + size.width / 2, at.y + size.height * 3 / 5));
                }
            break;
        case 5:
            skill->refreshEffect(skill->getEffectId0());
            if (map)
                map->addSkill(skill, engine::Point(at.x, at.y - size.height / 2));
            damage = true;
            break;
        default:
            break;
        }
        if (!damage)
            continue;
        // These are the lists stored by the last attack with this skill id. A skill that was only
        // queued through useSkill and never attacked with has none, and nothing is reported.
        auto* first = dynamic_cast<engine::Array*>(m_pSkillTargets->objectForKey(skillId));
        auto* second = dynamic_cast<engine::Array*>(m_pSkillTargetsSecond->objectForKey(skillId));
        if (first && second)
            FightManager::getInstance()->attackEnemys(this, skillId, first, second, 0);
    }
    m_pPendingSkills->removeAllObjects();
    // The own player's attacks are played at once and not timed.
    if (!m_bIsMyPlayer)
        engine::log("Player---attactkEffect----================%d===%d", started,
                    Utils::getMillisecondTime());
}

void Player::addSkill(Skill* skill) {
    if (!skill || m_nState == SPRITE_STATE_DEATH)
        return;
    const engine::Point over(getPositionX(), getPositionY() + getContentSize().height / 2);
    // The first basic attack skill is kept and shown again for every later one, so the object
    // passed in is ignored from the second time on.
    if (skill->getId() == kBasicAttack) {
        if (!m_pBasicAttack)
            m_pBasicAttack = skill;
        EffectLayer::getInstance()->addSkill(m_pBasicAttack.get(), over, true);
    } else {
        EffectLayer::getInstance()->addSkill(skill, over);
    }
    if (m_nID == 0)
        showMessage(0, kWordMiss, false);
    else if (m_nEnemyID == 0)
        showMessage(10 + std::rand() % 21, kWordNumber, false);
}

void Player::attackRequest(int skillId) {
    // A group skill may also go through the group slot, so it is still allowed when its own slot
    // is blocked. An index outside 1 to 5 counts as blocked.
    const bool allowed = getIsAttack(Utils::getSkillForIndex(skillId)) ||
                         (Utils::isQunGongSkill(skillId) && getIsAttack(kGroupAttackSlot));
    if (!allowed || m_nEnemyType == -1 || m_nEnemyID == -1)
        return;
    BaseSprite* enemy = getEnemy();
    if (!enemy)
        return;
    // The kind filter applies to monsters only; an enemy player passes straight to the packet.
    if (m_nEnemyType == kMonsterKind) {
        const int kind = enemy->getType();
        if (std::find(std::begin(kAttackableMonsterKinds), std::end(kAttackableMonsterKinds), kind) ==
            std::end(kAttackableMonsterKinds))
            return;
    }
    Packets::CGPlayerAttack packet;
    packet.m_nSkillID = skillId;
    packet.m_nTargetKind = static_cast<char>(m_nEnemyType);
    packet.m_nTargetID = m_nEnemyID;
    SocketOutputStream::SendPacket(&packet);
    if (m_nEnemyType == kMonsterKind)
        engine::log("-------------------10083==%d===%d", m_nEnemyID, Utils::getMillisecondTime());
}

void Player::attackEnemy() {
    // The request is made on every call, cooling or not. Only the local attack below waits for the
    // cooldown, where -1 means ready and 0 or more means cooling.
    attackRequest(m_nActiveSkillID);
    if (m_nCoolTime >= 0)
        return;
    if (m_bUseJumpDmo) {
        // The flag is cleared before the jump, so it gives one jump for each time it is set.
        m_bUseJumpDmo = false;
        setJumpAndRotate();
    }
    startCooling(m_nActiveSkillID);
    playLocalAttack(m_nActiveSkillID);
}

// Times are in milliseconds. A cold time of 3000 with an attack speed of 500 is divided by 1.5 and
// becomes 2000, a wait of 2 seconds. A result rounded down to 0 still counts as cooling until the
// timer calls reCooling.
void Player::startCooling(int skillId) {
    int coolTime = 0;
    DBManager::getInstance()->querySkillColdTime(skillId, coolTime);
    if (coolTime < 1)
        coolTime = kCoolTimeFloor;
    // A divisor of 0 or below (an attack speed of -1000 or less) would make
    // the wait infinite or negative: the cold time stands as it is.
    const double divisor = getAttackSpeed() / 1000.0 + 1;
    if (divisor > 0)
        coolTime = static_cast<int>(coolTime / divisor);
    m_nCoolTime = coolTime;
    // An older timer left running would call reCooling early and cut the new cooldown short.
    m_pCoolTimer->stopAllActions();
    m_pCoolTimer->runAction(
        engine::Sequence::create(engine::DelayTime::create(m_nCoolTime / 1000.0f),
                                 engine::CallFunc::create([this] { reCooling(); }, this)));
}

void Player::playLocalAttack(int skillId) {
    // Level 1 stands in when the skill has no entry in the player's skill data.
    int level = 1;
    if (PlayerSkillData* skills = DataManager::getInstance()->getSkillData())
        if (auto* entry = dynamic_cast<WugongData*>(skills->m_dicWugong->objectForKey(skillId)))
            level = entry->m_nLevel;
    BaseSprite* enemy = getEnemy();
    // Without a live enemy of a known kind the attack is still played, with -1 for both id and
    // kind.
    const bool fought = enemy && (m_nEnemyType == kPlayerKind || m_nEnemyType == kMonsterKind);
    FightManager* fight = FightManager::getInstance();
    // The flag is off only around this call and is left on afterwards, whatever it was before.
    fight->setAnolog(false);
    fight->analogAttack(skillId, level, fought ? m_nEnemyID : -1, fought ? m_nEnemyType : -1);
    fight->setAnolog(true);
}

void Player::reCooling(float dt) {
    (void)dt;
    m_nCoolTime = -1;
}

// ---- Hits ----

void Player::hurt(BaseSprite* attacker, int result, int hp, int maxHp, bool critical, int skillId) {
    (void)attacker, (void)critical, (void)skillId;
    // The result is judged before the HP values, so a dodge or a miss leaves the stored HP
    // untouched.
    if (result == 1) {
        showMessage(0, kWordDodge, false);
        return;
    }
    if (result == 2) {
        showMessage(0, kWordMiss, false);
        return;
    }
    if (hp == -1 || maxHp == -1) {
        showMessage(0, kWordDodge, false);
        return;
    }
    // A hit taken during an attack does not break the attack animation; otherwise the player
    // returns to standing.
    if (!m_bAttacking)
        setStand();
    // Only exactly -1 is turned away above, so another negative value such as -5 is stored as 0.
    // Reaching 0 does not change the state here.
    m_nHp = std::max(hp, 0);
    m_nTotalHp = maxHp;
}

void Player::attackedFoEffect(Skill* skill) {
    if (!skill)
        return;
    const int id = skill->getId();
    if (id == kFirstHitSkill || id == kSecondHitSkill) {
        const int index = id == kFirstHitSkill ? 0 : 1;
        // Each of the two hit skills has its own slot. The earlier effect leaves before the new
        // one is fetched, so a repeated hit replaces it, and the slot stays empty when no
        // animation is found.
        if (m_pHitEffects[index])
            m_pHitEffects[index]->removeFromParent();
        m_pHitEffects[index] = nullptr;
        engine::Node* bone = CBoneAnimatManager::getInstance()->getBoneAnimat(skill->getEffectId2(), true);
        if (!bone)
            return;
        const engine::Size size = getContentSize();
        const engine::Size own = bone->getContentSize();
        // Index 0 sits below the middle of the figure and index 1 above its top. For a figure 120
        // high and an effect 40 high that is 60 - 25 - 20 = 15 and 120 + 25 - 20 = 125.
        const float y = index == 0 ? size.height / 2 - kHitOffset - own.height / 2
                                   : size.height + kHitOffset - own.height / 2;
        bone->setPosition(size.width / 2 - own.width / 2, y);
        addChild(bone);
        m_pHitEffects[index] = bone;
        playBone(bone, skill->getEffectId2(),
                 index == 0 ? &Player::magicCallBack12 : &Player::magicCallBack13);
        return;
    }
    if (std::find(std::begin(kStandingHitSkills), std::end(kStandingHitSkills), id) !=
        std::end(kStandingHitSkills)) {
        // These skills halt the player, both the figure and its walk on the map, before their
        // effect is shown like that of any other skill.
        setStand();
        if (GameMap* map = GameMap::getExistingInstance())
            map->stopWalk(kPlayerKind, m_nID);
    }
    addSkill(skill);
}

// ---- Effects tied to skills ----

bool Player::playBone(engine::Node* node, int sequence, void (Player::*ended)(engine::Node*)) {
    // On false the node gets no tag and no end callback, so it stays until something else removes
    // it. The callback is set before the sequence starts so that its end is not missed.
    auto* manager = dynamic_cast<engine::LayoutAnimationManager*>(node->getUserObject());
    if (!manager)
        return false;
    node->setTag(1);
    manager->setAnimationCompletedCallback(this, ended);
    manager->runSequenceNamed(std::to_string(sequence));
    return true;
}

// Reuses the node already shown, if there is one, and attaches it afresh. Since each replay comes
// through here, the effect moves between the body and the rider's body after the player mounts or
// dismounts.
void Player::skillCallBack(Skill* skill) {
    if (!skill)
        return;
    engine::Node* node = m_pSkillEffect.get();
    if (!node)
        node = CBoneAnimatManager::getInstance()->getBoneAnimat(skill->getEffectId2(), true);
    if (!node) {
        m_pSkillEffect = nullptr;
        m_nSkillEffectID = 0;
        return;
    }
    // Holds the node while it has no parent, until m_pSkillEffect takes it over below.
    engine::RefPtr<engine::Node> keep(node);
    node->removeFromParentAndCleanup(false);
    if (m_bIsBeast && m_pBeastPlayer && m_pBeastPlayer->getAction()) {
        m_pBeastPlayer->getAction()->addChild(node, kSkillEffectZ);
        node->setPosition(-20, 10 + getContentSize().height / 4);
    } else if (m_pAction) {
        m_pAction->addChild(node, kSkillEffectZ);
        node->setPosition(-20, 5);
    }
    playBone(node, skill->getEffectId2(), &Player::magicCallBack1);
    addDownLayerAnimation(node);
    m_pSkillEffect = node;
    m_nSkillEffectID = skill->getId();
}

// Closes the replay loop: the end of the sequence leads back to skillCallBack, which starts it
// again. Once magicCallBack has cleared the id and the node, a late callback does nothing.
void Player::magicCallBack1(engine::Node* node) {
    (void)node;
    if (m_nSkillEffectID == 0 || !m_pSkillEffect)
        return;
    if (Skill* skill = Skill::create(m_nSkillEffectID))
        skillCallBack(skill);
}

// Zero changes nothing; a negative value ends the replay loop, and a positive one starts or
// replays the effect.
void Player::magicCallBack(int n) {
    if (n < 0) {
        if (m_pSkillEffect)
            m_pSkillEffect->removeFromParent();
        m_pSkillEffect = nullptr;
        m_nSkillEffectID = 0;
    } else if (n >= 1) {
        if (Skill* skill = Skill::create(kPersistentSkill)) {
            skill->setTagTarget(kMonsterKind, skill->getTagID());
            skillCallBack(skill);
        }
    }
}

void Player::skillCallBack(Skill* skill, int unused, bool restart) {
    (void)unused;
    if (!skill || (m_pSecondSkillEffect && !restart))
        return;
    magicCallBack11();
    engine::Node* node = CBoneAnimatManager::getInstance()->getBoneAnimat(skill->getEffectId2(), true);
    if (!node)
        return;
    const engine::Size size = getContentSize();
    const engine::Size own = node->getContentSize();
    node->setPosition(size.width / 2 - own.width / 2, size.height / 2 - kHitOffset - own.height / 2);
    addChild(node, kSecondEffectZ);
    // The slot is filled before the sequence runs, because the end callback finds the node to
    // remove through this slot.
    m_pSecondSkillEffect = node;
    playBone(node, skill->getEffectId2(), &Player::magicCallBack11);
    addDownLayerAnimation(node);
}

namespace {
// Sets back the tag that playBone gave and empties the slot. An empty slot is accepted, so the
// callbacks may also be called directly, as removeBoneAni does.
void dropEffect(engine::RefPtr<engine::Node>& slot) {
    if (slot) {
        slot->setTag(0);
        slot->removeFromParent();
    }
    slot = nullptr;
}
} // namespace

void Player::magicCallBack11(engine::Node* node) {
    (void)node;
    dropEffect(m_pSecondSkillEffect);
}

void Player::magicCallBack12(engine::Node* node) {
    (void)node;
    dropEffect(m_pHitEffects[0]);
}

void Player::magicCallBack13(engine::Node* node) {
    (void)node;
    dropEffect(m_pHitEffects[1]);
}

// Clears the second effect and both hit effects; the persistent one stays until magicCallBack gets
// a negative value.
void Player::removeBoneAni() {
    magicCallBack11();
    magicCallBack12();
    magicCallBack13();
}

void Player::addDownLayerAnimation(engine::Node* node) {
    // The pool attaches the animation's resource row as user data.
    const auto* row = node ? static_cast<const T_RESOURCE*>(node->getUserData()) : nullptr;
    if (!row || row->f_under_id <= 0)
        return;
    const int id = row->f_under_id;
    engine::Node* ground = CBoneAnimatManager::getInstance()->getBoneAnimat(id, true);
    if (!ground)
        return;
    // Position and parent are copied from the main effect, so that node must be placed and
    // attached before this method is called.
    ground->setPosition(node->getPosition());
    if (engine::Node* parent = node->getParent())
        parent->addChild(ground, kGroundEffectZ);
    else
        addChild(ground, kGroundEffectZ);
    ground->setTag(1);
    // The manager may remove the node (and itself) when no preview runs.
    engine::RefPtr<engine::Node> keep(ground);
    if (getPreview())
        SkillPlayManager::getInstance()->addSkillPlayNode(ground);
    if (!ground->getParent())
        return;
    ground->stopAllActions();
    playBone(ground, id, &Player::magicCallBackDown);
}

void Player::magicCallBackDown(engine::Node* node) {
    if (!node)
        return;
    node->setTag(0);
    // Reported before the node is detached, while it is still intact, and only to a manager that
    // exists, so that none is created just for this.
    if (SkillPlayManager::hasInstance())
        SkillPlayManager::getInstance()->callBackSkillplay(node);
    node->removeFromParent();
}

// ---- The demon-refining pot ----

void Player::attackLYHSkill(int skillId) {
    if (skillId >= kFurnaceLogFirst && skillId <= kFurnaceLogLast)
        engine::log("attackLYHSkill :%d", skillId);
    const PotSteps* steps = nullptr;
    for (const PotSteps& row : kPotSteps)
        for (int id : row.skills)
            if (id == skillId)
                steps = &row;
    if (!steps)
        return;
    Skill* skill = Skill::create(skillId);
    if (!skill)
        return;
    skill->setPreview(getPreview());
    // The callbacks capture this reference by value, which keeps the skill alive until the
    // sequence is gone.
    engine::RefPtr<Skill> held(skill);
    std::vector<engine::FiniteTimeAction*> run;
    // Skill 70016 shows the pot at 0.3 s, strikes at 0.8 s and ends at 2.8 s. Skill 70020 has no
    // pot, strikes at 0.5 s and ends at 2.5 s.
    if (steps->show >= 0) {
        run.push_back(engine::DelayTime::create(steps->show));
        run.push_back(engine::CallFunc::create([this, held] { showYaoHun(held.get()); }, this));
    }
    run.push_back(engine::DelayTime::create(steps->strike));
    if (steps->second)
        run.push_back(engine::CallFunc::create([this, held] { attackShowYaoHun1(held.get()); }, this));
    else
        run.push_back(engine::CallFunc::create([this, held] { attackShowYaoHun(held.get()); }, this));
    run.push_back(engine::DelayTime::create(kPotEnd));
    run.push_back(engine::CallFunc::create(this, &Player::endYaoHun));
    m_bSoulActive = true;
    m_pSoulTimer->runAction(engine::Sequence::create(run));
}

void Player::showMapGray() {
    if (GameMap* map = GameMap::getExistingInstance())
        map->setPlayerTop(true);
}

// Raises the player on the map first; endYaoHun takes that back at the end of the sequence.
void Player::showYaoHun(engine::Node* skill) {
    showMapGray();
    if (GameMap* map = GameMap::getExistingInstance())
        map->showLianyaohu(skill);
}

namespace {
void strikeYaoHun(Player* player, engine::Node* node, int phase, engine::IntDictionary* first,
                  engine::IntDictionary* second) {
    auto* skill = dynamic_cast<Skill*>(node);
    if (!skill)
        return;
    FightManager* fight = FightManager::getInstance();
    // A preview has no stored target lists, so it goes to the registry with just the skill and the
    // phase.
    if (skill->getPreview()) {
        fight->attackPerviewLyh(skill->getId(), phase);
        return;
    }
    auto* ids = dynamic_cast<engine::Array*>(first->objectForKey(skill->getId()));
    auto* kinds = dynamic_cast<engine::Array*>(second->objectForKey(skill->getId()));
    if (ids && kinds)
        fight->attackEnemys(player, skill->getId(), ids, kinds, phase);
}
} // namespace

void Player::attackShowYaoHun(engine::Node* skill) {
    strikeYaoHun(this, skill, 0, m_pSkillTargets.get(), m_pSkillTargetsSecond.get());
}

void Player::attackShowYaoHun1(engine::Node* skill) {
    strikeYaoHun(this, skill, 2, m_pSkillTargets.get(), m_pSkillTargetsSecond.get());
}

void Player::endYaoHun() {
    m_bSoulActive = false;
    if (GameMap* map = GameMap::getExistingInstance())
        map->setPlayerTop(false);
}

void Player::showYaoHunCallBack(engine::Node* node) {
    // Kept for the whole program: every third copy shakes the map.
    static int s_nShown = 0;
    ++s_nShown;
    // The shake comes with the first of each three: calls 1, 4, 7 and so on. The count is shared
    // by all players.
    if (s_nShown % 3 == 1)
        if (GameMap* map = GameMap::getExistingInstance())
            map->vibration(kRealmShake);
    if (node)
        node->setVisible(false);
}

// ---- Cultivation breakthrough ----

void Player::setUpRealm(int realm) {
    GameMap* map = GameMap::getExistingInstance();
    if (realm == kTribulationRealm) {
        EffectLayer::getInstance()->startDuJie();
        if (map)
            map->setPlayerTop(true);
        // Runs once after the delay. This branch returns before m_bAutoRealm is cleared, so the
        // automatic repeats in upRealmEnd can go on.
        engine::Director::getInstance()->getScheduler()->schedule(
            [this](float dt) { endDuJie(dt); }, this, "endDuJie", 0, 0, kTribulationSeconds, false);
        return;
    }
    if (realm == kAttackRealm)
        setAttack();
    m_bAutoRealm = false;
    if (engine::Node* particle = ParticleManager::getInstance()->getParticle(realm)) {
        m_pRealmParticle = particle;
        particle->setPosition(getPosition());
        EffectLayer::getInstance()->addChild(particle);
    }
    if (realm != kQuietRealm && map)
        map->vibration(kRealmShake);
}

void Player::endDuJie(float seconds) {
    (void)seconds;
    // Also drops the pending timer when this is called before its time, so the ending does not run
    // twice.
    engine::Director::getInstance()->getScheduler()->unschedule("endDuJie", this);
    if (GameMap* map = GameMap::getExistingInstance())
        map->setPlayerTop(false);
    EffectLayer::getInstance()->endDujie();
}

void Player::upRealmEnd() {
    m_pRealmParticle = nullptr;
    // With the count starting at 0 the test passes for 0 to 5, which gives six further runs; the
    // call after that resets the count and lowers the player again.
    if (m_bAutoRealm && m_nTribulationRepeat <= kTribulationRepeats) {
        ++m_nTribulationRepeat;
        setUpRealm(kTribulationRealm);
        m_bAutoRealm = true;
        return;
    }
    m_nTribulationRepeat = 0;
    if (GameMap* map = GameMap::getExistingInstance())
        map->setPlayerTop(false);
}

// ---- Simulated attacks ----

bool Player::setAIAttack() {
    // A call during an attack answers true but starts nothing, unlike setAttack, which answers
    // false while its delay runs.
    if (m_bAttacking)
        return true;
    m_bAttacking = true;
    const bool inAir = m_nState == SPRITE_STATE_JUMP || m_bDoubleJump;
    m_pAttackTimer->runAction(
        engine::Sequence::create(engine::DelayTime::create(inAir ? kAirAttackDelay : kGroundAttackDelay),
                                 engine::CallFunc::create(this, &Player::playAttackEffectWithAI)));
    if (!inAir) {
        setState(SPRITE_STATE_ATTACK);
        setAction(false);
    }
    return true;
}

void Player::playAttackEffectWithAI() {
    ++m_nSimulatedAttacks;
    // Cleared before the skill is looked up, so the next simulated attack can start even when no
    // skill is found; the attack is counted in that case too. Only an effect is shown, and no
    // targets are reported.
    m_bAttacking = false;
    Skill* skill = Skill::create(Utils::schoolForSkillID(m_nJob, kAISkillSlot));
    if (!skill)
        return;
    skill->refreshEffect(skill->getEffectId0());
    if (GameMap* map = GameMap::getExistingInstance())
        map->addSkill(skill, getPosition());
}
