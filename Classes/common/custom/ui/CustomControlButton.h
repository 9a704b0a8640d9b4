#pragma once
// The nine-slice control button for buttons inside scrolling content: a tap
// or a drag (more than 5 points), not swallowing, and off while a scroll
// view says it lies outside the visible area.
#include "common/custom/ui/TapOrDragButton.h"
#include "engine/layout/ControlLoaders.h"
#include "engine/ui/ControlButton.h"
#include "manager/ui/UILayoutLoader.h"

namespace engine {
class Scale9Sprite;
}

class CustomControlButton : public TapOrDragButton<engine::ControlButton> {
public:
    // The engine button's default initialisation; null when it fails.
    static CustomControlButton* create();
    // An empty text label over the background; null when the initialisation fails.
    static CustomControlButton* create(engine::Scale9Sprite* backgroundSprite);
    // Null when the initialisation fails: a half-made button has no tables.
    static CustomControlButton* create(engine::Node* label, engine::Scale9Sprite* backgroundSprite);

    // Set by the scroll views: true exactly when the button's box meets their visible area.
    void setIsInsideShow(bool inside) { m_bIsInsideShow = inside; }
    bool getIsInsideShow() const { return m_bIsInsideShow; }

protected:
    bool acceptsTouches() const override { return m_bIsInsideShow; }

    bool m_bIsInsideShow = true;
};

UI_LAYOUT_LOADER(CustomControlButton, engine::ControlButtonLoader)
