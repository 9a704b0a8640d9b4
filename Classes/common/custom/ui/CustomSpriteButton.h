#pragma once
// The sprite button for buttons inside scrolling content: the tap-or-drag
// rule of CustomControlButton on CCSpriteButton. A touch begins only while
// both in-view flags are true: its own, set by its own setIsInsideShow, and
// the inherited one that the scroll views set through CCSpriteButton.
#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/TapOrDragButton.h"

class CustomSpriteButton : public TapOrDragButton<CCSpriteButton> {
public:
    UI_LAYOUT_CREATOR(CustomSpriteButton)
    // Null when the initialisation fails: a half-made button has no tables.
    static CustomSpriteButton* create(engine::Sprite* sprite);
    static CustomSpriteButton* create(engine::Node* label, engine::Sprite* sprite);

    // Its own flag; hides the inherited setter, which scroll views reach through CCSpriteButton.
    void setIsInsideShow(bool inside) { m_bIsInsideShowSelf = inside; }

protected:
    bool acceptsTouches() const override { return m_bIsInsideShowSelf && m_bIsInsideShow; }

    bool m_bIsInsideShowSelf = true;
};

UI_LAYOUT_LOADER(CustomSpriteButton, CCSpriteButtonLoader)
