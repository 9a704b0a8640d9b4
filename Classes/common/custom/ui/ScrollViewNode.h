#pragma once
// The two answers a widget inside a scroll view needs: whether a touch lands
// on the part of it that the nearest visible scroll view shows, and whether
// the finger has since travelled far enough (7/160 inch) to be a drag.
namespace engine {
class Event;
class Node;
class Touch;
} // namespace engine

#include "engine/base/Geometry.h"

class ScrollViewNode {
public:
    // Below this many inches of travel a touch is still a tap.
    static constexpr float kDragInches = 0.04375f;
    // A host reporting no density is taken as this one.
    static constexpr int kFallbackDpi = 320;

    virtual ~ScrollViewNode() = default;

    // Inside the first visible scroll view above the node (hidden ones are
    // passed over); true without one.
    static bool isTouchScrollViewInside(engine::Touch* touch, engine::Node* node);

    // Whether the widget may claim the touch; starts the drag test.
    virtual bool ccTouchBeganEx(engine::Node* node, engine::Touch* touch, engine::Event* event);
    virtual void ccTouchMovedEx(engine::Node* node, engine::Touch* touch, engine::Event* event);
    virtual void ccTouchEndedEx(engine::Node* node, engine::Touch* touch, engine::Event* event);

    bool isMovedEx() const { return m_bMoved; }
    // 0 counts the horizontal distance, 1 the vertical, anything else the straight line.
    void setDirection(int direction) { m_nDirection = direction; }

protected:
    bool m_bMoved = false;
    engine::Point m_beginPoint;
    int m_nDirection = -1;
};
