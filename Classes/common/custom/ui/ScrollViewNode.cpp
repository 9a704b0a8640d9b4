#include "common/custom/ui/ScrollViewNode.h"

#include <cmath>

#include "engine/scene/GLView.h"
#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"
#include "engine/ui/ScrollView.h"

bool ScrollViewNode::isTouchScrollViewInside(engine::Touch* touch, engine::Node* node) {
    for (engine::Node* up = node ? node->getParent() : nullptr; up; up = up->getParent()) {
        if (!up->isVisible() || !dynamic_cast<engine::ScrollView*>(up))
            continue;
        engine::Point point = touch->getLocation();
        if (up->getParent())
            point = up->getParent()->convertToNodeSpace(point);
        return up->boundingBox().containsPoint(point);
    }
    return true;
}

bool ScrollViewNode::ccTouchBeganEx(engine::Node* node, engine::Touch* touch, engine::Event*) {
    const bool inside = isTouchScrollViewInside(touch, node);
    m_bMoved = false;
    m_beginPoint = node->convertToNodeSpace(touch->getLocation());
    return inside;
}

void ScrollViewNode::ccTouchMovedEx(engine::Node* node, engine::Touch* touch, engine::Event*) {
    if (m_bMoved)
        return;
    const engine::Point d = node->convertToNodeSpace(touch->getLocation()) - m_beginPoint;
    const float distance = m_nDirection == 1   ? d.y
                           : m_nDirection == 0 ? d.x
                                               : std::sqrt(d.x * d.x + d.y * d.y);
    const engine::GLView* view = engine::GLView::sharedOpenGLView();
    const float scale = (view->getScaleX() + view->getScaleY()) * 0.5f;
    const int dpi = view->getDPI() > 0 ? view->getDPI() : kFallbackDpi;
    if (std::fabs(distance * scale / dpi) >= kDragInches)
        m_bMoved = true;
}

void ScrollViewNode::ccTouchEndedEx(engine::Node*, engine::Touch*, engine::Event*) {
    m_bMoved = false;
}
