#include "common/custom/ui/CustomScrollView.h"

#include <algorithm>

CustomScrollView* CustomScrollView::create() {
    auto* view = new CustomScrollView();
    if (!view->init()) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

void CustomScrollView::setContainer(engine::Node* container) {
    engine::ScrollView::setContainer(container);
}

void CustomScrollView::setContentOffset(const engine::Point& offset, bool animated) {
    if (!m_bMoveState)
        return;
    engine::ScrollView::setContentOffset(offset, animated);
}

void CustomScrollView::setContentOffsetInDuration(const engine::Point& offset, float duration) {
    if (!m_bMoveState)
        return;
    engine::ScrollView::setContentOffsetInDuration(offset, duration);
}

void CustomScrollView::rolling(DIR_ROLL direction) {
    engine::Point offset = getContentOffset();
    const engine::Size& page = getViewSize();
    switch (direction) {
    case DIR_ROLL_UP:
        offset.y += page.height;
        break;
    case DIR_ROLL_RIGHT:
        offset.x += page.width;
        break;
    case DIR_ROLL_DOWN:
        offset.y -= page.height;
        break;
    case DIR_ROLL_LEFT:
        offset.x -= page.width;
        break;
    }
    const engine::Point low = minContainerOffset();
    const engine::Point high = maxContainerOffset();
    offset.x = std::max(low.x, std::min(high.x, offset.x));
    offset.y = std::max(low.y, std::min(high.y, offset.y));
    setContentOffset(offset, false);
}
