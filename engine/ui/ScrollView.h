#pragma once
// A layer that shows part of a larger container and lets the finger move it.
//
// The container's position is the content offset: (0, 0) shows the
// container's lower-left corner at the view's lower-left corner, and the
// offsets run down to minContainerOffset() (view size minus the scaled
// content size), which shows the far ends. While dragging, the content may go
// past its ends as far as the inset bounds (a fifth of the view beyond each
// end); on release it glides, slowing by 5 % a frame, and then settles back
// into the offsets with a short animated move.
//
// The view takes its touches as a targeted handler that does not swallow, so
// that buttons inside the content still see the touch. Subclasses (paged and
// table views) replace the touch handlers and the movement steps and read the
// drag state directly, which is why all of it is protected.
#include "engine/base/Array.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"

namespace engine {

class ScrollView;

// The values scripts see under the names ScrollViewDirection*.
enum class ScrollViewDirection : int { None = -1, Horizontal = 0, Vertical = 1, Both = 2 };

// Told after every change of the content offset and of the zoom scale. Any
// object may listen; the view does not keep it alive.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) { (void)view; }
    virtual void scrollViewDidZoom(ScrollView* view) { (void)view; }
};

class ScrollView : public Layer {
public:
    // The tags of the view's own animations: the animated offset move runs on
    // the container, the animated zoom on the view.
    static constexpr int kAnimatedScrollTag = 0x5C011001;
    static constexpr int kAnimatedZoomTag = 0x5C011002;
    // Seconds of an animated setContentOffset.
    static constexpr float kAnimatedScrollDuration = 0.15f;

    ScrollView();
    ~ScrollView() override;

    // 200 x 200 with an empty layer as the container.
    static ScrollView* create();
    // A null container makes the view use an empty layer.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);

    bool init() override;
    virtual bool initWithViewSize(const Size& viewSize, Node* container = nullptr);

    // --- content offset ---
    // Unanimated: clamped into the container offsets only while bounce is off;
    // the delegate hears of it. Animated: over kAnimatedScrollDuration.
    virtual void setContentOffset(const Point& offset, bool animated = false);
    // A move of the container over the duration; the delegate hears of every
    // frame of it and of its end. A move still running is replaced.
    virtual void setContentOffsetInDuration(const Point& offset, float duration);
    Point getContentOffset() const;
    // Back inside the container offsets (nothing when already there).
    virtual void relocateContainer(bool animated);
    // The offset that shows the far (right, top) ends, and (0, 0).
    Point minContainerOffset() const;
    Point maxContainerOffset() const;

    // --- zoom (the container's scale) ---
    // The limits bound the two-finger zoom; a scale set from code is taken as
    // it is. The view keeps the point at its centre in place.
    void setZoomScale(float scale);
    void setZoomScale(float scale, bool animated);
    float getZoomScale() const;
    void setZoomScaleInDuration(float scale, float duration);
    void setMinScale(float scale) { m_minScale = scale; }
    float getMinScale() const { return m_minScale; }
    void setMaxScale(float scale) { m_maxScale = scale; }
    float getMaxScale() const { return m_maxScale; }

    // --- geometry ---
    // The view size is the view's own content size.
    void setViewSize(const Size& size);
    const Size& getViewSize() const { return m_viewSize; }
    // The container's content size; setting it recomputes the inset bounds.
    void setContentSize(const Size& size) override;
    const Size& getContentSize() const;
    // After the content size, view size or zoom changed.
    void updateInset();
    // True when the node's box (in the container's space) meets the visible part.
    bool isNodeVisible(Node* node) const;

    // --- container ---
    Node* getContainer() const { return m_container; }
    // Replaces every child of the view with the container, placed by its
    // lower-left corner (anchor (0, 0), counted for the position). Null is ignored.
    virtual void setContainer(Node* container);
    // Children added to the view go into the container.
    using Layer::addChild;
    void addChild(Node* child, int zOrder, int tag) override;

    // --- switches ---
    ScrollViewDirection getDirection() const { return m_direction; }
    virtual void setDirection(ScrollViewDirection direction) { m_direction = direction; }
    bool isBounceable() const { return m_bounceable; }
    void setBounceable(bool bounceable) { m_bounceable = bounceable; }
    bool isClippingToBounds() const { return m_clippingToBounds; }
    void setClippingToBounds(bool clipping) { m_clippingToBounds = clipping; }
    bool isDragging() const { return m_dragging; }
    bool isTouchMoved() const { return m_touchMoved; }
    ScrollViewDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(ScrollViewDelegate* delegate) { m_delegate = delegate; }

    // --- touches ---
    // Targeted at the touch priority, without swallowing.
    void registerWithTouchDispatcher() override;
    // One finger drags, two zoom. Public so that an owner can hand touches on.
    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;

    // A view taken off the stage forgets the touches it held: their ends
    // never reach it, and it would refuse every later touch.
    void onExit() override;
    // Clips the subtree to the view's rectangle while the clip flag is on.
    void visit() override;

protected:
    // One frame of the release glide; scheduled every frame after a drag.
    virtual void deaccelerateScrolling(float dt);
    // Every frame of an animated offset move.
    virtual void performedAnimatedScroll(float dt);
    // The end of an animated offset move (called with the container).
    virtual void stoppedAnimatedScroll(Node* node);
    // The view's rectangle in world space (axis-aligned).
    Rect getViewRect() const;
    // Scales the container about a world point, keeping that point in place.
    void zoomAbout(float scale, const Point& worldCentre);
    void notifyScroll();

    ScrollViewDirection m_direction = ScrollViewDirection::Both;
    // One finger is down in the view (set on began, cleared when the last touch leaves).
    bool m_dragging = false;
    // The finger has moved since it went down.
    bool m_touchMoved = false;
    // The scrolled content; a child of the view (its reference holds it).
    Node* m_container = nullptr;
    bool m_bounceable = true;
    bool m_clippingToBounds = true;
    // The last movement step; the glide's speed after the release.
    Point m_scrollDistance;
    // The last finger position in the view's space (the midpoint while zooming).
    Point m_touchPoint;
    // The finger distance in the container's space when a two-finger zoom began.
    float m_touchLength = 0;
    // The touches the view holds, at most two being used.
    RefPtr<Array> m_touches;
    Size m_viewSize;
    // How far the content may be dragged past its ends.
    Point m_minInset, m_maxInset;
    ScrollViewDelegate* m_delegate = nullptr;
    float m_minScale = 1, m_maxScale = 1;
};

} // namespace engine
