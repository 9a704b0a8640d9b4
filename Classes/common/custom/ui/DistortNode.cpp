/*
 * Shapes a sprite by writing four corner positions into its quad, and answers touches against that
 * shape. Squeezed corners are worked out from the content size and a fraction, not from the
 * current corners, so repeated squeezes do not add up. A touch goes through ccTouchBegan to the
 * stored target and handler, and both must be set for it to be claimed. Changes of z-order and of
 * priority meet in setTouchPriority, which renews the registration.
 */
#include "common/custom/ui/DistortNode.h"

#include <climits>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Touch.h"

namespace {

// A coordinate cut toward zero to an int, as the hit test counts in whole
// points; false for a value no int holds (a node scaled to almost nothing).
bool cutToInt(float value, int* out) {
    // Converting a float outside the int range is undefined, so the range is tested first. INT_MAX
    // becomes 2147483648 as a float, one more than an int holds, hence >= and not >.
    if (!std::isfinite(value) || value <= static_cast<float>(INT_MIN) || value >= static_cast<float>(INT_MAX))
        return false;
    *out = static_cast<int>(value);
    return true;
}

} // namespace

DistortNode* DistortNode::create() {
    return engine::createNode<DistortNode>();
}

DistortNode::~DistortNode() = default;

bool DistortNode::init() {
    return engine::Sprite::init();
}

void DistortNode::_setZOrder(int z) {
    engine::Sprite::_setZOrder(z);
    setTouchPriority(m_nTouchPriority);
}

void DistortNode::onEnter() {
    engine::Sprite::onEnter();
    registerTouch();
}

void DistortNode::onExit() {
    unregisterTouch();
    engine::Sprite::onExit();
}

void DistortNode::registerTouch() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, m_nTouchPriority, true);
}

void DistortNode::unregisterTouch() {
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
}

void DistortNode::setTouchEnabled(bool enabled) {
    if (enabled == m_bTouchEnabled)
        return;
    m_bTouchEnabled = enabled;
    if (!isRunning())
        return;
    if (enabled)
        registerTouch();
    else
        unregisterTouch();
}

void DistortNode::setTouchPriority(int priority) {
    // Stored first, because registerTouch reads it when the calls below register again.
    m_nTouchPriority = priority;
    if (!m_bTouchEnabled)
        return;
    // setTouchEnabled ignores a value it already has, so it takes off and then on to renew the
    // registration. While the node is not running this just flips the flag back, and onEnter
    // registers at the stored priority.
    setTouchEnabled(false);
    setTouchEnabled(true);
}

void DistortNode::setSelector(engine::Ref* target, TapHandler handler) {
    if (target == m_pTapTarget)
        return;
    m_pTapTarget = target;
    m_pTapHandler = handler;
}

bool DistortNode::ccTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    if (!isVisible() || !m_pTapTarget || !m_pTapHandler || !touch)
        return false;
    const engine::Point local = convertToNodeSpace(touch->getLocation());
    int px = 0, py = 0, width = 0, height = 0;
    if (!cutToInt(local.x, &px) || !cutToInt(local.y, &py) || !cutToInt(m_contentSize.width, &width) ||
        !cutToInt(m_contentSize.height, &height))
        return false;
    // With tl.x at 25, a touch at 25.9 is cut to 25 and refused, one at 26 passes. Once tl and tr
    // meet or cross, no touch can hit.
    if (!(px > m_quad.tl.position.x && px < m_quad.tr.position.x && py > 0 && py < height))
        return false;
    (m_pTapTarget->*m_pTapHandler)(this);
    engine::log("DistortNode::ccTouchBegan---- [(%d,%d),(%d,%d)] ", px, py, width, height);
    return true;
}

void DistortNode::distort(const engine::Point& tl, const engine::Point& bl, const engine::Point& tr,
                          const engine::Point& br) {
    m_quad.tl.position = tl;
    m_quad.bl.position = bl;
    m_quad.tr.position = tr;
    m_quad.br.position = br;
}

engine::Point DistortNode::getDistort_original_tl() const {
    return engine::Point(0, m_contentSize.height);
}
engine::Point DistortNode::getDistort_original_bl() const {
    return engine::Point(0, 0);
}
engine::Point DistortNode::getDistort_original_tr() const {
    return engine::Point(m_contentSize.width, m_contentSize.height);
}
engine::Point DistortNode::getDistort_original_br() const {
    return engine::Point(m_contentSize.width, 0);
}

// For a content size of 200 by 100 and f = 0.25 the squeezed corners are tl (50, 75), bl (50, 25),
// tr (150, 75) and br (150, 25).
engine::Point DistortNode::getDistort_tl(float f) const {
    const engine::Size& s = m_contentSize;
    return engine::Point(f * s.width, s.height - f * s.height);
}
engine::Point DistortNode::getDistort_bl(float f) const {
    const engine::Size& s = m_contentSize;
    return engine::Point(f * s.width, f * s.height);
}
engine::Point DistortNode::getDistort_tr(float f) const {
    const engine::Size& s = m_contentSize;
    return engine::Point(s.width - f * s.width, s.height - f * s.height);
}
engine::Point DistortNode::getDistort_br(float f) const {
    const engine::Size& s = m_contentSize;
    return engine::Point(s.width - f * s.width, f * s.height);
}

// The right edge keeps its current corners, so an earlier squeeze there stays until the corners
// are set again.
void DistortNode::distortLeft(float f) {
    distort(getDistort_tl(f), getDistort_bl(f), getCurrent_tr(), getCurrent_br());
}

void DistortNode::distortRight(float f) {
    distort(getCurrent_tl(), getCurrent_bl(), getDistort_tr(f), getDistort_br(f));
}

void DistortNode::resetDistort() {
    distort(getDistort_original_tl(), getDistort_original_bl(), getDistort_original_tr(),
            getDistort_original_br());
}
