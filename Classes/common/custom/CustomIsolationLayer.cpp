/*
 * Shields whatever lies behind it: init turns touch and key input on, and registration together
 * with ccTouchBegan takes every touch offered.
 */
#include "common/custom/CustomIsolationLayer.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

bool CustomIsolationLayer::init() {
    if (!engine::Layer::init())
        return false;
    setTouchEnabled(true);
    setKeypadEnabled(true);
    return true;
}

bool CustomIsolationLayer::ccTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    // True claims the touch; with the swallow flag given at registration, delegates later in
    // priority do not receive it.
    return true;
}

void CustomIsolationLayer::ccTouchMoved(engine::Touch* /*touch*/, engine::Event* /*event*/) {}
void CustomIsolationLayer::ccTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {}
void CustomIsolationLayer::ccTouchCancelled(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void CustomIsolationLayer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}
