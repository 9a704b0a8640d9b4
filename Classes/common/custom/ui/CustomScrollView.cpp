/*
 * Scrolls a container by drag, glide and page snapping, and tells the buttons inside whether they
 * lie in the visible area. A drag moves the container and keeps its last movement; the release
 * either snaps at once or schedules a glide, which also finishes in relocateContainer. That method
 * clamps the offset and, with pages set, picks the page from the last movement. After moves the
 * buttons in m_pNodes are measured again, provided setHideEvent switched this on. Owners can
 * receive a percentage and a direction through two callbacks.
 */
#include "common/custom/ui/CustomScrollView.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomControlButton.h"
#include "common/custom/ui/NodeStaticMethod.h"
#include "common/custom/ui/ScrollViewSupport.h"
#include "engine/base/Value.h"
#include "engine/scene/Touch.h"

UI_LAYOUT_CREATE(CustomScrollView)

namespace {

// rolling nudges the content this share of a page before snapping.
constexpr float kRollShare = 0.3f;
// Stored in m_lastMove by rolling, so that relocateContainer sees a movement in the rolled
// direction as after a drag.
constexpr float kRollMark = 10.0f;
// Share of the distance kept from one glide step to the next: 20 becomes 19, then 18.05, and falls
// below kGlideStop after 59 steps if no bound is met earlier.
constexpr float kGlideRate = 0.95f;
constexpr float kGlideStop = 1.0f;
// The visible area is inset by this much on every side.
constexpr float kVisibleInset = 0.01f;

// Cuts the fraction off towards zero.
float cut(float v) {
    // For example -3.7 becomes -3, not -4.
    return std::trunc(v);
}

// Per axis: first the smaller of the value and the upper bound, then the larger of that and the lower.
engine::Point clampInto(const engine::Point& p, const engine::Point& lower, const engine::Point& upper) {
    // When the bounds cross, the lower one wins: 5 with lower 0 and upper -10 gives -10 first,
    // then 0.
    return {std::max(std::min(p.x, upper.x), lower.x), std::max(std::min(p.y, upper.y), lower.y)};
}

bool horizontalOrBoth(engine::ScrollViewDirection d) {
    return d == engine::ScrollViewDirection::Horizontal || d == engine::ScrollViewDirection::Both;
}
bool verticalOrBoth(engine::ScrollViewDirection d) {
    return d == engine::ScrollViewDirection::Vertical || d == engine::ScrollViewDirection::Both;
}

} // namespace

// Creates m_pNodes, which setHideEvent and addButton use without a null check, so init has to come
// before them.
bool CustomScrollView::init() {
    const bool ok = engine::ScrollView::init();
    m_pNodes = engine::Array::create();
    return ok;
}

void CustomScrollView::setContainer(engine::Node* container) {
    engine::ScrollView::setContainer(container);
    setClippingToBounds(true);
    setBounceable(true);
}

// Resets the valid count too, so a smaller valid count has to be set after this call.
void CustomScrollView::setPageNum(int count) {
    m_nPageNum = count;
    m_nValidPageNum = count;
}

// Divides both axes by the page count, though only the scrolling axis is meaningful: 1200 x 300
// with 4 pages gives 300 x 75. Callers check that m_nPageNum is above 0 first.
engine::Size CustomScrollView::pageSize() const {
    const engine::Size& content = getContentSize();
    return engine::Size(content.width / m_nPageNum, content.height / m_nPageNum);
}

// --- touches ---

bool CustomScrollView::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (!hasVisibleParents())
        return false;
    return engine::ScrollView::ccTouchBegan(touch, event);
}

