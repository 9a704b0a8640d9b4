#pragma once
// The animated quality frame of an item slot and the text colour of that
// quality.
#include "engine/base/Colour.h"
#include "engine/graphics/Sprite.h"

// Item qualities as the goods records number them.
enum EQUIP_COLOR {
    EQUIP_COLOR_NONE = 0,
    EQUIP_COLOR_WHITE = 1,
    EQUIP_COLOR_BLUE = 2,
    EQUIP_COLOR_GREEN = 3,
    EQUIP_COLOR_PURPLE = 4,
    EQUIP_COLOR_GOLD = 5,
};

class EffectEquipColor : public engine::Sprite {
public:
    // The overlay of an item that cannot be used.
    static constexpr int kUnavailableTag = 110;
    static constexpr int kUnavailableZOrder = 10;
    // Seconds each frame of a quality is shown.
    static constexpr float kFrameDelay = 0.12f;

    static EffectEquipColor* createEffectEquipColor();
    // Scaled down on low-definition devices.
    bool init() override;

    // Values outside 0 to 5 count as 0. Plays the quality's frames forever;
    // frames missing from the frame cache are left out, and with none left
    // nothing plays.
    void setEquipColor(int colour);
    int getEquipColor() const { return m_nEquipColor; }
    // False lays the red overlay over the frame, true takes it away.
    void setIsAvailable(bool available);
    // Quality 0 has no colour of its own and answers quality 1's.
    engine::Colour3B getFontColor() const;

private:
    int m_nEquipColor = EQUIP_COLOR_WHITE;
};
