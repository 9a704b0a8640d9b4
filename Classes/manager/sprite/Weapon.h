#pragma once
// The weapon layer a player holds, played in step with the body. For now it
// keeps what it was asked to show (model, job, state, direction, riding) on an
// empty body; the weapon and wing layers complete its frames and glow.
#include "manager/sprite/BaseSprite.h"

class Weapon : public BaseSprite {
public:
    static Weapon* createWeapon();
    bool init() override;

    using BaseSprite::initAction;
    bool initAction(int model, int job);
    using BaseSprite::setAction;
    // The body follows the mirror rule of the direction.
    bool setAction(bool loop, int state, int direction);
    // Stores riding and plays the current state again, looping.
    void setOnHorse(bool riding);
    bool getOnHorse() const { return m_bOnHorse; }
    void setIsMyPlayer(bool mine) { m_bIsMyPlayer = mine; }
    bool getIsMyPlayer() const { return m_bIsMyPlayer; }
    // No weapon frames for jumping and sitting.
    bool haveNowState(int state) const { return state != SPRITE_STATE_JUMP && state != SPRITE_STATE_SIT; }

    int getModel() const { return m_nModel; }
    int getJob() const { return m_nJob; }
    bool getLoop() const { return m_bLoop; }

private:
    bool m_bIsMyPlayer = true;
    bool m_bOnHorse = false;
    int m_nModel = 0;
    int m_nJob = 0;
    bool m_bLoop = false;
};