void CustomScrollView::ccTouchMoved(engine::Touch* touch, engine::Event*) {
    if (!isVisible() || !hasVisibleParents() || !m_bMoveState || !m_container)
        return;
    // Done on the first move only; stoppedAnimatedScroll clears the flag, so that a later drag
    // opens the buttons again.
    if (!m_bIsMoved) {
        openButtonEvent();
        m_bIsMoved = true;
    }
    m_bStoppedAnimatedScroll = false;
    if (!m_touches->containsObject(touch))
        return;
    if (m_touches->count() == 1 && m_dragging) {
        m_touchMoved = true;
        const engine::Rect frame = getViewRect();
        const engine::Point newPoint =
            convertTouchToNodeSpace(static_cast<engine::Touch*>(m_touches->objectAtIndex(0)));
        engine::Point movement = newPoint - m_touchPoint;
        // Updated even while the finger is outside the view, so the content does not jump by the
        // skipped distance when the finger comes back in.
        m_touchPoint = newPoint;
        if (frame.containsPoint(convertToWorldSpace(newPoint))) {
            if (m_direction == engine::ScrollViewDirection::Horizontal)
                movement = engine::Point(movement.x, 0);
            else if (m_direction == engine::ScrollViewDirection::Vertical)
                movement = engine::Point(0, movement.y);
            const engine::Point unclamped = m_container->getPosition() + movement;
            const engine::Point position = clampInto(unclamped, m_minInset, m_maxInset);
            m_scrollDistance = movement - (position - unclamped);
            // A last move event without movement keeps the earlier value, since relocateContainer
            // needs a direction to choose the page.
            if (m_scrollDistance.x != 0 || m_scrollDistance.y != 0)
                m_lastMove = m_scrollDistance;
            setContentOffset(position, false);
            reportPercentage();
        }
        reSetButtonEvent();
    } else if (m_touches->count() == 2 && !m_dragging) {
        engine::ScrollView::ccTouchMoved(touch, nullptr);
    }
}

void CustomScrollView::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    if (m_touches->containsObject(touch)) {
        // A hidden view snaps and glides no more, but still lets go of the
        // touch: a touch kept would make it refuse every later one.
        if (isVisible() && m_touches->count() == 1 && m_touchMoved) {
            // One-page views snap straight away; the others glide on with the m_scrollDistance of
            // the last move.
            if (m_bIsOnePage)
                relocateContainer(true);
            else
                schedule(&CustomScrollView::deaccelerateScrolling);
        }
        m_touches->removeObject(touch);
    }
    // m_dragging has to be false before the glide's first step, which would otherwise unschedule
    // itself.
    if (m_touches->count() == 0) {
        m_dragging = false;
        m_touchMoved = false;
    }
}

// --- movement ---

void CustomScrollView::deaccelerateScrolling(float) {
    if (m_dragging || !m_container) {
        unschedule(&CustomScrollView::deaccelerateScrolling);
        return;
    }
    m_container->setPosition(m_container->getPosition() + m_scrollDistance);
    // A bounceable view may glide past its content bounds as far as the insets; relocateContainer
    // then brings it back.
    const engine::Point lower = m_bounceable ? m_minInset : minContainerOffset();
    const engine::Point upper = m_bounceable ? m_maxInset : maxContainerOffset();
    const engine::Point moved = m_container->getPosition();
    const engine::Point position = clampInto(moved, lower, upper);
    m_scrollDistance = (m_scrollDistance - (position - moved)) * kGlideRate;
    setContentOffset(position, false);
    const bool slow =
        std::fabs(m_scrollDistance.x) <= kGlideStop && std::fabs(m_scrollDistance.y) <= kGlideStop;
    const bool atBound =
        position.x == lower.x || position.x == upper.x || position.y == lower.y || position.y == upper.y;
    // Both axes must be slow, but a single axis at one of its bounds is enough to end the glide.
    if (slow || atBound) {
        unschedule(&CustomScrollView::deaccelerateScrolling);
        relocateContainer(true);
    }
    // Sent on every glide step, the last one included, and not once per page: -1 while the offset
    // y is below 0, otherwise 1.
    if (m_pPageTarget && m_pPageFn)
        (m_pPageTarget->*m_pPageFn)(engine::Integer::create(position.y < 0 ? -1 : 1));
    reportPercentage();
    reSetButtonEvent();
}

