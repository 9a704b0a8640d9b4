#pragma once
// The base of every control: a colour-and-opacity layer with a control state,
// the enabled, selected and highlighted flags, and one list of handlers per
// control event.
//
// A control takes touches one at a time, as a targeted handler that swallows
// what it claims, at its touch priority (1 unless set), while it runs with
// touch on (init turns touch on). It claims a touch that starts inside it
// while it is enabled and it and all its ancestors are visible, whether or
// not anything listens.
#include <type_traits>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

namespace engine {

class Touch;

using ControlState = unsigned int;
constexpr ControlState kControlStateNormal = 1;
constexpr ControlState kControlStateHighlighted = 2;
constexpr ControlState kControlStateDisabled = 4;
constexpr ControlState kControlStateSelected = 8;

// Event bits; a set of events is their bitwise or.
using ControlEvent = unsigned int;
constexpr ControlEvent kControlEventTouchDown = 1 << 0;
constexpr ControlEvent kControlEventTouchDragInside = 1 << 1;
constexpr ControlEvent kControlEventTouchDragOutside = 1 << 2;
constexpr ControlEvent kControlEventTouchDragEnter = 1 << 3;
constexpr ControlEvent kControlEventTouchDragExit = 1 << 4;
constexpr ControlEvent kControlEventTouchUpInside = 1 << 5;
constexpr ControlEvent kControlEventTouchUpOutside = 1 << 6;
constexpr ControlEvent kControlEventTouchCancel = 1 << 7;
constexpr ControlEvent kControlEventValueChanged = 1 << 8;
constexpr int kControlEventTotalNumber = 9;

// A member function of a Ref-derived class taking the sender and the one event sent.
using SelControlHandler = void (Ref::*)(Ref* sender, ControlEvent event);

template <class T> SelControlHandler controlSelector(void (T::*fn)(Ref*, ControlEvent)) {
    static_assert(std::is_base_of<Ref, T>::value, "control handler targets are Refs");
    return static_cast<SelControlHandler>(fn);
}

// One registered handler. The control does not keep the target alive.
struct ControlHandler {
    Ref* target = nullptr;
    SelControlHandler action = nullptr;
    bool operator==(const ControlHandler& o) const { return target == o.target && action == o.action; }
};

class Control : public LayerRGBA {
public:
    Control();
    static Control* create();
    // State normal, enabled, not selected or highlighted, touch on.
    bool init() override;

    // Targeted at the touch priority, swallowing.
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(Touch* touch, Event* event) override;

    // Enabling sets the state normal, disabling sets it disabled; each setter asks for a relayout.
    virtual void setEnabled(bool enabled);
    virtual bool isEnabled() const { return m_enabled; }
    virtual void setSelected(bool selected);
    virtual bool isSelected() const { return m_selected; }
    virtual void setHighlighted(bool highlighted);
    virtual bool isHighlighted() const { return m_highlighted; }
    ControlState getState() const { return m_state; }

    // Brings the look in line with the state; the base has no look.
    virtual void needsLayout() {}

    // For each set bit in ascending order, every handler of that bit in the
    // order added, with this control and that one bit. A handler removed by
    // an earlier one in the same send is not called.
    virtual void sendActionsForControlEvents(ControlEvent events);
    // Adds (target, action) to the list of every set bit; a pair already listed there stays once.
    virtual void addTargetWithActionForControlEvents(Ref* target, SelControlHandler action,
                                                     ControlEvent events);
    virtual void removeTargetWithActionForControlEvents(Ref* target, SelControlHandler action,
                                                        ControlEvent events);
    // The handlers of one event bit, in the order they are called.
    std::vector<ControlHandler> getHandlersForControlEvent(ControlEvent event) const;

    // The touch in this control's own space.
    virtual Point getTouchLocation(Touch* touch) const;
    // The touch against the bounding box, in the parent's space (world space without a parent).
    virtual bool isTouchInside(Touch* touch) const;

protected:
    // Whether a touch beginning now may be claimed: inside, enabled and visible all the way up.
    bool canTakeTouch(Touch* touch) const;
    // sendActionsForControlEvents with another sender handed to the handlers
    // (a control that reports for one of its parts).
    void sendActionsWithSender(ControlEvent events, Ref* sender);
    static int indexOfEvent(ControlEvent event);

    ControlState m_state = kControlStateNormal;
    bool m_enabled = true;
    bool m_selected = false;
    bool m_highlighted = false;
    std::vector<ControlHandler> m_dispatchTable[kControlEventTotalNumber];
};

} // namespace engine
