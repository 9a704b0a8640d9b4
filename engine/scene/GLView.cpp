#include "engine/scene/GLView.h"

#include <algorithm>

namespace engine {

GLView* GLView::sharedOpenGLView() {
    static GLView view;
    return &view;
}

void GLView::setFrameSize(float width, float height) {
    m_frameSize = Size(width, height);
    updateScale();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0 || height <= 0)
        return;
    m_designSize = Size(width, height);
    m_policy = policy;
    updateScale();
}

Size GLView::getDesignResolutionSize() const {
    return hasDesignResolution() ? m_designSize : m_frameSize;
}

void GLView::updateScale() {
    if (!hasDesignResolution() || m_frameSize.width <= 0 || m_frameSize.height <= 0) {
        m_scaleX = m_scaleY = 1;
        m_viewPort = Rect(0, 0, m_frameSize.width, m_frameSize.height);
        return;
    }
    float scale = std::max(m_frameSize.width / m_designSize.width, m_frameSize.height / m_designSize.height);
    m_scaleX = m_scaleY = scale;
    float w = m_designSize.width * scale, h = m_designSize.height * scale;
    m_viewPort = Rect((m_frameSize.width - w) / 2, (m_frameSize.height - h) / 2, w, h);
}

Size GLView::getVisibleSize() const {
    if (!hasDesignResolution())
        return m_frameSize;
    return Size(m_frameSize.width / m_scaleX, m_frameSize.height / m_scaleY);
}

Point GLView::getVisibleOrigin() const {
    if (!hasDesignResolution())
        return Point();
    Size visible = getVisibleSize();
    return Point((m_designSize.width - visible.width) / 2, (m_designSize.height - visible.height) / 2);
}

void GLView::setScissorInPoints(float x, float y, float w, float h) {
    m_scissorRect = Rect(x, y, w, h);
}

Point GLView::convertViewToDesign(const Point& viewPoint) const {
    // The viewport is centred, so its offset from the top equals its offset from the bottom.
    float designHeight = getDesignResolutionSize().height;
    float x = (viewPoint.x - m_viewPort.origin.x) / m_scaleX;
    float fromTop = (viewPoint.y - m_viewPort.origin.y) / m_scaleY;
    return Point(x, designHeight - fromTop);
}

Point GLView::convertDesignToView(const Point& designPoint) const {
    float designHeight = getDesignResolutionSize().height;
    float x = designPoint.x * m_scaleX + m_viewPort.origin.x;
    float y = (designHeight - designPoint.y) * m_scaleY + m_viewPort.origin.y;
    return Point(x, y);
}

void GLView::reset() {
    *this = GLView();
}

} // namespace engine