void CustomScrollView::stoppedAnimatedScroll(engine::Node* node) {
    m_bStoppedAnimatedScroll = true;
    m_bIsMoved = false;
    engine::ScrollView::stoppedAnimatedScroll(node);
    reSetButtonEvent();
}

// Finds the resting place: clamps the axes that scroll, then snaps to a page if pages are set. A
// view scrolling in both directions is clamped but not snapped.
void CustomScrollView::relocateContainer(bool animated) {
    if (!m_container)
        return;
    const engine::Point old = m_container->getPosition();
    const engine::Point low = minContainerOffset(), high = maxContainerOffset();
    float x = old.x, y = old.y;
    if (horizontalOrBoth(m_direction))
        x = std::max(std::min(x, high.x), low.x);
    if (verticalOrBoth(m_direction))
        y = std::max(std::min(y, high.y), low.y);
    // Without pages the clamped position is where the content rests.
    if (m_nPageNum > 0) {
        const engine::Size page = pageSize();
        if (m_direction == engine::ScrollViewDirection::Horizontal) {
            x = snapToPage(x, page.width, m_lastMove.x, kPageShareSideways);
            if (m_lastMove.x < 0)
                verifyPoint(x, y, m_lastMove);
        } else if (m_direction == engine::ScrollViewDirection::Vertical) {
            y = snapToPage(y, page.height, m_lastMove.y, kPageShareUpDown);
            if (m_lastMove.y > 0)
                verifyPoint(x, y, m_lastMove);
        }
    }
    // Nothing has to move, so no animation will run to report the stop; the flag is set and the
    // listeners are told here instead.
    if (x == old.x && y == old.y) {
        m_bStoppedAnimatedScroll = true;
        notifyScroll();
        return;
    }
    setContentOffset(engine::Point(x, y), animated);
}

// Limits the offset to the valid pages, and only for movement towards the later ones. With 5 pages
// of 100 and 3 valid, x goes no lower than -300 and y no higher than -200. The vertical limit
// counts from the other end because a list starts at its most negative offset and rises towards 0.
void CustomScrollView::verifyPoint(float& x, float& y, const engine::Point& direction) const {
    if (m_nPageNum <= 0)
        return;
    const engine::Size page = pageSize();
    if (direction.x < 0 && x < -m_nValidPageNum * page.width)
        x = -m_nValidPageNum * page.width;
    if (direction.y > 0 && y > -(m_nPageNum - m_nValidPageNum) * page.height)
        y = -(m_nPageNum - m_nValidPageNum) * page.height;
}

// Nudges the content and lets relocateContainer choose the page. With pages 200 wide and x at
// -200, a roll to the left puts x at -260 and m_lastMove.x at -10. Without pages nothing is nudged
// and the content is only clamped.
void CustomScrollView::rolling(DIR_ROLL direction) {
    if (!m_container)
        return;
    if (m_nPageNum > 0) {
        const engine::Size page = pageSize();
        engine::Point position = m_container->getPosition();
        switch (direction) {
        case DIR_ROLL_UP:
            position.y += kRollShare * page.height;
            m_lastMove.y = kRollMark;
            break;
        case DIR_ROLL_RIGHT:
            position.x += kRollShare * page.width;
            m_lastMove.x = kRollMark;
            break;
        case DIR_ROLL_DOWN:
            position.y -= kRollShare * page.height;
            m_lastMove.y = -kRollMark;
            break;
        case DIR_ROLL_LEFT:
            position.x -= kRollShare * page.width;
            m_lastMove.x = -kRollMark;
            break;
        default:
            break;
        }
        m_container->setPosition(position);
    }
    relocateContainer(true);
}

// Zero-based number of the page nearest to the offset: x at -350 with pages 200 wide gives 1.75 +
// 0.5, cut to 2. Vertically it counts from offset 0, the bottom end, so the top of a list has the
// highest number. Without pages or a container, or when scrolling both ways, it is 0.
int CustomScrollView::getCurrontPageNum() const {
    if (m_nPageNum <= 0 || !m_container)
        return 0;
    const engine::Size page = pageSize();
    const engine::Point position = m_container->getPosition();
    if (m_direction == engine::ScrollViewDirection::Horizontal && page.width > 0)
        return static_cast<int>(std::fabs(cut(position.x)) / page.width + 0.5f);
    if (m_direction == engine::ScrollViewDirection::Vertical && page.height > 0)
        return static_cast<int>(std::fabs(cut(position.y)) / page.height + 0.5f);
    return 0;
}

