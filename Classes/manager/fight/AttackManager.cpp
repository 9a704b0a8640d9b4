/*
 * Works out a blow locally: the damage comes off the target's HP, and what is left decides between
 * the target's death and the attacker's attack.
 */
#include "manager/fight/AttackManager.h"

#include <algorithm>

#include "manager/sprite/BaseSprite.h"

AttackManager* AttackManager::createAttackManager() {
    auto* manager = new AttackManager;
    manager->autorelease();
    return manager;
}

void AttackManager::attack(BaseSprite* attacker, BaseSprite* target) {
    if (attacker)
        attack(attacker, target, attacker->getAttack());
}

void AttackManager::attack(BaseSprite* attacker, BaseSprite* target, int damage) {
    if (!attacker || !target)
        return;
    // In 64 bits, so that no damage wraps the HP around.
    const long long left = static_cast<long long>(target->getHp()) - std::max(damage, 0);
    // HP 30 and damage 50 leave -20, stored as 0; the return skips the attacker's attack on a
    // killing blow.
    if (left <= 0) {
        target->setHp(0);
        target->setDeath();
        return;
    }
    target->setHp(static_cast<int>(left));
    attacker->setAttack();
}
