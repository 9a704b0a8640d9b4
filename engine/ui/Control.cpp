#include "engine/ui/Control.h"

#include <algorithm>

#include "engine/base/RefPtr.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Touch.h"

namespace engine {

Control::Control() {
    m_touchPriority = 1;
    m_touchMode = TouchMode::OneByOne;
    m_swallowsTouches = true;
}

Control* Control::create() {
    return createNode<Control>();
}

bool Control::init() {
    if (!LayerRGBA::init())
        return false;
    m_state = kControlStateNormal;
    m_enabled = true;
    m_selected = false;
    m_highlighted = false;
    setTouchEnabled(true);
    return true;
}

void Control::registerWithTouchDispatcher() {
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), true);
}

bool Control::ccTouchBegan(Touch* touch, Event* event) {
    (void)event;
    return canTakeTouch(touch);
}

bool Control::canTakeTouch(Touch* touch) const {
    return isTouchInside(touch) && isEnabled() && isVisible() && hasVisibleParents();
}

void Control::setEnabled(bool enabled) {
    m_enabled = enabled;
    m_state = enabled ? kControlStateNormal : kControlStateDisabled;
    needsLayout();
}

void Control::setSelected(bool selected) {
    m_selected = selected;
    needsLayout();
}

void Control::setHighlighted(bool highlighted) {
    m_highlighted = highlighted;
    needsLayout();
}

int Control::indexOfEvent(ControlEvent event) {
    for (int i = 0; i < kControlEventTotalNumber; ++i)
        if (event == (1u << i))
            return i;
    return -1;
}

void Control::sendActionsForControlEvents(ControlEvent events) {
    sendActionsWithSender(events, this);
}

void Control::sendActionsWithSender(ControlEvent events, Ref* sender) {
    // A handler may close the window that holds this control.
    RefPtr<Control> keep(this);
    RefPtr<Ref> keepSender(sender);
    for (int i = 0; i < kControlEventTotalNumber; ++i) {
        const ControlEvent bit = 1u << i;
        if (!(events & bit))
            continue;
        const std::vector<ControlHandler> handlers = m_dispatchTable[i];
        for (const ControlHandler& handler : handlers) {
            const std::vector<ControlHandler>& now = m_dispatchTable[i];
            if (std::find(now.begin(), now.end(), handler) == now.end())
                continue;
            (handler.target->*handler.action)(sender, bit);
        }
    }
}

void Control::addTargetWithActionForControlEvents(Ref* target, SelControlHandler action,
                                                  ControlEvent events) {
    if (!target || !action)
        return;
    const ControlHandler handler{target, action};
    for (int i = 0; i < kControlEventTotalNumber; ++i) {
        if (!(events & (1u << i)))
            continue;
        std::vector<ControlHandler>& list = m_dispatchTable[i];
        if (std::find(list.begin(), list.end(), handler) == list.end())
            list.push_back(handler);
    }
}

void Control::removeTargetWithActionForControlEvents(Ref* target, SelControlHandler action,
                                                     ControlEvent events) {
    const ControlHandler handler{target, action};
    for (int i = 0; i < kControlEventTotalNumber; ++i) {
        if (!(events & (1u << i)))
            continue;
        std::vector<ControlHandler>& list = m_dispatchTable[i];
        list.erase(std::remove(list.begin(), list.end(), handler), list.end());
    }
}

std::vector<ControlHandler> Control::getHandlersForControlEvent(ControlEvent event) const {
    const int index = indexOfEvent(event);
    return index < 0 ? std::vector<ControlHandler>() : m_dispatchTable[index];
}

Point Control::getTouchLocation(Touch* touch) const {
    return convertToNodeSpace(touch->getLocation());
}

bool Control::isTouchInside(Touch* touch) const {
    if (!touch)
        return false;
    Point location = touch->getLocation();
    if (m_parent)
        location = m_parent->convertToNodeSpace(location);
    return boundingBox().containsPoint(location);
}

} // namespace engine
