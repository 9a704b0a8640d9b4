/*
 * Extends a sprite with a shadow child and overrides the sprite's setters so that each change
 * reaches the body first and then the shadow.
 */
#include "manager/sprite/ActionModel.h"

#include "manager/sprite/Shadow.h"

namespace {

constexpr int kShadowZ = -10;
constexpr uint8_t kShadowOpacity = 100;
// Entity frames are drawn on a 512 x 512 canvas centred on the figure.
const engine::Point kCanvasCentre(256, 256);

} // namespace

ActionModel* ActionModel::create() {
    return engine::createNode<ActionModel>();
}

bool ActionModel::init() {
    if (!Sprite::init())
        return false;
    // A body without its shadow counts as a failed init.
    m_pShadow = Shadow::create();
    if (!m_pShadow)
        return false;
    m_pShadow->setOpacity(kShadowOpacity);
    addChild(m_pShadow, kShadowZ);
    m_pShadow->setPosition(kCanvasCentre);
    return true;
}

void ActionModel::setContentSize(const engine::Size& size) {
    Sprite::setContentSize(size);
    // The shadow is null until init has created it; a size set earlier reaches the body alone.
    if (m_pShadow)
        m_pShadow->setContentSize(size);
}

void ActionModel::setVisible(bool visible) {
    Sprite::setVisible(visible);
    if (m_pShadow)
        m_pShadow->setVisible(visible);
}

void ActionModel::setDisplayFrame(engine::SpriteFrame* frame) {
    Sprite::setDisplayFrame(frame);
    // A hidden shadow keeps its old frame and catches up at the next frame change after it is
    // shown.
    if (m_pShadow && m_pShadow->isVisible())
        m_pShadow->setDisplayFrame(frame);
}

void ActionModel::setFlipX(bool flip) {
    Sprite::setFlipX(flip);
    if (m_pShadow)
        m_pShadow->setFlipX(flip);
}

void ActionModel::setShadowValue(bool strong) {
    if (m_pShadow)
        m_pShadow->setShadowValue(strong);
}

// Affects the shadow alone, and a later setVisible(true) on the body shows it again.
void ActionModel::showShadow(bool on) {
    if (m_pShadow)
        m_pShadow->setVisible(on);
}
