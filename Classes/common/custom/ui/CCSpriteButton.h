#pragma once
// The game's image button: per control state a plain (unstretched) sprite
// with a title label above it, the relayout and press zoom of the per-state
// buttons, an in-view flag that scroll views clear for buttons outside their
// visible area (the button then refuses every touch), and the click sound
// after the touch-up-inside handlers.
#include <string>

#include "engine/graphics/Sprite.h"
#include "engine/layout/ControlLoaders.h"
#include "engine/ui/StateButton.h"
#include "manager/ui/UILayoutLoader.h"

class CCSpriteButton : public engine::StateButton<engine::Sprite> {
public:
    // An empty text label ("Helvetica" 12) over an empty sprite; null when
    // the initialisation fails. Layouts create buttons this way.
    static CCSpriteButton* create();
    // An empty text label ("Arial" 30) over the sprite. A button whose
    // initialisation fails has no tables, so these forms return null then too.
    static CCSpriteButton* create(engine::Sprite* sprite);
    static CCSpriteButton* create(engine::Node* label, engine::Sprite* sprite);
    static CCSpriteButton* create(const std::string& title, const std::string& fontName, float fontSize);

    // The node's own; the button adds nothing.
    void setScaleX(float scaleX) override;

    // Refused while out of view, then the per-state button's rule.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // The click sound follows the touch-up-inside handlers; the button stays
    // alive until it has played, even when a handler closes its window.
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // Set by the scroll views: true exactly when the button's box meets their visible area.
    void setIsInsideShow(bool inside) { m_bIsInsideShow = inside; }
    bool getIsInsideShow() const { return m_bIsInsideShow; }
    // Takes the state's background (normal fallback) off the button; it stays in the table.
    void onClearBackgroundSprite(engine::ControlState state);

protected:
    bool m_bIsInsideShow = true;
};

// The per-state button properties of the layout format on the control loader.
class CCSpriteButtonLoader : public engine::StateButtonLoader<engine::Sprite> {
public:
    static CCSpriteButtonLoader* loader() { return engine::makeNodeLoader<CCSpriteButtonLoader>(); }

protected:
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override {
        return CCSpriteButton::create();
    }
};
