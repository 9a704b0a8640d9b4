#pragma once
// A plain exchange of blows between two sprites, without the server: the
// target loses HP and the attacker plays its attack, or a blow that takes
// the last HP sets the target's death. Fighting itself is the server's;
// nothing in the client calls this.
#include "engine/base/Ref.h"

class BaseSprite;

class AttackManager : public engine::Ref {
public:
    // Auto-released.
    static AttackManager* createAttackManager();

    // A blow of the attacker's attack value.
    void attack(BaseSprite* attacker, BaseSprite* target);
    // A blow of that damage; a negative damage counts as none. Nothing when
    // either sprite is missing.
    void attack(BaseSprite* attacker, BaseSprite* target, int damage);
};
