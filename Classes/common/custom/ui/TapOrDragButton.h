#pragma once
// Buttons inside scrolling content: a touch that moved too far from where it
// began is a drag, and its release is touch up outside however it ends, so
// the list scrolls under the finger while the button does not fire. The
// button does not swallow what it claims, so the scroll view behind it still
// sees the touch. Shared by the nine-slice and the sprite kinds.
#include "common/utils/Utils.h"
#include "engine/base/Geometry.h"
#include "engine/base/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Touch.h"
#include "engine/ui/Control.h"

template <class Base> class TapOrDragButton : public Base {
public:
    // Farther than this (points) from the touch start is a drag.
    static constexpr float kDragDistance = 5.0f;

    // True when the point lies farther than the drag distance from the touch start.
    bool isMove(const engine::Point& point) const {
        return Utils::getTwoPointDistance(m_touchStart, point) > kDragDistance;
    }

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override {
        if (!acceptsTouches())
            return false;
        m_bMoved = false;
        m_touchStart = touch->getLocation();
        const bool claimed = Base::ccTouchBegan(touch, event);
        if (claimed && logsClaims())
            engine::log("-------------------------------<%d", this->getTouchPriority());
        return claimed;
    }

    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override {
        if (movedFar(touch->getLocation()))
            m_bMoved = true;
        Base::ccTouchMoved(touch, event);
    }

    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override {
        if (!m_bMoved)
            return Base::ccTouchEnded(touch, event);
        this->m_state = engine::kControlStateNormal;
        this->m_isPushed = false;
        this->setHighlighted(false);
        this->sendActionsForControlEvents(engine::kControlEventTouchUpOutside);
    }

    // At the button's own priority, not swallowing.
    void registerWithTouchDispatcher() override {
        engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(
            this, this->getTouchPriority(), false);
    }

    bool isMoved() const { return m_bMoved; }

protected:
    // Whether a touch may begin at all (the in-view flags).
    virtual bool acceptsTouches() const { return true; }
    // Whether the finger at `point` makes the touch a drag.
    virtual bool movedFar(const engine::Point& point) const { return isMove(point); }
    virtual bool logsClaims() const { return true; }

    bool m_bMoved = false;
    engine::Point m_touchStart;
};
