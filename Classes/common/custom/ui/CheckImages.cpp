/*
 * Picks one of two sprite frames by the flag and gives it to the button for three of its states.
 */
#include "common/custom/ui/CheckImages.h"

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/graphics/SpriteFrameCache.h"

namespace {
constexpr const char* kUnticked = "ui_CommonSelecticon01.png";
constexpr const char* kTicked = "ui_CommonSelecticon02.png";
} // namespace

void setCheckImages(CCSpriteButton* button, bool ticked) {
    if (!button)
        return;
    engine::SpriteFrame* frame =
        engine::SpriteFrameCache::getInstance()->spriteFrameByName(ticked ? kTicked : kUnticked);
    if (!frame)
        return;
    // All three states get the same frame, so pressing or disabling the button does not change
    // whether it looks ticked.
    for (engine::ControlState state :
         {engine::kControlStateHighlighted, engine::kControlStateDisabled, engine::kControlStateNormal})
        button->setBackgroundSpriteFrameForState(frame, state);
}