// Pages less those that fit in the view at once, which is how many page steps the content can
// make: 5 pages of 200 in a view 400 wide give 5 - 2 = 3.
int CustomScrollView::getSlideNum() const {
    if (m_nPageNum <= 0)
        return 0;
    const engine::Size page = pageSize();
    if (m_direction == engine::ScrollViewDirection::Horizontal && page.width > 0)
        return m_nPageNum - static_cast<int>(m_viewSize.width / page.width + 0.5f);
    if (m_direction == engine::ScrollViewDirection::Vertical && page.height > 0)
        return m_nPageNum - static_cast<int>(m_viewSize.height / page.height + 0.5f);
    return 0;
}

// The content moved at once: the buttons learn again whether they show, so that a row the move brought
// into the view answers a tap before the list is first dragged.
namespace {
void showEnd(CustomScrollView& view, ContentEnd end) {
    showContentEnd(view, end, false);
    view.reSetButtonEvent();
}
} // namespace

void CustomScrollView::topContent() {
    showEnd(*this, ContentEnd::Top);
}

void CustomScrollView::leftContent() {
    showEnd(*this, ContentEnd::Left);
}

void CustomScrollView::bottomContent() {
    showEnd(*this, ContentEnd::Bottom);
}

void CustomScrollView::rightContent() {
    showEnd(*this, ContentEnd::Right);
}

// --- buttons ---

void CustomScrollView::setHideEvent(bool flag) {
    // Switching off only stops the updates; the buttons stay as they were last told.
    m_bHideEvent = flag;
    if (!flag)
        return;
    // The list is rebuilt from the container's direct children, so call this again with true after
    // adding rows. Buttons registered through addButton are dropped here and have to be added
    // afterwards.
    m_pNodes->removeAllObjects();
    if (m_container && m_container->getChildren())
        for (engine::Ref* child : m_container->getChildren()->data())
            m_pNodes->addObject(child);
    reSetButtonEvent();
}

void CustomScrollView::openButtonEvent() {
    if (!m_bHideEvent)
        return;
    // Any other scale these nodes had is overwritten with 1.
    for (engine::Ref* node : m_pNodes->data())
        static_cast<engine::Node*>(node)->setScale(1.0f);
}

// Walks down from the node and registers the first control button found on each branch, without
// searching inside that button. A button passed twice is not checked for.
void CustomScrollView::addButton(engine::Node* node) {
    if (!node)
        return;
    if (dynamic_cast<engine::ControlButton*>(node)) {
        m_pNodes->addObject(node);
        return;
    }
    if (engine::Array* children = node->getChildren())
        for (engine::Ref* child : children->data())
            addButton(static_cast<engine::Node*>(child));
}

// Box of the node when its position is the given point: (100, 50) with size 40 x 20 and anchor
// (0.5, 0.5) gives a lower left corner of (80, 40). With an ignored anchor the point itself is the
// corner. The node's own scale is not counted.
engine::Rect CustomScrollView::getItemRect(const engine::Point& point, engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    const engine::Point anchor =
        node->isIgnoreAnchorPointForPosition() ? engine::Point() : node->getAnchorPoint();
    return engine::Rect(point.x - anchor.x * size.width, point.y - anchor.y * size.height, size.width,
                        size.height);
}

// In the view's own space. The inset keeps out a row that merely shares an edge: in a view 100
// high the area ends at 99.99, so a row starting at 100 is outside.
engine::Rect CustomScrollView::visibleArea() const {
    return engine::Rect(kVisibleInset, kVisibleInset, m_viewSize.width - 2 * kVisibleInset,
                        m_viewSize.height - 2 * kVisibleInset);
}

