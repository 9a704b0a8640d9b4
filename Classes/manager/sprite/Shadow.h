#pragma once
// The shadow under an entity: the body's frame drawn so that it only darkens
// what lies beneath, slanted and flattened by moving its two top corners.
#include "engine/graphics/Sprite.h"

class Shadow : public engine::Sprite {
public:
    static Shadow* create();
    // A sprite with opacity 100.
    bool init() override;

    // Shows the frame darkening only, then slants and flattens it.
    void setDisplayFrame(engine::SpriteFrame* frame) override;
    // The long shadow (1.2, 0.75) or the short one (1.15, 0.9).
    void setShadowValue(bool strong);

    float getHorizontalFactor() const { return m_fHorizontal; }
    float getVerticalFactor() const { return m_fVertical; }

private:
    float m_fHorizontal = 1.08f;
    float m_fVertical = 0.84f;
};
