// The combat side of a monster: attack orders, the damage it shows, its hit
// effects, the hit knock-back and rebound, and the death push.
#include <algorithm>
#include <string>

#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/actions/Actions.h"
#include "manager/effect/CBoneAnimatManager.h"
#include "manager/effect/EffectLayer.h"
#include "manager/fight/FightManager.h"
#include "manager/map/GameMap.h"
#include "manager/sprite/BoneAttachment.h"
#include "manager/sprite/Skill.h"
#include "manager/sprite/ai/GeneralMonster.h"
#include "manager/sprite/ai/MonsterTypes.h"
#include "manager/sprite/player/Player.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"

namespace {

constexpr int kMonsterKind = 2;
// The one attack kind for which attackFoEffect passes a blow on; cancelAttack resets the kind to
// 0, which is no match.
constexpr int kHitsPlayer = 1;
// Skills whose effect plays through the map's bone animation.
constexpr int kMapBoneSkills[] = {63031, 66502};
constexpr int kNoEffectSkill = 180152;
constexpr int kHitEffectSkill = 180153;
constexpr int kRaisedEffectSkill = 180122;
// Skill 180141 is in this list but not in the next: it halts the monster's walk and still knocks
// it back.
constexpr int kStopWalkSkills[] = {180122, 180123, 180141};
constexpr int kNoPushSkills[] = {180122, 180123};
constexpr float kRaisedEffectLift = 20;
constexpr float kHitEffectLift = 25;

// Floating figure kinds.
constexpr int kFigureCritical = 0;
constexpr int kFigureDamage = 2;
constexpr int kFigureDodge = 3;
constexpr int kFigureInstantKill = 5;
constexpr int kSplitSlot = 2;
// Seconds between the parts of a group hit, which nextEffect shows one by one.
constexpr float kSplitInterval = 0.2f;

// The knock-back goes 8 beyond the old place and the rebound then covers 6, so the two are meant
// to be changed together.
constexpr float kPushBeyond = 8;
constexpr float kRebound = 6;
constexpr float kPushSeconds = 0.2f;
constexpr float kReboundSeconds = 0.1f;
constexpr float kDeathPushSeconds = 0.1f;

template <std::size_t N> bool among(const int (&ids)[N], int id) {
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

// Uniform in [lo, hi], both included; lo when the range is empty.
int randomIn(int lo, int hi) {
    // Callers halve or quarter small damage, which can leave hi below lo: randomIn(1, 0) gives 1.
    if (hi <= lo)
        return lo;
    // The + 1 gives hi the same share as the other values. For 1 to 5, a draw of 0.5 gives 1 + 2 =
    // 3; a draw of exactly 1 would give 6, which min brings back to 5.
    return std::min(hi, lo + static_cast<int>(Utils::getRandom_0_1() * float(hi - lo + 1)));
}

} // namespace

// Without a map the answer is false, so neither the knock-back nor the death push happens then.
bool GeneralMonster::insideMap(const engine::Point& point) {
    GameMap* map = GameMap::getExistingInstance();
    if (!map)
        return false;
    const engine::Size size = map->getMapSize();
    return engine::Rect(0, 0, size.width, size.height).containsPoint(point);
}

// Takes an order and starts the swing and its effect; the blow itself is dealt by attackFoEffect
// from the fields stored here. An order is dropped unless the monster is standing and the target
// can be found.
void GeneralMonster::attack(int kind, int targetPlayerId, int skillId, int value) {
    if (m_nState != SPRITE_STATE_STAND)
        return;
    Player* target = FightManager::getInstance()->getCurrentPlayer(targetPlayerId);
    if (!target)
        return;
    m_nAttackKind = kind;
    m_nAttackTargetID = targetPlayerId;
    m_nAttackSkillID = skillId;
    m_nAttackValue = value;
    m_bAttacking = true;
    // The monster turns to its target before setAttack, so that the attack is started with the new
    // direction.
    m_nDirection = computeDirection(
        static_cast<int>(Utils::getPointForDegree(target->getPosition() - getPosition())), 5);
    setAttack();
    Skill* skill = Skill::create(skillId);
    // A skill without an effect loses just the picture; the order and the attack animation are
    // already under way.
    if (!skill || skill->getEffectId0() < 1)
        return;
    skill->refreshEffect(skill->getEffectId0());
    if (among(kMapBoneSkills, skillId)) {
        engine::Node* bone = CBoneAnimatManager::getInstance()->getBoneAnimat(skill->getEffectId0(), true);
        skill->setPosition(getPosition());
        if (GameMap* map = GameMap::getExistingInstance())
            map->setNodeMagic(bone, skill, skill->getEffectId0());
    } else {
        addSkill(skill);
    }
}

// Clearing the kind and the target is enough to void the blow, as attackFoEffect checks both
// before it reads the skill or value left behind.
void GeneralMonster::cancelAttack() {
    m_bAttacking = false;
    m_nAttackKind = 0;
    m_nAttackTargetID = 0;
}

void GeneralMonster::attackFoEffect() {
    if (m_nAttackKind != kHitsPlayer || m_nAttackTargetID == 0)
        return;
    FightManager* registry = FightManager::getInstance();
    // The order keeps an id, not a pointer, and the player is looked up afresh, since they may
    // have gone between the order and the blow.
    if (Player* target = registry->getCurrentPlayer(m_nAttackTargetID))
        registry->attackEnemys(this, m_nAttackSkillID, m_nAttackValue, target);
}

// hp and totalHp are the values after the hit, so the damage shown is worked out from the old
// m_nHp. With show false the new values and the bar are set without any figure.
void GeneralMonster::hurt(bool show, int result, int hp, int totalHp, bool split, int skillId, bool flag) {
    (void)result;
    if (skillId == kHitEffectSkill)
        return;
    const int slot = Utils::getSkillForIndex(skillId);
    // A -1 in either value marks a dodge, shown or not; blood and bar then stay as they were.
    const bool dodged = hp == -1 || totalHp == -1;
    if (show) {
        showHaemalStrand();
        DataManager::getInstance()->setAttackTimeRecord(0);
        if (dodged) {
            showMessage(0, kFigureDodge, flag);
            return;
        }
        // Limits the figure to the blood that was left: with 30 remaining and an hp of -20, it
        // shows 30, not 50.
        const int newHp = std::max(hp, 0);
        const int damage = m_nHp - newHp;
        if (damage > 0) {
            // Full blood to zero in one hit gets its own figure and takes precedence over every
            // way of splitting.
            if (newHp == 0 && m_nHp == m_nTotalHp) {
                showMessage(damage, kFigureInstantKill, flag);
            } else if (split) {
                if (slot == kSplitSlot) {
                    // For damage 9 the first part is 1 to 4 and the second the remaining 5 to 8,
                    // so the two add up to the damage.
                    const int part = randomIn(1, damage / 2);
                    showMessage(part, kFigureInstantKill, flag);
                    showMessage(damage - part, kFigureCritical, flag);
                } else {
                    showMessage(damage, kFigureCritical, flag);
                }
            } else if (damage > 2 && Utils::isQunGongSkill(skillId)) {
                // The first figure takes the remainder: damage 10 shows 4 now, then 3 and 3. The
                // test for more than 2 keeps a third from being 0.
                const int third = damage / 3;
                showMessage(damage - 2 * third, kFigureDamage, flag);
                // A newer group hit replaces the thirds still pending; the
                // timer restarts so that its parts follow it at 0.2 and 0.4 s.
                unschedule(&GeneralMonster::nextEffect);
                m_nSplitDamage = third;
                m_nSplitStep = 2;
                schedule(&GeneralMonster::nextEffect, kSplitInterval);
            } else if (slot == kSplitSlot) {
                // Splits between a quarter and three quarters: damage 10 gives a first part of 2
                // to 7 and the rest in the second.
                const int part = randomIn(damage / 4, 3 * damage / 4);
                showMessage(part, kFigureDamage, flag);
                showMessage(damage - part, kFigureDamage, flag);
            } else {
                showMessage(damage, kFigureDamage, flag);
            }
        }
    }
    if (dodged)
        return;
    // Stored after the figures, because the damage above is the difference from the old m_nHp.
    m_nHp = show ? std::max(hp, 0) : hp;
    m_nTotalHp = totalHp;
    setHaemalStrand(percentOf(m_nHp, m_nTotalHp));
}

// Timer step for the pending thirds of a group hit. It shows one per tick and stops the timer in
// the same tick that uses up the last one.
void GeneralMonster::nextEffect(float dt) {
    (void)dt;
    if (m_nSplitStep > 0) {
        --m_nSplitStep;
        showMessage(m_nSplitDamage, kFigureDamage, false);
    }
    if (m_nSplitStep <= 0)
        unschedule(&GeneralMonster::nextEffect);
}

// Shows a received skill on the monster and reacts to it. The hit effect skill plays a bone
// animation and ends there; others add their effect, may stop the walk, and then knock the monster
// back or release its soul, depending on its type.
void GeneralMonster::attackedFoEffect(Skill* skill, const engine::Point& attackerPosition) {
    if (!skill)
        return;
    const int id = skill->getId();
    if (id == kNoEffectSkill)
        return;
    if (id == kHitEffectSkill) {
        // The previous effect goes first, so at most one hangs on the monster.
        dropHitEffect();
        engine::Node* bone = CBoneAnimatManager::getInstance()->getBoneAnimat(skill->getEffectId2(), true);
        auto* timeline =
            bone ? dynamic_cast<engine::LayoutAnimationManager*>(bone->getUserObject()) : nullptr;
        if (!timeline)
            return;
        const engine::Size size = getContentSize();
        const engine::Size own = bone->getContentSize();
        bone->setPosition(size.width / 2 - own.width / 2, size.height - own.height / 2 + kHitEffectLift);
        addChild(bone, 0, boneattach::kInUseTag);
        // Remembered before the sequence runs, since hitEffectEnded compares the finished node
        // with this member.
        m_pHitEffect = bone;
        timeline->setAnimationCompletedCallback(this, &GeneralMonster::hitEffectEnded);
        timeline->runSequenceNamed(std::to_string(skill->getEffectId2()));
        return;
    }
    if (among(kStopWalkSkills, id))
        if (GameMap* map = GameMap::getExistingInstance())
            map->stopWalk(kMonsterKind, m_nID);
    addSkill(skill);
    // Read before setInjured below: a dead monster is neither knocked back here nor put into the
    // injured state.
    const bool dead = m_nState == SPRITE_STATE_DEATH;
    const MonsterType& type = monsterType(m_nType);
    if (type.noKnockBack) {
        if (type.soulOnDeadHit)
            flySoulIfDead();
    } else {
        const engine::Point old = getPosition();
        // Keeps the place from before the push, which getBeatBackPoint hands out once the rebound
        // has ended.
        m_preBeatBackPoint = old;
        const float distance = Utils::getTwoPointDistance(attackerPosition, old);
        const engine::Point push = Utils::getLinePoint(attackerPosition, old, distance + kPushBeyond, false);
        const engine::Point rebound = Utils::getLinePoint(push, old, kRebound, false);
        if (insideMap(push) && !among(kNoPushSkills, id) && !dead) {
            // Stops the frames on the body alone; the push runs on the monster itself, and
            // beatBackEnd2 sets the body's action again.
            if (m_pAction)
                m_pAction->stopAllActions();
            beatBack2(kPushSeconds, push, kReboundSeconds, rebound);
        }
    }
    if (!dead)
        setInjured();
}

void GeneralMonster::hitEffectEnded(engine::Node* node) {
    // An end reported by an effect that has since been replaced must not remove the newer one.
    if (node == m_pHitEffect.get())
        dropHitEffect();
}

void GeneralMonster::addSkill(Skill* skill) {
    if (!skill)
        return;
    const engine::Size size = getContentSize();
    // Treats the monster's position as its lower left corner: at (200, 100) with size 80 by 60 the
    // effect is centred on (240, 130).
    engine::Point centre = getPosition() + engine::Point(size.width / 2, size.height / 2);
    if (skill->getId() == kRaisedEffectSkill)
        centre.y += kRaisedEffectLift;
    EffectLayer::getInstance()->addSkill(skill, centre);
}

// Pushes the dying monster away from its attacker. False means the push would leave the map and
// was not started, so no beatBackEnd follows from it; the state itself is not changed here.
bool GeneralMonster::setDeath(const engine::Point& attackerPosition) {
    const engine::Point here = getPosition();
    const float distance = Utils::getTwoPointDistance(attackerPosition, here);
    const engine::Point push =
        Utils::getLinePoint(attackerPosition, here, distance + kDeathPushDistance, false);
    if (!insideMap(push))
        return false;
    beatBack(kDeathPushSeconds, push);
    return true;
}

void GeneralMonster::beatBack2(float t1, const engine::Point& p1, float t2, const engine::Point& p2) {
    runAction(engine::Sequence::create(engine::MoveTo::create(t1, p1), engine::MoveTo::create(t2, p2),
                                       engine::CallFunc::create(this, &GeneralMonster::beatBackEnd2)));
}

void GeneralMonster::beatBackEnd2() {
    // Raised for every state, so that getBeatBackPoint has a point to give even where no action is
    // restarted below.
    m_bBeatBackEnd = true;
    switch (m_nState) {
    case SPRITE_STATE_DEATH:
    case SPRITE_STATE_ATTACK:
        setAction(false);
        break;
    case SPRITE_STATE_STAND:
    case SPRITE_STATE_WALK:
        setAction(true);
        break;
    default:
        break;
    }
    ++m_nAttackBackNum;
}

void GeneralMonster::beatBackEnd() {
    BaseSprite::beatBackEnd();
    // The soul leaves after the push has finished, and not at all if the monster is not dead.
    flySoulIfDead();
}

void GeneralMonster::flySoulIfDead() {
    if (!m_bHunPo || m_nState != SPRITE_STATE_DEATH)
        return;
    // Lowered before the soul runs, so a further hit or a second push end cannot release it again.
    // It is spent even when there is no main interface to show it.
    m_bHunPo = false;
    UIMain_0316* hud = UIMain_0316::getExistingInstance();
    if (UIMainLogic* logic = hud ? hud->getUIMainLogic() : nullptr)
        logic->runSoulAction(this);
}

// Gives the point once per finished knock-back: reading it lowers the flag, and (0, 0) stands for
// nothing new.
engine::Point GeneralMonster::getBeatBackPoint() {
    if (!m_bBeatBackEnd)
        return engine::Point(0, 0);
    m_bBeatBackEnd = false;
    return m_preBeatBackPoint;
}
