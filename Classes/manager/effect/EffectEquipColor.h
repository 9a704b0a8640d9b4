#pragma once
// The quality-colour frame of item slots. For now it keeps the quality; the
// frames it plays come with the item slots.
#include "engine/graphics/Sprite.h"

class EffectEquipColor : public engine::Sprite {
public:
    static EffectEquipColor* createEffectEquipColor();
    // 0 to 5; a value above 5 counts as 0.
    void setEquipColor(int colour) { m_nEquipColor = colour > 5 || colour < 0 ? 0 : colour; }
    int getEquipColor() const { return m_nEquipColor; }

private:
    int m_nEquipColor = 0;
};
