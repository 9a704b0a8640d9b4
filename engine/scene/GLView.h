#pragma once
// The one GL view: frame size from the host, design resolution, the mapping
// between frame pixels and design points, viewport and scissor state, and the
// touches the host reports.
#include <map>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Touch.h"

namespace engine {

enum class TouchPhase;

enum class ResolutionPolicy {
    // Scale = the larger of frame / design per axis: the design area fills the
    // frame and the overflow is cut.
    NoBorder,
};

class GLView {
public:
    static GLView* sharedOpenGLView();

    // Frame pixels; set by the host.
    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return m_frameSize; }

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // The frame size until a design resolution is set.
    Size getDesignResolutionSize() const;
    bool hasDesignResolution() const { return m_designSize.width > 0 && m_designSize.height > 0; }
    ResolutionPolicy getResolutionPolicy() const { return m_policy; }

    // Frame / scale, and (design - visible) / 2.
    Size getVisibleSize() const;
    Point getVisibleOrigin() const;
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }

    // Frame pixels of the scaled design area (may start below 0 where it is cut).
    const Rect& getViewPortRect() const { return m_viewPort; }

    // The scissor rectangle is given and read in design points.
    void setScissorEnabled(bool enabled) { m_scissorEnabled = enabled; }
    bool isScissorEnabled() const { return m_scissorEnabled; }
    void setScissorInPoints(float x, float y, float w, float h);
    const Rect& getScissorRect() const { return m_scissorRect; }

    // Screen dots per inch, as the host reports them.
    void setDPI(int dpi) { m_dpi = dpi; }
    int getDPI() const { return m_dpi; }

    // Frame pixels (y down) to design points (y up), and back.
    Point convertViewToDesign(const Point& viewPoint) const;
    Point convertDesignToView(const Point& designPoint) const;

    // --- touches from the host, in frame pixels (y down) ---
    // Handed to the director's touch dispatcher as one event. An id that is
    // already down does not begin again; moves, ends and cancels of ids that
    // are not down are left out. The host's id is the touch's id.
    void handleTouchesBegin(int count, const int ids[], const float xs[], const float ys[]);
    void handleTouchesMove(int count, const int ids[], const float xs[], const float ys[]);
    void handleTouchesEnd(int count, const int ids[], const float xs[], const float ys[]);
    void handleTouchesCancel(int count, const int ids[], const float xs[], const float ys[]);
    // The touch with this id while it is down, or null.
    Touch* getActiveTouch(int id) const;
    std::size_t getActiveTouchCount() const { return m_touches.size(); }

    // Back to the start state: no frame, no design resolution, no scissor, no touches down.
    void reset();

private:
    void handleTouches(TouchPhase phase, int count, const int ids[], const float xs[], const float ys[]);
    void updateScale();

    Size m_frameSize;
    Size m_designSize;
    ResolutionPolicy m_policy = ResolutionPolicy::NoBorder;
    float m_scaleX = 1, m_scaleY = 1;
    Rect m_viewPort;
    bool m_scissorEnabled = false;
    Rect m_scissorRect;
    int m_dpi = 160;
    std::map<int, RefPtr<Touch>> m_touches;
};

// Clips what is drawn while it lives to `rect` (design points), intersected
// with the scissor rectangle already in force, and puts the outer state back
// when it goes, so that clipped areas nest.
class NestedScissor {
public:
    explicit NestedScissor(const Rect& rect);
    ~NestedScissor();
    NestedScissor(const NestedScissor&) = delete;
    NestedScissor& operator=(const NestedScissor&) = delete;

private:
    bool m_outerEnabled;
    Rect m_outer;
};

} // namespace engine
