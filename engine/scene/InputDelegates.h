#pragma once
// The handler interfaces that the touch and key dispatchers call. Layers
// implement all three; any other object may implement one.
#include "engine/scene/Touch.h"

namespace engine {

// One touch at a time: began answers whether the handler claims the touch;
// moved, ended and cancelled reach only the handler that claimed it.
class TargetedTouchDelegate {
public:
    virtual ~TargetedTouchDelegate() = default;
    virtual bool ccTouchBegan(Touch* touch, Event* event) {
        (void)touch, (void)event;
        return false;
    }
    virtual void ccTouchMoved(Touch* touch, Event* event) { (void)touch, (void)event; }
    virtual void ccTouchEnded(Touch* touch, Event* event) { (void)touch, (void)event; }
    virtual void ccTouchCancelled(Touch* touch, Event* event) { (void)touch, (void)event; }
};

// All touches at once, as sets.
class StandardTouchDelegate {
public:
    virtual ~StandardTouchDelegate() = default;
    virtual void ccTouchesBegan(TouchSet* touches, Event* event) { (void)touches, (void)event; }
    virtual void ccTouchesMoved(TouchSet* touches, Event* event) { (void)touches, (void)event; }
    virtual void ccTouchesEnded(TouchSet* touches, Event* event) { (void)touches, (void)event; }
    virtual void ccTouchesCancelled(TouchSet* touches, Event* event) { (void)touches, (void)event; }
};

// The device keys, in this order: back, menu, volume up, volume down.
class KeypadDelegate {
public:
    virtual ~KeypadDelegate() = default;
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
    virtual void keyVolumeUpClicked() {}
    virtual void keyVolumeDownClicked() {}
};

} // namespace engine
