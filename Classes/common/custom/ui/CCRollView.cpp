/*
 * Spaces a node's children evenly round a circle and turns the whole ring to bring one child to
 * the start. The start angle, radius and ring node are set first, and the layout is recomputed
 * from them each time the radius changes. Selection moves no child within the ring: it rotates the
 * node and counter-rotates the children, so both steps must count children in the same order.
 */
#include "common/custom/ui/CCRollView.h"

#include <cmath>
#include <vector>

#include "common/custom/ui/NodeStaticMethod.h"
#include "data/RecordCreate.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/actions/PropertyActions.h"

namespace {

constexpr float kTurnSeconds = 1.0f;

} // namespace

CCRollView* CCRollView::create() {
    return createRecord<CCRollView>();
}

void CCRollView::initRollView(engine::Node* node, float startAngle, float radius, bool absolute) {
    if (!node)
        return;
    m_fStartAngle = startAngle;
    // The node is stored before the radius is set, because a relative radius is computed from the
    // node's height.
    m_pNode = node;
    setRed(radius, absolute);
}

void CCRollView::setRed(float radius, bool absolute) {
    // A relative radius of 0.5 on a node 200 high gives 100; without a node the number is kept as
    // passed.
    m_fRadius = absolute || !m_pNode ? radius : radius * m_pNode->getContentSize().height;
    updatePerson();
}

// Takes degrees and returns an offset from the circle's centre: radius 100 at 90 degrees gives
// about (0, 100).
engine::Point CCRollView::getAnglePosition(float radius, float angle) {
    const double a = angle * 0.0174532924;
    return engine::Point(static_cast<float>(radius * std::cos(a)), static_cast<float>(radius * std::sin(a)));
}

void CCRollView::updatePerson() {
    if (!m_pNode || m_pNode->getChildrenCount() == 0)
        return;
    const std::vector<engine::RefPtr<engine::Node>> children = NodeStaticMethod::childrenOf(m_pNode);
    // The check for zero children above keeps this division valid. Four children give a step of
    // 90, so a start angle of 30 puts them at 30, 120, 210 and 300.
    const float step = 360.0f / static_cast<unsigned int>(children.size());
    const engine::Size& size = m_pNode->getContentSize();
    const engine::Point centre(size.width / 2, size.height / 2);
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i]->setPosition(centre + getAnglePosition(m_fRadius, step * i + m_fStartAngle));
}

void CCRollView::rollViewEvent(engine::Node* item) {
    if (!item || !m_pNode || m_pNode->getChildrenCount() == 0)
        return;
    const std::vector<engine::RefPtr<engine::Node>> children = NodeStaticMethod::childrenOf(m_pNode);
    std::size_t index = 0;
    while (index < children.size() && children[index].get() != item)
        ++index;
    // A node that is not a child of the ring turns nothing.
    if (index == children.size())
        return;
    // The target depends on the index alone, not on the present rotation, so choosing the same
    // item twice does not add up. Item 2 of four gives 180.
    const float angle = index * (360.0f / children.size());
    m_pNode->runAction(engine::RotateTo::create(kTurnSeconds, angle));
    // Each child turns by the opposite angle over the same time, which cancels the ring's rotation
    // and keeps the pictures upright throughout.
    for (const engine::RefPtr<engine::Node>& child : children)
        child->runAction(engine::RotateTo::create(kTurnSeconds, -angle));
    updatePressState(item);
}
