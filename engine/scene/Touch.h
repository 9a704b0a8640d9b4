#pragma once
// A touch as the handlers see it. The host reports points in frame pixels
// (y down); locations are handed out in design points (y up) through the GL
// view's mapping.
#include <cstddef>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Touch : public Ref {
public:
    int getID() const { return m_id; }
    // Design points, y up.
    Point getLocation() const;
    Point getPreviousLocation() const;
    Point getStartLocation() const;
    Point getDelta() const { return getLocation() - getPreviousLocation(); }
    // Frame pixels, y down.
    const Point& getLocationInView() const { return m_point; }
    const Point& getPreviousLocationInView() const { return m_previousPoint; }
    const Point& getStartLocationInView() const { return m_startPoint; }

    // The first call also sets the start point; later calls keep the previous one.
    void setTouchInfo(int id, float xInView, float yInView);

private:
    int m_id = 0;
    bool m_started = false;
    Point m_point, m_previousPoint, m_startPoint;
};

// The touches of one multi-touch event, in the order they were reported.
class TouchSet {
public:
    TouchSet() = default;
    TouchSet(std::vector<Touch*> touches) : m_touches(std::move(touches)) {} // NOLINT
    void addObject(Touch* touch) { m_touches.push_back(touch); }
    std::size_t count() const { return m_touches.size(); }
    // The first touch, or null.
    Touch* anyObject() const { return m_touches.empty() ? nullptr : m_touches.front(); }
    Touch* at(std::size_t i) const { return i < m_touches.size() ? m_touches[i] : nullptr; }
    std::vector<Touch*>::const_iterator begin() const { return m_touches.begin(); }
    std::vector<Touch*>::const_iterator end() const { return m_touches.end(); }

private:
    std::vector<Touch*> m_touches;
};

// Passed along with touches; carries nothing the handlers use.
class Event : public Ref {};

} // namespace engine
