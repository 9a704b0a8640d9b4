/*
 * Turns finger input and calls from code into changes of one container node's position and scale.
 * The touch handlers collect fingers in m_touches: one finger shifts the container through
 * setContentOffset, two scale it through zoomAbout, and lifting a finger that has moved schedules
 * deaccelerateScrolling, which hands over to relocateContainer once it slows down or meets a
 * bound. Animated moves run as actions on the container while a scheduled method keeps the
 * delegate informed. The bounds follow from view size, content size and scale, so code that
 * changes one of these must call updateInset before the next drag or glide step.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Create.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Touch.h"
#include "engine/scene/actions/ActionSupport.h"
#include "engine/scene/actions/CompositeActions.h"
#include "engine/scene/actions/InstantActions.h"
#include "engine/scene/actions/MoveActions.h"

namespace engine {

namespace {

// The glide keeps this share of its speed from frame to frame and ends below the threshold.
constexpr float kDecelerationRate = 0.95f;
// Compared with the step per frame on each axis. While the bounds cut nothing off, a step of 20
// shrinks to 19, then 18.05, and is down to 1 or less after 59 frames.
constexpr float kDecelerationStop = 1.0f;
// How far past its ends the content may be dragged, as a share of the view.
constexpr float kInsetShare = 0.2f;

// Per axis: first the smaller of the value and the upper bound, then the larger of that and the lower.
Point clampInto(const Point& p, const Point& lower, const Point& upper) {
    // The order matters when the content is smaller than the view, because lower then exceeds
    // upper and lower wins. A view of 200 with content of 100 gives lower 100 and upper 0, so
    // whatever value comes in, the result is 100.
    return {std::max(std::min(p.x, upper.x), lower.x), std::max(std::min(p.y, upper.y), lower.y)};
}

// Tweens the zoom scale of the view it runs on.
class ZoomTo : public ActionInterval {
public:
    static ZoomTo* create(float duration, float scale) { return createAction<ZoomTo>(duration, scale); }
    bool init(float duration, float scale) {
        initWithDuration(duration);
        m_to = scale;
        return true;
    }
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        // The start scale is read when the action begins, not when it is created, so a tween
        // queued behind other actions starts from the scale in force by then.
        auto* view = dynamic_cast<ScrollView*>(target);
        m_from = view ? view->getZoomScale() : m_to;
    }
    // Going through setZoomScale keeps the view's centre in place and tells the delegate of the
    // steps. From t = 1 on, m_to itself is used, so rounding in the sum cannot leave the final
    // scale slightly off.
    void update(float t) override {
        if (auto* view = dynamic_cast<ScrollView*>(m_target))
            view->setZoomScale(t >= 1.0f ? m_to : m_from + (m_to - m_from) * t);
    }
    ZoomTo* clone() const override { return create(m_duration, m_to); }
    ZoomTo* reverse() const override { return create(m_duration, m_from); }

private:
    float m_from = 1, m_to = 1;
};

} // namespace

// The touch handlers and onExit use m_touches without a null check, so it has to exist from
// construction on, before any init method has run.
ScrollView::ScrollView() : m_touches(Array::create()) {
    // The dispatcher registration below is targeted and lets touches through;
    // the layer's own state says so too.
    m_touchMode = TouchMode::OneByOne;
    m_swallowsTouches = false;
}

ScrollView::~ScrollView() = default;

ScrollView* ScrollView::create() {
    return createNode<ScrollView>();
}

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    return createRefWith<ScrollView>(
        [&](ScrollView* view) { return view->initWithViewSize(viewSize, container); });
}

bool ScrollView::init() {
    return initWithViewSize(Size(200, 200), nullptr);
}

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Layer::init())
        return false;
    if (!container) {
        container = Layer::create();
        if (!container)
            return false;
    }
    m_container = container;
    m_container->ignoreAnchorPointForPosition(false);
    m_container->setAnchorPoint(Point(0, 0));
    m_container->setPosition(Point(0, 0));
    Layer::addChild(m_container, m_container->getZOrder(), m_container->getTag());
    m_touches->removeAllObjects();
    m_delegate = nullptr;
    m_bounceable = true;
    m_clippingToBounds = true;
    m_touchLength = 0;
    m_minScale = m_maxScale = 1;
    // Needs m_container to be set already: updateInset, called from here, returns without
    // computing the bounds when there is no container.
    setViewSize(viewSize);
    setTouchEnabled(true);
    return true;
}

// --- content offset ---

void ScrollView::setContentOffset(const Point& offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kAnimatedScrollDuration);
        return;
    }
    if (!m_container)
        return;
    Point target = offset;
    if (!m_bounceable)
        target = clampInto(target, minContainerOffset(), maxContainerOffset());
    // The position changes before the notice goes out, so a delegate that asks for
    // getContentOffset in its callback reads the new value.
    m_container->setPosition(target);
    notifyScroll();
}

void ScrollView::setContentOffsetInDuration(const Point& offset, float duration) {
    if (!m_container)
        return;
    // Moves add up in this engine, so a second move started before the first
    // ended would overshoot: the newer one takes over.
    m_container->stopActionByTag(kAnimatedScrollTag);
    // Stopping the old sequence also dropped its closing call, which would otherwise unschedule
    // the per-frame notices that this move needs. The closing call comes second in the sequence,
    // so it runs once the container has reached the offset.
    Action* move = Sequence::create(MoveTo::create(duration, offset),
                                    CallFuncN::create(this, &ScrollView::stoppedAnimatedScroll));
    move->setTag(kAnimatedScrollTag);
    m_container->runAction(move);
    schedule(&ScrollView::performedAnimatedScroll);
}

Point ScrollView::getContentOffset() const {
    return m_container ? m_container->getPosition() : Point();
}

void ScrollView::relocateContainer(bool animated) {
    if (!m_container)
        return;
    // With a view of 200 and content of 500 at scale 1, min is -300 and max is 0, so an offset of
    // -340 goes back to -300 and one of 25 to 0. With content of 100, min is 100 and max is 0: the
    // upper bound is applied last for x, giving 0, and the lower one last for y, giving 100.
    const Point min = minContainerOffset(), max = maxContainerOffset();
    const Point old = m_container->getPosition();
    float x = old.x, y = old.y;
    // Content narrower than the view rests at its left end, lower than the view at its top end.
    if (m_direction == ScrollViewDirection::Both || m_direction == ScrollViewDirection::Horizontal)
        x = std::min(std::max(x, min.x), max.x);
    if (m_direction == ScrollViewDirection::Both || m_direction == ScrollViewDirection::Vertical)
        y = std::max(std::min(y, max.y), min.y);
    // An offset already in range starts no move and sends no notice. An axis the direction leaves
    // out keeps its old value.
    if (x != old.x || y != old.y)
        setContentOffset(Point(x, y), animated);
}

Point ScrollView::minContainerOffset() const {
    if (!m_container)
        return Point();
    const Size& content = m_container->getContentSize();
    // A view of 200 and content of 300 at scale 2 give 200 - 600 = -400. The result is positive
    // when the scaled content is smaller than the view.
    return Point(m_viewSize.width - content.width * m_container->getScaleX(),
                 m_viewSize.height - content.height * m_container->getScaleY());
}

Point ScrollView::maxContainerOffset() const {
    return Point(0, 0);
}

void ScrollView::deaccelerateScrolling(float dt) {
    (void)dt;
    // A finger put down during the glide takes the container over, so the glide ends here without
    // settling.
    if (m_dragging || !m_container) {
        unschedule(&ScrollView::deaccelerateScrolling);
        return;
    }
    m_container->setPosition(m_container->getPosition() + m_scrollDistance);
    // With bounce on, the glide may run into the inset zone past the ends, and relocateContainer
    // brings it back afterwards. With bounce off, it stops at the ends themselves.
    const Point lower = m_bounceable ? m_minInset : minContainerOffset();
    const Point upper = m_bounceable ? m_maxInset : maxContainerOffset();
    const Point moved = m_container->getPosition();
    const Point bounded = clampInto(moved, lower, upper);
    m_scrollDistance = (m_scrollDistance - (bounded - moved)) * kDecelerationRate;
    setContentOffset(bounded);
    const bool slow = std::fabs(m_scrollDistance.x) <= kDecelerationStop &&
                      std::fabs(m_scrollDistance.y) <= kDecelerationStop;
    // The float comparison is exact because clampInto returns the bound itself when it cuts a
    // value off. Meeting a bound on one axis ends the glide on both.
    const bool atBound =
        bounded.x == lower.x || bounded.x == upper.x || bounded.y == lower.y || bounded.y == upper.y;
    if (slow || atBound) {
        // The glide is unscheduled before the settling move starts, since both change the
        // container's position and their steps would mix.
        unschedule(&ScrollView::deaccelerateScrolling);
        relocateContainer(true);
    }
}

void ScrollView::performedAnimatedScroll(float dt) {
    (void)dt;
    // A drag reports its own steps through setContentOffset, so the per-frame notice is not needed
    // once one has begun.
    if (m_dragging) {
        unschedule(&ScrollView::performedAnimatedScroll);
        return;
    }
    notifyScroll();
}

void ScrollView::stoppedAnimatedScroll(Node* node) {
    (void)node;
    unschedule(&ScrollView::performedAnimatedScroll);
    // The last frame of the move is the one that matters to a listener (a
    // table fills the cells it uncovered), so it hears of it once more.
    notifyScroll();
}

void ScrollView::notifyScroll() {
    if (m_delegate)
        m_delegate->scrollViewDidScroll(this);
}

// --- zoom ---

void ScrollView::setZoomScale(float scale) {
    if (!m_container)
        return;
    // The view's centre is passed in world space because zoomAbout converts it into both the
    // container's space and the view's.
    zoomAbout(scale, convertToWorldSpace(Point(m_viewSize.width * 0.5f, m_viewSize.height * 0.5f)));
}

void ScrollView::setZoomScale(float scale, bool animated) {
    if (animated)
        setZoomScaleInDuration(scale, kAnimatedScrollDuration);
    else
        setZoomScale(scale);
}

float ScrollView::getZoomScale() const {
    return m_container ? m_container->getScale() : 1.0f;
}

void ScrollView::setZoomScaleInDuration(float scale, float duration) {
    if (!m_container)
        return;
    // A running tween is stopped before the early returns below, so it cannot go on to overwrite a
    // scale that is set at once or already reached.
    stopActionByTag(kAnimatedZoomTag);
    if (duration <= 0) {
        setZoomScale(scale);
        return;
    }
    if (getZoomScale() == scale)
        return;
    Action* zoom = ZoomTo::create(duration, scale);
    zoom->setTag(kAnimatedZoomTag);
    runAction(zoom);
}

void ScrollView::zoomAbout(float scale, const Point& worldCentre) {
    if (!m_container || m_container->getScale() == scale)
        return;
    // Has to be read before the scale changes. With the container at 0, scale 1 and the centre at
    // 100, the content point is 100; at scale 2 it shows at 200, so the shift is -100 and the
    // point is back at 100.
    const Point inContainer = m_container->convertToNodeSpace(worldCentre);
    m_container->setScale(scale);
    // The inset bounds depend on the scaled content size, and the next drag step clamps against
    // them.
    updateInset();
    // Shift the container so that the centre shows the same content point as before.
    const Point shift =
        convertToNodeSpace(worldCentre) - convertToNodeSpace(m_container->convertToWorldSpace(inContainer));
    // The delegate hears of the zoom while the container still has its old position; the scroll
    // notice follows from setContentOffset with the shifted one.
    if (m_delegate)
        m_delegate->scrollViewDidZoom(this);
    setContentOffset(m_container->getPosition() + shift);
}

// --- geometry ---

void ScrollView::setViewSize(const Size& size) {
    m_viewSize = size;
    // The base class is called by name because this class's own setContentSize would resize the
    // container instead of the view.
    Layer::setContentSize(size);
    updateInset();
}

void ScrollView::setContentSize(const Size& size) {
    // The layer's own initialisation sets a size before there is a container.
    if (!m_container)
        return;
    m_container->setContentSize(size);
    updateInset();
}

const Size& ScrollView::getContentSize() const {
    static const Size none;
    return m_container ? m_container->getContentSize() : none;
}

void ScrollView::updateInset() {
    if (!m_container)
        return;
    // For a view 200 wide and content 500 wide at scale 1, the share is 40, so the offset may run
    // from -340 to 40 during a drag.
    const Point share(m_viewSize.width * kInsetShare, m_viewSize.height * kInsetShare);
    m_maxInset = maxContainerOffset() + share;
    m_minInset = minContainerOffset() - share;
}

bool ScrollView::isNodeVisible(Node* node) const {
    if (!node)
        return false;
    const Point offset = getContentOffset();
    const float scale = getZoomScale();
    if (scale == 0)
        return false;
    // Undoes the container's offset and scale to get the visible part in content coordinates:
    // offset -100, scale 2 and a view of 200 show the content from 50 to 150. The node must be a
    // direct child of the container, as its box is given in its parent's space.
    const Rect visible(-offset.x / scale, -offset.y / scale, m_viewSize.width / scale,
                       m_viewSize.height / scale);
    return visible.intersectsRect(node->boundingBox());
}

Rect ScrollView::getViewRect() const {
    return nodeToWorldTransform().apply(Rect(0, 0, m_viewSize.width, m_viewSize.height));
}

// --- container ---

void ScrollView::setContainer(Node* container) {
    if (!container)
        return;
    // The new container may be one of the children about to be removed.
    RefPtr<Node> keep(container);
    removeAllChildrenWithCleanup(true);
    // A parent is left at this point only if the container belonged to another node. It is taken
    // out without cleanup, so that its running actions and schedules survive the change of parent.
    if (container->getParent())
        container->removeFromParentAndCleanup(false);
    m_container = container;
    m_container->ignoreAnchorPointForPosition(false);
    m_container->setAnchorPoint(Point(0, 0));
    Layer::addChild(m_container, m_container->getZOrder(), m_container->getTag());
    // Sets the same size again to recompute the inset bounds for the new container. Its position
    // is not reset, so whatever position it came with becomes the content offset.
    setViewSize(m_viewSize);
}

void ScrollView::addChild(Node* child, int zOrder, int tag) {
    // The container itself must go to the layer, or it would be added as its own child. So do
    // children added before a container exists.
    if (m_container && child != m_container)
        m_container->addChild(child, zOrder, tag);
    else
        Layer::addChild(child, zOrder, tag);
}

// --- touches ---

void ScrollView::registerWithTouchDispatcher() {
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, m_touchPriority, false);
}

bool ScrollView::ccTouchBegan(Touch* touch, Event* event) {
    (void)event;
    if (!touch || !isVisible() || !m_container)
        return false;
    // Nothing under a hidden node is claimed: a claim, even one not swallowed, tells later handlers the
    // touch is taken.
    if (!hasVisibleParents())
        return false;
    // Once a drag has moved, further fingers are refused until the held ones have gone, so a pinch
    // has to begin before the first finger moves. A third finger can still be taken in, but
    // ccTouchMoved does nothing while three are held.
    if (m_touches->count() > 2 || m_touchMoved || !getViewRect().containsPoint(touch->getLocation()))
        return false;
    if (!m_touches->containsObject(touch))
        m_touches->addObject(touch);
    if (m_touches->count() == 1) {
        m_touchPoint = convertTouchToNodeSpace(touch);
        m_touchMoved = false;
        m_dragging = true;
        m_scrollDistance = Point(0, 0);
        m_touchLength = 0;
    } else if (m_touches->count() == 2) {
        auto* first = static_cast<Touch*>(m_touches->objectAtIndex(0));
        auto* second = static_cast<Touch*>(m_touches->objectAtIndex(1));
        const Point a = convertTouchToNodeSpace(first), b = convertTouchToNodeSpace(second);
        m_touchPoint = Point((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f);
        // Measured in the container's space, where the distance already allows for the scale at
        // the start of the pinch; ccTouchMoved relies on this.
        m_touchLength = m_container->convertTouchToNodeSpace(first).distance(
            m_container->convertTouchToNodeSpace(second));
        // Switches ccTouchMoved from its drag branch to its zoom branch. It stays off when one of
        // the two fingers lifts, so the remaining finger does not start to drag.
        m_dragging = false;
    }
    return true;
}

void ScrollView::ccTouchMoved(Touch* touch, Event* event) {
    (void)event;
    if (!isVisible() || !m_container || !m_touches->containsObject(touch))
        return;
    if (m_touches->count() == 1 && m_dragging) {
        m_touchMoved = true;
        const Rect frame = getViewRect();
        const Point newPoint = convertTouchToNodeSpace(static_cast<Touch*>(m_touches->objectAtIndex(0)));
        Point movement = newPoint - m_touchPoint;
        // Stored even when the finger is outside the view and the step is dropped, so the content
        // does not jump when the finger comes back in.
        m_touchPoint = newPoint;
        if (!frame.containsPoint(convertToWorldSpace(newPoint)))
            return;
        if (m_direction == ScrollViewDirection::Vertical)
            movement = Point(0, movement.y);
        else if (m_direction == ScrollViewDirection::Horizontal)
            movement = Point(movement.x, 0);
        const Point unbounded = m_container->getPosition() + movement;
        // The inset bounds apply here whether bounce is on or off; with bounce off,
        // setContentOffset then narrows the result to the container offsets.
        const Point bounded = clampInto(unbounded, m_minInset, m_maxInset);
        // Only the part of the step that was not cut off counts as speed.
        m_scrollDistance = movement - (bounded - unbounded);
        setContentOffset(bounded);
    } else if (m_touches->count() == 2 && !m_dragging) {
        // Two fingers that began on the same spot give a length of 0, which the scale below would
        // divide by.
        if (m_touchLength <= 0)
            return;
        auto* first = static_cast<Touch*>(m_touches->objectAtIndex(0));
        auto* second = static_cast<Touch*>(m_touches->objectAtIndex(1));
        const float length = m_container->convertTouchToNodeSpace(first).distance(
            m_container->convertTouchToNodeSpace(second));
        // The current scale cancels out of the measured length, so the result does not drift from
        // step to step. A pinch that starts at scale 1 with length 100 and spreads to 150 gives
        // 1.5; at that scale the same fingers measure 100 again, and 1.5 * 100 / 100 stays 1.5.
        // With both limits at 1 the result is 1.
        const float scale =
            std::max(m_minScale, std::min(m_maxScale, getZoomScale() * length / m_touchLength));
        // The zoom stays about the midpoint taken when the second finger came down, as this branch
        // does not update m_touchPoint.
        zoomAbout(scale, convertToWorldSpace(m_touchPoint));
    }
}

void ScrollView::ccTouchEnded(Touch* touch, Event* event) {
    (void)event;
    if (m_touches->containsObject(touch)) {
        // A hidden view glides no more, but still lets go of the touch.
        if (isVisible() && m_touches->count() == 1 && m_touchMoved)
            schedule(&ScrollView::deaccelerateScrolling);
        // Removed only after the test above, which needs the lifted finger still counted to
        // recognise the last one.
        m_touches->removeObject(touch);
    }
    // Clearing m_dragging here lets the glide scheduled above run; its first frame would otherwise
    // unschedule itself.
    if (m_touches->count() == 0) {
        m_dragging = false;
        m_touchMoved = false;
    }
}

void ScrollView::ccTouchCancelled(Touch* touch, Event* event) {
    (void)event;
    // Unlike ccTouchEnded, a cancelled touch schedules no glide.
    m_touches->removeObject(touch);
    if (m_touches->count() == 0) {
        m_dragging = false;
        m_touchMoved = false;
    }
}

void ScrollView::onExit() {
    m_touches->removeAllObjects();
    m_dragging = false;
    m_touchMoved = false;
    Layer::onExit();
}

void ScrollView::visit() {
    if (!isVisible())
        return;
    if (!m_clippingToBounds) {
        Layer::visit();
        return;
    }
    // Nested clipping views clip to the part they share with the outer one.
    NestedScissor clip(getViewRect());
    Layer::visit();
}

} // namespace engine
