#pragma once
// A player's magic-weapon companion. For now it is the sprite base the map
// places and stands, with the owner, figure and grade the combat registry
// sets it up from and its combat entry point; the companion's figure,
// following and skills come with it.
#include <string>

#include "manager/sprite/BaseSprite.h"

namespace engine {
class Array;
}

class CMagicWeapon : public BaseSprite {
public:
    // Auto-released; null when init fails.
    static CMagicWeapon* create() { return engine::createNode<CMagicWeapon>(); }

    // The companion's id, owner, name, figure, grade, position and speed.
    virtual void initMagicWeapon(int magicId, int ownerId, const std::string& name, int figureId, int grade,
                                 int x, int y, int moveSpeed);
    // The owner's player id.
    int getPlayerId() const { return m_nPlayerId; }
    // The figure id.
    int getAvId() const { return m_nAvId; }
    // Changes the figure's shape; for now the two values are only kept.
    virtual void updateShape(int value1, int value2) {
        m_nShape[0] = value1;
        m_nShape[1] = value2;
    }
    int getShape(int index) const { return index == 0 || index == 1 ? m_nShape[index] : 0; }
    // An attack on the main target, as a player's.
    virtual void attack(BaseSprite* target, engine::Array* targetIds, engine::Array* targetKinds, int skillId,
                        int skillLevel, bool flag) {
        (void)target, (void)targetIds, (void)targetKinds, (void)skillId, (void)skillLevel, (void)flag;
    }

    // ---- Walking along the map's routes ----
    using BaseSprite::setWalk;
    // Opacity 100 when half-transparent, else 255, then one step to the
    // point, facing it, in the walk state.
    virtual void setWalk(const engine::Point& point, bool halfTransparent) {
        setActionOpacity(halfTransparent ? 100 : 255);
        setDirection(getPosition(), point);
        setPosition(point);
        if (getState() != SPRITE_STATE_WALK)
            setWalk();
    }

private:
    int m_nPlayerId = 0;
    int m_nAvId = 0;
    int m_nShape[2] = {0, 0};
};
