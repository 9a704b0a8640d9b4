/*
 * Turns a body frame into a ground shadow by scaling the top corners of the sprite's quad each
 * time a frame is set. Factors changed with setShadowValue therefore show from the next
 * setDisplayFrame on.
 */
#include "manager/sprite/Shadow.h"

namespace {

constexpr uint8_t kShadowOpacity = 100;
// Zero and one minus source alpha: nothing of the frame's colour is added.
constexpr engine::BlendFunc kDarkenOnly{0, 771};

} // namespace

Shadow* Shadow::create() {
    return engine::createNode<Shadow>();
}

bool Shadow::init() {
    if (!Sprite::init())
        return false;
    setOpacity(kShadowOpacity);
    return true;
}

void Shadow::setDisplayFrame(engine::SpriteFrame* frame) {
    Sprite::setDisplayFrame(frame);
    setOpacity(kShadowOpacity);
    setBlendFunc(kDarkenOnly);
    engine::Quad quad = getQuad();
    // The bottom corners stay, which keeps the shadow at the feet. With the default factors a top
    // corner at (100, 200) moves to (108, 168). The scaling relies on the base call having rebuilt
    // the quad; otherwise it would add up from frame to frame.
    for (engine::QuadVertex* top : {&quad.tl, &quad.tr}) {
        top->position.x *= m_fHorizontal;
        top->position.y *= m_fVertical;
    }
    setQuad(quad);
}

void Shadow::setShadowValue(bool strong) {
    m_fHorizontal = strong ? 1.2f : 1.15f;
    m_fVertical = strong ? 0.75f : 0.9f;
}
