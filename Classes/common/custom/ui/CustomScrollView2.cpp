/*
 * Filters touches, jumps to the ends of the content and turns pages, for two views of which the
 * second builds on the first. A release in CustomScrollView21 either snaps at once through
 * relocateContainer or schedules the glide. The snap starts from the clamped rest, moves it onto a
 * page and holds left drags to the valid pages. Both release handlers work through m_touches: a
 * touch taken out of it early is unknown to the engine's handler.
 */
#include "common/custom/ui/CustomScrollView2.h"

#include "common/custom/ui/NodeStaticMethod.h"
#include "common/custom/ui/ScrollViewSupport.h"

UI_LAYOUT_CREATE(CustomScrollView2)
UI_LAYOUT_CREATE(CustomScrollView21)

void CustomScrollView2::onExit() {
    engine::ScrollView::onExit();
    onResetTouch();
}

// The held touches go together with the flags, because a touch whose end never arrives would
// otherwise stay counted as held.
void CustomScrollView2::onResetTouch() {
    m_dragging = false;
    m_touchMoved = false;
    m_touches->removeAllObjects();
}

bool CustomScrollView2::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (!NodeStaticMethod::hasVisibleParents(this))
        return false;
    return engine::ScrollView::ccTouchBegan(touch, event);
}

void CustomScrollView2::ccTouchEnded(engine::Touch* touch, engine::Event* event) {
    if (m_bNoGlide && m_touches->containsObject(touch))
        m_touches->removeObject(touch);
    engine::ScrollView::ccTouchEnded(touch, event);
}

void CustomScrollView2::toContentTop(bool animated) {
    showContentEnd(*this, ContentEnd::Top, animated);
}

void CustomScrollView2::toContentBottom(bool animated) {
    showContentEnd(*this, ContentEnd::Bottom, animated);
}

void CustomScrollView2::toContentLeft(bool animated) {
    showContentEnd(*this, ContentEnd::Left, animated);
}

void CustomScrollView2::toContentRight(bool animated) {
    showContentEnd(*this, ContentEnd::Right, animated);
}

void CustomScrollView21::ccTouchEnded(engine::Touch* touch, engine::Event* event) {
    if (m_touches->containsObject(touch)) {
        // Only the last finger of a real drag moves the content on; a tap, or one of two fingers
        // lifting, just gives up its touch.
        if (isVisible() && m_touches->count() == 1 && m_touchMoved) {
            if (m_bIsOnePage)
                relocateContainer(true);
            else
                schedule(&CustomScrollView21::deaccelerateScrolling);
        }
        m_touches->removeObject(touch);
    }
    // Finds no touch now and only clears the flags.
    engine::ScrollView::ccTouchEnded(touch, event);
}

void CustomScrollView21::relocateContainer(bool animated) {
    if (!m_container)
        return;
    const engine::Point old = m_container->getPosition();
    const engine::Point rest = clampedRest(*this);
    float x = rest.x, y = rest.y;
    // A count of 0 skips the snap and with it the division by the count.
    if (m_nPageNum != 0) {
        const engine::Size& content = getContentSize();
        if (m_direction == engine::ScrollViewDirection::Horizontal) {
            x = snapToPage(x, content.width / m_nPageNum, m_scrollDistance.x, kPageShareSideways);
            if (m_scrollDistance.x < 0)
                verifyPoint(x, y, m_scrollDistance);
        } else if (m_direction == engine::ScrollViewDirection::Vertical) {
            y = snapToPage(y, content.height / m_nPageNum, m_scrollDistance.y, kPageShareUpDown);
        }
    }
    // Content already at its rest starts no move.
    if (x != old.x || y != old.y)
        setContentOffset(engine::Point(x, y), animated);
}

void CustomScrollView21::verifyPoint(float& x, float&, const engine::Point& direction) const {
    if (m_nPageNum == 0)
        return;
    // The unsigned count becomes a float before the minus, which would wrap otherwise. With 5
    // pages on 1000 points and 3 valid pages the limit is -600, so an x of -800 comes back to
    // -600.
    const float limit = -static_cast<float>(m_nValidPageNum) * (getContentSize().width / m_nPageNum);
    if (direction.x < 0 && x < limit)
        x = limit;
}
