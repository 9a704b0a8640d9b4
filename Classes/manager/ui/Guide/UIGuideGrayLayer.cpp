/*
 * Builds four strip buttons and lays them around a target button, leaving a hole of the button's
 * size. reset computes the four rectangles and can also move the layer under a new parent, and
 * clearParent takes it off the screen without destroying the strips.
 */
#include "manager/ui/Guide/UIGuideGrayLayer.h"

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/ui/ControlButton.h"

namespace {

// The size a button frames with: its preferred size where it has one.
engine::Size framedSize(engine::Node* button) {
    // The preferred size is asked for first; a plain node falls back to its content size.
    if (auto* control = dynamic_cast<engine::ControlButton*>(button))
        return control->getPreferredSize();
    if (auto* sprite = dynamic_cast<CCSpriteButton*>(button))
        return sprite->getPreferredSize();
    return button->getContentSize();
}

void place(engine::ControlButton* strip, float x, float y, float w, float h) {
    if (!strip)
        return;
    strip->setPosition(engine::Point(x, y));
    strip->setPreferredSize(engine::Size(w, h));
}

} // namespace

UIGuideGrayLayer* UIGuideGrayLayer::createGrayLayer() {
    auto* layer = new UIGuideGrayLayer();
    layer->initGray();
    layer->autorelease();
    return layer;
}

void UIGuideGrayLayer::initGray() {
    bottomStrip = getButton();
    topStrip = getButton();
    leftStrip = getButton();
    rightStrip = getButton();
}

engine::ControlButton* UIGuideGrayLayer::getButton() {
    // A missing strip picture is replaced by an empty nine-slice, so the strip button can still be
    // made.
    engine::Scale9Sprite* background = engine::Scale9Sprite::create(kStripImage);
    if (!background)
        background = engine::Scale9Sprite::create();
    engine::ControlButton* strip = engine::ControlButton::create(background);
    if (!strip)
        return nullptr;
    strip->ignoreAnchorPointForPosition(true);
    strip->setZoomOnTouchDown(false);
    addChild(strip);
    return strip;
}

void UIGuideGrayLayer::reset(engine::Node* button, engine::Node* parent) {
    if (button) {
        // For a button at (100, 200) of size 80 by 40, the left strip is 420 wide and ends at x
        // 100, the right one starts at x 180, the top one starts at y 240 and the bottom one is
        // 530 high and ends at y 200.
        const engine::Point at = button->getPosition();
        const engine::Size size = framedSize(button);
        place(leftStrip, kLeft, kBottom, at.x - kLeft, kFar);
        place(rightStrip, at.x + size.width, kBottom, kFar - at.x - size.width, kFar);
        place(topStrip, at.x, at.y + size.height, size.width, kFar - at.y - size.height);
        place(bottomStrip, at.x, kBottom, size.width, at.y - kBottom);
    }
    if (parent) {
        // The layer may be its parent's last holder while it moves.
        engine::RefPtr<UIGuideGrayLayer> hold(this);
        clearParent();
        parent->addChild(this, kZOrder);
    }
}

void UIGuideGrayLayer::clearParent() {
    if (getParent())
        removeFromParentAndCleanup(true);
}
