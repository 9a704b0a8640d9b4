#pragma once
// The sprite of one monster on the map. For now it is the attribute holder
// that the monster table fills; the entity classes complete it.
#include "manager/sprite/BaseAttribute.h"

class GeneralMonster : public BaseAttribute {
public:
    // A monster with no attributes set; auto-released.
    static GeneralMonster* create() { return engine::createNode<GeneralMonster>(); }
};
