/*
 * Stores points in frame pixels and converts them through the GL view on each query.
 */
#include "engine/scene/Touch.h"

#include "engine/scene/GLView.h"

namespace engine {

Point Touch::getLocation() const {
    return GLView::sharedOpenGLView()->convertViewToDesign(m_point);
}

Point Touch::getPreviousLocation() const {
    return GLView::sharedOpenGLView()->convertViewToDesign(m_previousPoint);
}

Point Touch::getStartLocation() const {
    return GLView::sharedOpenGLView()->convertViewToDesign(m_startPoint);
}

void Touch::setTouchInfo(int id, float xInView, float yInView) {
    m_id = id;
    // Read before m_point is overwritten. A first report at (10, 20) is its own previous point, so
    // the delta is zero; a report at (15, 20) then has (10, 20) as previous.
    m_previousPoint = m_started ? m_point : Point(xInView, yInView);
    m_point = Point(xInView, yInView);
    if (!m_started) {
        m_startPoint = m_point;
        m_started = true;
    }
}

} // namespace engine
