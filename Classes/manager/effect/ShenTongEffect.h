#pragma once
// The display of a rise of the own player's divine power. For now it keeps
// the last value it was given and how long it has been updated; the spinning
// digits and the floating gain come with the combat effects.
#include "engine/graphics/Sprite.h"

class ShenTongEffect : public engine::Sprite {
public:
    // Auto-released; null when init fails.
    static ShenTongEffect* createShenTongEffect() { return engine::createNode<ShenTongEffect>(); }

    void update(float dt) override { m_fShownTime += dt; }
    void setShenTongZhi(int value) { m_nShenTongZhi = value; }
    int getShenTongZhi() const { return m_nShenTongZhi; }
    float getShownTime() const { return m_fShownTime; }

private:
    int m_nShenTongZhi = 0;
    float m_fShownTime = 0;
};
