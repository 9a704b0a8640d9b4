#pragma once
// The body sprite of an entity: shows its current animation frame, and keeps
// its shadow showing, mirroring, sizing and hiding with it.
#include "engine/graphics/Sprite.h"

class Shadow;

class ActionModel : public engine::Sprite {
public:
    static ActionModel* create();
    // Adds the shadow at z -10 at the centre of the 512 x 512 frame canvas.
    bool init() override;

    void setContentSize(const engine::Size& size) override;
    void setVisible(bool visible) override;
    // The shadow follows while it is shown.
    void setDisplayFrame(engine::SpriteFrame* frame) override;
    void setFlipX(bool flip) override;

    Shadow* getShadow() const { return m_pShadow; }
    void setShadowValue(bool strong);
    void showShadow(bool on);

private:
    // A child of the body.
    Shadow* m_pShadow = nullptr;
};
