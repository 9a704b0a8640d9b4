/*
 * Builds a layer of twice the frame size and registers it with the touch dispatcher on entering
 * the scene and removes it on leaving. Between the two, ccTouchBegan decides which touches it
 * claims, and setTouchEnabled can switch the registration while the layer runs.
 */
#include "common/custom/ui/CustomMaskLayer.h"

#include "data/RecordCreate.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Touch.h"

CustomMaskLayer* CustomMaskLayer::create(const engine::Colour4B& colour) {
    return createRecordWith<CustomMaskLayer>(
        [&colour](CustomMaskLayer* layer) { return layer->initWithColor(colour); });
}

bool CustomMaskLayer::initWithColor(const engine::Colour4B& colour) {
    if (!engine::ColourLayer::initWithColor(colour))
        return false;
    const engine::Size& frame = engine::GLView::sharedOpenGLView()->getFrameSize();
    initWithColor(colour, 2 * frame.width, 2 * frame.height);
    m_bTouch = true;
    return true;
}

bool CustomMaskLayer::initWithColor(const engine::Colour4B& colour, float width, float height) {
    return engine::ColourLayer::initWithColor(colour, width, height);
}

void CustomMaskLayer::addTouchHandler() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(),
                                                                               true);
}

void CustomMaskLayer::removeTouchHandler() {
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
}

void CustomMaskLayer::onEnter() {
    engine::ColourLayer::onEnter();
    addTouchHandler();
}

void CustomMaskLayer::onExit() {
    engine::ColourLayer::onExit();
    removeTouchHandler();
}

bool CustomMaskLayer::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!isVisible())
        return false;
    // The box is in the parent's space, so the local point is moved back there by adding the
    // position: with the layer's lower left corner at (10, 20) and no scale, a local (5, 10)
    // becomes (15, 30).
    const engine::Point point = convertToNodeSpace(touch->getLocation()) + getPosition();
    return boundingBox().containsPoint(point);
}

void CustomMaskLayer::setTouchEnabled(bool enabled) {
    // Setting the same state again returns early, so a running layer is not registered twice by
    // it.
    if (enabled == m_bTouch)
        return;
    m_bTouch = enabled;
    if (!isRunning())
        return;
    if (enabled)
        addTouchHandler();
    else
        removeTouchHandler();
}
