#pragma once
// The sprite of one monster on the map. For now it is the sprite base that the
// monster table fills, with the pool flag the map sets when the monster
// leaves; the entity classes complete it.
#include "manager/sprite/BaseSprite.h"

class GeneralMonster : public BaseSprite {
public:
    // A monster with no attributes set; auto-released.
    static GeneralMonster* create() { return engine::createNode<GeneralMonster>(); }

    // Free: back in the monster pool, ready to be reused.
    virtual void setIsFree(bool free) { m_bIsFree = free; }
    virtual bool getIsFree() const { return m_bIsFree; }
    // Whether the map has added the node once (later adds re-order it).
    bool getIsAdded() const { return m_bIsAdded; }
    void setIsAdded(bool added) { m_bIsAdded = added; }
    // Refreshes the quest mark; nothing yet.
    virtual void updateTaskStatus() {}

private:
    bool m_bIsFree = false;
    bool m_bIsAdded = false;
};