void CustomScrollView::reSetButtonEvent() {
    if (!m_bHideEvent)
        return;
    const engine::Rect visible = visibleArea();
    // A node that lost its parent is dropped; the others still learn where they are.
    const std::vector<engine::RefPtr<engine::Ref>> nodes(m_pNodes->data().begin(), m_pNodes->data().end());
    // Runs over a copy because nodes are removed from m_pNodes on the way; the references also
    // keep a removed node alive until the loop is done.
    for (const engine::RefPtr<engine::Ref>& object : nodes) {
        auto* node = static_cast<engine::Node*>(object.get());
        if (!node->getParent()) {
            m_pNodes->removeObject(node);
            continue;
        }
        passButton(node, visible);
    }
}

void CustomScrollView::passButton(engine::Node* node, const engine::Rect& visible) {
    // The place in this view is taken through the nodes between, not through the world: a window
    // that is hidden has the scale 0, and a list laid out then would find every button outside.
    engine::Point place = node->getPosition();
    // Each step takes the place from one node's space into its parent's, ending in this view's. A
    // button at (10, 20) in a row at (0, 300), in a container at (0, -250), comes out at (10, 70)
    // if nothing is scaled and no anchor shifts it.
    const engine::Node* up = node->getParent();
    for (; up && up != this; up = up->getParent())
        place = up->nodeToParentTransform().apply(place);
    // The node is not below this view, so the world is the only common space. It must have a
    // parent, which both callers ensure.
    if (!up)
        place = convertToNodeSpace(node->getParent()->convertToWorldSpace(node->getPosition()));
    const bool inside = visible.intersectsRect(getItemRect(place, node));
    // The two button types take the result themselves. Any other node is searched through
    // setButtonState, which calls back here for each child, until a branch ends in a button or in
    // a node without children.
    if (auto* control = dynamic_cast<CustomControlButton*>(node))
        control->setIsInsideShow(inside);
    else if (auto* sprite = dynamic_cast<CCSpriteButton*>(node))
        sprite->setIsInsideShow(inside);
    else
        setButtonState(node);
}

// The bool has no effect. Unlike reSetButtonEvent, this works even while m_bHideEvent is off.
void CustomScrollView::setButtonState(engine::Node* node, bool) {
    if (!node || !node->getChildren())
        return;
    const engine::Rect visible = visibleArea();
    for (const engine::RefPtr<engine::Node>& child : NodeStaticMethod::childrenOf(node))
        passButton(child.get(), visible);
}

// --- owner callbacks ---

void CustomScrollView::bindingCSprite(engine::Ref* target, ScrollCallback fn) {
    // One receiver is kept, so a second call replaces the first; a null target or function stops
    // the reports.
    m_pPercentTarget = target;
    m_pPercentFn = fn;
}

// Also a single receiver, called from the glide only, so a drag or a direct snap does not reach
// it.
void CustomScrollView::RegisterPageLogic(engine::Ref* target, ScrollCallback fn) {
    m_pPageTarget = target;
    m_pPageFn = fn;
}

void CustomScrollView::reportPercentage() {
    if (!m_pPercentTarget || !m_pPercentFn || !m_container)
        return;
    // Measured on the height whatever the scroll direction. With content 500 high in a view of 100
    // the total is 400, and y at -100 reports 25; offset 0 is 0 percent and -400 is 100.
    const float total = std::fabs(cut(getContentSize().height - m_viewSize.height));
    const float y = m_container->getPosition().y;
    const float current = y > 0 ? 0 : std::fabs(cut(y));
    // Content exactly as high as the view has nothing to scroll and reports 0 instead of dividing
    // by zero.
    float ratio = total == 0 ? 0 : current / total;
    // The container may be pulled past its end into the inset: y at -450 of 400 would give 112
    // percent without this.
    ratio = std::max(0.0f, std::min(1.0f, ratio));
    (m_pPercentTarget->*m_pPercentFn)(engine::Integer::create(static_cast<int>(cut(ratio * 100))));
}
