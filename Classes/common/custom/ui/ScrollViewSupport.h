#pragma once
// What the game's paged and scrolling views share: the page a snap lands
// on, the resting point before paging, and the jumps to the content's ends.
#include <algorithm>
#include <cmath>

#include "engine/ui/ScrollView.h"

// The page a paged view snaps to along one axis. Offsets are negative and
// the cut goes towards zero, so a content that went more than `share` of a
// page past a boundary in the direction of its last step lands on the next
// page, and otherwise goes back to the page it came from. A step of 0 keeps
// the value.
inline float snapToPage(float value, float page, float step, float share) {
    if (page <= 0 || step == 0)
        return value;
    if (step < 0)
        return std::trunc((value - (1 - share) * page) / page) * page;
    return std::trunc((value - share * page) / page) * page;
}

// Up and down a page turns at 20 % of its height, sideways at 10 % of its width.
constexpr float kPageShareSideways = 0.1f;
constexpr float kPageShareUpDown = 0.2f;

// The content offset clamped into the container offsets along the view's
// axes; content narrower than the view stays at x = 0, content lower than
// the view at its top end.
inline engine::Point clampedRest(const engine::ScrollView& view) {
    const engine::Point low = view.minContainerOffset(), high = view.maxContainerOffset();
    engine::Point p = view.getContentOffset();
    if (view.getDirection() != engine::ScrollViewDirection::Vertical)
        p.x = std::min(std::max(p.x, low.x), high.x);
    if (view.getDirection() != engine::ScrollViewDirection::Horizontal)
        p.y = std::max(std::min(p.y, high.y), low.y);
    return p;
}

enum class ContentEnd { Top, Bottom, Left, Right };

// Shows that end of the content through the view's offset setter; nothing without a container.
inline void showContentEnd(engine::ScrollView& view, ContentEnd end, bool animated) {
    if (!view.getContainer())
        return;
    const engine::Size& viewSize = view.getViewSize();
    const engine::Size& content = view.getContentSize();
    switch (end) {
    case ContentEnd::Top:
        view.setContentOffset(engine::Point(0, viewSize.height - content.height), animated);
        break;
    case ContentEnd::Right:
        view.setContentOffset(engine::Point(viewSize.width - content.width, 0), animated);
        break;
    case ContentEnd::Bottom:
    case ContentEnd::Left:
        view.setContentOffset(engine::Point(0, 0), animated);
        break;
    }
}
