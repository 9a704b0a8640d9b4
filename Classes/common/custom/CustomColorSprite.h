#pragma once
// A plain filled rectangle over the node's content size, in one colour.
// It has no texture: the engine sprite's own initialiser never runs on it.
#include "engine/base/Colour.h"
#include "engine/graphics/Sprite.h"

class CustomColorSprite : public engine::Sprite {
public:
    // Colour components 0 to 1.
    static CustomColorSprite* createColorSprite(const engine::Size& size, const engine::Colour4F& colour);
    using engine::Sprite::init;
    bool init(const engine::Size& size, const engine::Colour4F& colour);

    const engine::Colour4F& getFillColor() const { return m_colour; }

    // Fills (0, 0) to the content size; a rectangle without area draws nothing.
    void draw() override;

private:
    engine::Colour4F m_colour;
};
