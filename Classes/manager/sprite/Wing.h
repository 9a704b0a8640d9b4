#pragma once
// The wing layer a player wears, played in step with the body. For now it
// keeps what it was asked to show (level, job, state, direction, riding, double
// sit) on an empty body; the weapon and wing layers complete its frames.
#include "manager/sprite/BaseSprite.h"

class Wing : public BaseSprite {
public:
    static Wing* createWing();
    bool init() override;

    using BaseSprite::initAction;
    bool initAction(int level, int job);
    using BaseSprite::setAction;
    bool setAction(bool loop, int state, int direction, bool force);
    // Only a change of riding plays the current state again, looping.
    void setOnHorse(bool riding);
    bool getOnHorse() const { return m_bOnHorse; }
    // 1 beside a partner, 2 the partner.
    void setIsDoubleSit(int value) { m_nDoubleSit = value; }
    int getIsDoubleSit() const { return m_nDoubleSit; }

    int getLevel() const { return m_nLevel; }
    int getJob() const { return m_nJob; }

private:
    bool m_bIsMyPlayer = true;
    bool m_bOnHorse = false;
    int m_nDoubleSit = 0;
    int m_nLevel = 0;
    int m_nJob = 0;
};
