/*
 * Maps between the host's frame pixels and design points, and turns touch reports into events.
 * Both size setters end in updateScale(), which derives the scale and viewport that the
 * visible-area getters and the two converters read, so the sizes may come in either order. The
 * four touch entry points share one handler, which keeps a Touch for each id that is down and
 * passes the batch to the director's touch dispatcher. NestedScissor narrows the shared view's
 * scissor for a scope.
 */
#include "engine/scene/GLView.h"

#include <algorithm>
#include <vector>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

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
    // A zero or negative size is ignored and the earlier resolution stays, so only reset() takes a
    // design resolution away.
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
    // Without both sizes the scale is 1 rather than 0, since getVisibleSize() and
    // convertViewToDesign() divide by it.
    if (!hasDesignResolution() || m_frameSize.width <= 0 || m_frameSize.height <= 0) {
        m_scaleX = m_scaleY = 1;
        m_viewPort = Rect(0, 0, m_frameSize.width, m_frameSize.height);
        return;
    }
    // The larger ratio covers the frame on both axes. Frame 1920x1080 with design 960x640 gives
    // max(2, 1.6875) = 2, a scaled area of 1920x1280 and a viewport at (0, -100), so 100 pixels
    // are cut at top and bottom.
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
    // Frame 1920x1080 at scale 2 shows 960x540 of a 960x640 design, so the origin is (0, 50).
    Size visible = getVisibleSize();
    return Point((m_designSize.width - visible.width) / 2, (m_designSize.height - visible.height) / 2);
}

void GLView::setScissorInPoints(float x, float y, float w, float h) {
    m_scissorRect = Rect(x, y, w, h);
}

namespace {
Rect intersection(const Rect& a, const Rect& b) {
    float x0 = std::max(a.getMinX(), b.getMinX()), y0 = std::max(a.getMinY(), b.getMinY());
    float x1 = std::min(a.getMaxX(), b.getMaxX()), y1 = std::min(a.getMaxY(), b.getMaxY());
    if (x1 < x0 || y1 < y0)
        return Rect(x0, y0, 0, 0);
    return Rect(x0, y0, x1 - x0, y1 - y0);
}
} // namespace

NestedScissor::NestedScissor(const Rect& rect) {
    GLView* view = GLView::sharedOpenGLView();
    m_outerEnabled = view->isScissorEnabled();
    m_outer = view->getScissorRect();
    const Rect frame = m_outerEnabled ? intersection(rect, m_outer) : rect;
    view->setScissorEnabled(true);
    view->setScissorInPoints(frame.origin.x, frame.origin.y, frame.size.width, frame.size.height);
}

// Nested scopes must end in the reverse order of their start, as each puts back what it found. If
// the scissor was off, only the switch is restored and the rectangle keeps its last values.
NestedScissor::~NestedScissor() {
    GLView* view = GLView::sharedOpenGLView();
    if (m_outerEnabled)
        view->setScissorInPoints(m_outer.origin.x, m_outer.origin.y, m_outer.size.width, m_outer.size.height);
    view->setScissorEnabled(m_outerEnabled);
}

Point GLView::convertViewToDesign(const Point& viewPoint) const {
    // The viewport is centred, so its offset from the top equals its offset from the bottom.
    float designHeight = getDesignResolutionSize().height;
    float x = (viewPoint.x - m_viewPort.origin.x) / m_scaleX;
    // With frame 1920x1080 and design 960x640, pixel (0, 0) has fromTop = (0 + 100) / 2 = 50 and y
    // = 640 - 50 = 590, the top of the visible area.
    float fromTop = (viewPoint.y - m_viewPort.origin.y) / m_scaleY;
    return Point(x, designHeight - fromTop);
}

Point GLView::convertDesignToView(const Point& designPoint) const {
    float designHeight = getDesignResolutionSize().height;
    float x = designPoint.x * m_scaleX + m_viewPort.origin.x;
    float y = (designHeight - designPoint.y) * m_scaleY + m_viewPort.origin.y;
    return Point(x, y);
}

void GLView::handleTouchesBegin(int count, const int ids[], const float xs[], const float ys[]) {
    handleTouches(TouchPhase::Began, count, ids, xs, ys);
}

void GLView::handleTouchesMove(int count, const int ids[], const float xs[], const float ys[]) {
    handleTouches(TouchPhase::Moved, count, ids, xs, ys);
}

void GLView::handleTouchesEnd(int count, const int ids[], const float xs[], const float ys[]) {
    handleTouches(TouchPhase::Ended, count, ids, xs, ys);
}

void GLView::handleTouchesCancel(int count, const int ids[], const float xs[], const float ys[]) {
    handleTouches(TouchPhase::Cancelled, count, ids, xs, ys);
}

Touch* GLView::getActiveTouch(int id) const {
    auto it = m_touches.find(id);
    return it == m_touches.end() ? nullptr : it->second.get();
}

void GLView::handleTouches(TouchPhase phase, int count, const int ids[], const float xs[], const float ys[]) {
    if (count <= 0 || !ids || !xs || !ys)
        return;
    // Holds the touches of this event until every handler has seen it, even the ones that end now.
    std::vector<RefPtr<Touch>> event;
    for (int i = 0; i < count; ++i) {
        auto it = m_touches.find(ids[i]);
        if (phase == TouchPhase::Began) {
            // Also catches an id listed twice in one call, since its first entry is in the map by
            // then.
            if (it != m_touches.end())
                continue;
            RefPtr<Touch> touch = RefPtr<Touch>::adopt(new Touch());
            touch->setTouchInfo(ids[i], xs[i], ys[i]);
            m_touches.emplace(ids[i], touch);
            event.push_back(touch);
            continue;
        }
        if (it == m_touches.end())
            continue;
        RefPtr<Touch> touch = it->second;
        touch->setTouchInfo(ids[i], xs[i], ys[i]);
        // Erased before the dispatch, so handlers no longer find an ending touch through
        // getActiveTouch().
        if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled)
            m_touches.erase(it);
        event.push_back(touch);
    }
    if (event.empty())
        return;

    TouchSet set;
    for (const RefPtr<Touch>& touch : event)
        set.addObject(touch.get());
    RefPtr<Event> holder = RefPtr<Event>::adopt(new Event());
    Director::getInstance()->getTouchDispatcher()->touches(&set, holder.get(), phase);
}

void GLView::reset() {
    *this = GLView();
}

} // namespace engine
