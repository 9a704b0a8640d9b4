#pragma once
// A player's magic-weapon companion. For now it is the sprite base the map
// places and stands; the companion's figure and following come with it.
#include "manager/sprite/BaseSprite.h"

class CMagicWeapon : public BaseSprite {
public:
    // Auto-released; null when init fails.
    static CMagicWeapon* create() { return engine::createNode<CMagicWeapon>(); }
};
