/*
 * Keeps a retained tree of nodes, passes enter and exit events down it, builds transforms and
 * draws in z order. The m_running flag ties these together: addChild and detachChild fire hooks on
 * a child only while the parent runs, and timers or actions started earlier wait paused until
 * onEnter resumes them. Tree changes just mark the order dirty, and visit sorts before it draws.
 * Children are owned through m_children, while m_parent is a plain back pointer that must be
 * cleared when the two part. Timers and actions live in the scheduler and action manager,
 * registered with the node as target.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Action.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Touch.h"

namespace engine {

namespace {
// Shared by all nodes, so arrival numbers can be compared between siblings. It is incremented
// before use: the first number given is 1, and 0 stays with a node that was never added.
unsigned int g_globalOrderOfArrival = 0;
constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;
} // namespace

// The child array lives from here until the destructor, so the other methods use m_children
// without a null test.
Node::Node()
    : m_children(RefPtr<Array>::adopt(new Array())), m_scheduler(Director::getInstance()->getScheduler()),
      m_actionManager(Director::getInstance()->getActionManager()) {}

// The held objects go in this order, before the members' own destruction:
// the user object first, then the children (orphaned, so none reaches back to
// this node), and the managers only once this node's actions and timers are gone.
Node::~Node() {
    m_userObject.reset();
    // A child that is also held elsewhere outlives this node, and its m_parent would dangle. The
    // field is written directly, so no setParent override runs during destruction.
    for (Ref* r : m_children->data())
        static_cast<Node*>(r)->m_parent = nullptr;
    m_children.reset();
    if (m_actionManager)
        m_actionManager->removeAllActionsFromTarget(this);
    if (m_scheduler)
        m_scheduler->unscheduleAllForTarget(this);
    m_actionManager.reset();
    m_scheduler.reset();
}

Node* Node::create() {
    return createNode<Node>();
}

bool Node::init() {
    return true;
}

// --- tree ---

void Node::addChild(Node* child) {
    if (!engineAssert(child != nullptr, "child must not be null"))
        return;
    // The shorter overloads end in the three-argument one, so an override of that one sees these
    // adds too.
    addChild(child, child->m_zOrder, child->m_tag);
}

void Node::addChild(Node* child, int zOrder) {
    if (!engineAssert(child != nullptr, "child must not be null"))
        return;
    addChild(child, zOrder, child->m_tag);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!engineAssert(child != nullptr, "child must not be null"))
        return;
    if (!engineAssert(child->m_parent == nullptr, "child already added. It can't be added again"))
        return;
    if (!engineAssert(child != this, "a node cannot be its own child"))
        return;
    // The child is in the list and has its parent before the enter hooks run, so a hook can
    // already use both.
    insertChild(child, zOrder);
    child->setTag(tag);
    child->setParent(this);
    // Under a parent that is not running the hooks are left out; the child enters later, when the
    // parent's onEnter walks its children.
    if (m_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int z) {
    m_reorderChildDirty = true;
    m_children->addObject(child);
    child->_setZOrder(z);
    child->m_orderOfArrival = ++g_globalOrderOfArrival;
}

// Searches direct children only. Tags need not be unique.
Node* Node::getChildByTag(int tag) const {
    for (Ref* r : m_children->data()) {
        Node* child = static_cast<Node*>(r);
        if (child->m_tag == tag)
            return child;
    }
    return nullptr;
}

Node* Node::getChildAt(std::size_t index) const {
    return static_cast<Node*>(m_children->objectAtIndex(index));
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (m_parent)
        m_parent->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child)
        return;
    // A node that is not in this list, such as another node's child, is ignored without an
    // assertion.
    std::size_t index = m_children->indexOfObject(child);
    if (index == Array::npos)
        return;
    detachChild(child, index, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    Node* child = getChildByTag(tag);
    if (child)
        removeChild(child, cleanup);
}

void Node::detachChild(Node* child, std::size_t index, bool doCleanup) {
    (void)index;
    // The child may be running the very callback that removes it.
    RefPtr<Node> keep(child);
    if (m_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup the timers and actions stay registered but paused by onExit, so they resume
    // when the child enters again.
    if (doCleanup)
        child->cleanup();
    // The exit hooks may have changed the list already.
    if (child->m_parent == this)
        child->setParent(nullptr);
    // Removal goes by pointer, because an index taken before the hooks ran may now belong to
    // another child.
    m_children->removeObject(child);
}

// The first pass lets the children exit while the list is still whole, the second takes them out.
// A child that a hook adds meanwhile is not in the snapshot and stays.
void Node::removeAllChildrenWithCleanup(bool cleanup) {
    std::vector<RefPtr<Node>> snapshot;
    for (Ref* r : m_children->data())
        snapshot.emplace_back(static_cast<Node*>(r));
    for (auto& child : snapshot) {
        if (m_running) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        if (cleanup)
            child->cleanup();
        if (child->m_parent == this)
            child->setParent(nullptr);
    }
    for (auto& child : snapshot)
        m_children->removeObject(child.get());
}

void Node::reorderChild(Node* child, int zOrder) {
    if (!engineAssert(child != nullptr, "child must not be null"))
        return;
    m_reorderChildDirty = true;
    // The number is renewed even when z is unchanged, which moves the child behind its equals: of
    // arrivals 1, 2, 3 at z 0, reordering the first gives it 4, and it is drawn last.
    child->m_orderOfArrival = ++g_globalOrderOfArrival;
    // Calling setZOrder here would come back to reorderChild through the parent and never end.
    child->_setZOrder(zOrder);
}

void Node::sortAllChildren() {
    if (!m_reorderChildDirty)
        return;
    m_reorderChildDirty = false;
    // Each child is held by the snapshot while the array slots are rewritten.
    std::vector<RefPtr<Node>> sorted;
    sorted.reserve(m_children->count());
    for (Ref* r : m_children->data())
        sorted.emplace_back(static_cast<Node*>(r));
    // The (z, arrival) pairs (0,5), (-1,7), (0,6) become (-1,7), (0,5), (0,6), so among equal z
    // the later arrival is drawn on top.
    std::stable_sort(sorted.begin(), sorted.end(), [](const RefPtr<Node>& a, const RefPtr<Node>& b) {
        if (a->m_zOrder != b->m_zOrder)
            return a->m_zOrder < b->m_zOrder;
        return a->m_orderOfArrival < b->m_orderOfArrival;
    });
    for (std::size_t i = 0; i < sorted.size(); ++i)
        m_children->replaceObjectAtIndex(i, sorted[i].get());
}

void Node::setZOrder(int z) {
    // This is the whole change for a node without a parent. With one, reorderChild sets the same z
    // again and adds the arrival number and the dirty flag.
    _setZOrder(z);
    if (m_parent)
        m_parent->reorderChild(this, z);
}

// The snapshot fixes who is called: a child added by fn is not reached, and one removed by fn is
// kept alive and still called.
void Node::forEachChild(const std::function<void(Node*)>& fn) const {
    std::vector<RefPtr<Node>> snapshot;
    snapshot.reserve(m_children->count());
    for (Ref* r : m_children->data())
        snapshot.emplace_back(static_cast<Node*>(r));
    for (auto& child : snapshot)
        fn(child.get());
}

// --- lifecycle ---

void Node::onEnter() {
    // Set before the walk, so a child that a child's hook adds here is entered by addChild. It is
    // missing from the snapshot and therefore enters once.
    m_running = true;
    forEachChild([](Node* c) { c->onEnter(); });
    resumeSchedulerAndActions();
}

void Node::onEnterTransitionDidFinish() {
    forEachChild([](Node* c) { c->onEnterTransitionDidFinish(); });
}

void Node::onExitTransitionDidStart() {
    forEachChild([](Node* c) { c->onExitTransitionDidStart(); });
}

void Node::onExit() {
    pauseSchedulerAndActions();
    // Cleared before the walk: a child removed by a hook meanwhile gets no exit calls from
    // detachChild, and the snapshot still gives it its one onExit.
    m_running = false;
    forEachChild([](Node* c) { c->onExit(); });
}

// Where onExit only pauses, this removes the timers and actions, so a later onEnter does not bring
// them back.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    forEachChild([](Node* c) { c->cleanup(); });
}

// --- geometry ---

void Node::setPosition(const Point& position) {
    m_position = position;
}

void Node::getPosition(float* x, float* y) const {
    if (x)
        *x = m_position.x;
    if (y)
        *y = m_position.y;
}

void Node::setAnchorPoint(const Point& anchor) {
    m_anchorPoint = anchor;
    // The anchor is a fraction of the content size: (0.5, 0.5) on a 200 by 100 node gives (100,
    // 50). setContentSize repeats the product, so the two setters may come in either order.
    m_anchorPointInPoints = Point(m_contentSize.width * anchor.x, m_contentSize.height * anchor.y);
}

void Node::ignoreAnchorPointForPosition(bool ignore) {
    m_ignoreAnchorPointForPosition = ignore;
}

void Node::setContentSize(const Size& size) {
    m_contentSize = size;
    m_anchorPointInPoints = Point(size.width * m_anchorPoint.x, size.height * m_anchorPoint.y);
}

void Node::setScale(float scale) {
    // Going through the per-axis setters lets an override of either see uniform scaling as well.
    setScaleX(scale);
    setScaleY(scale);
}

void Node::setScale(float scaleX, float scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void Node::setScaleX(float scaleX) {
    m_scaleX = scaleX;
}
void Node::setScaleY(float scaleY) {
    m_scaleY = scaleY;
}

void Node::setRotation(float degrees) {
    setRotationX(degrees);
    setRotationY(degrees);
}

void Node::setRotationX(float degrees) {
    m_rotationX = degrees;
}
void Node::setRotationY(float degrees) {
    m_rotationY = degrees;
}
void Node::setSkewX(float degrees) {
    m_skewX = degrees;
}
void Node::setSkewY(float degrees) {
    m_skewY = degrees;
}

// --- transforms ---

AffineTransform Node::nodeToParentTransform() const {
    // A local point is moved to the anchor, skewed, scaled, rotated (clockwise,
    // y up), then placed at the position. Rotation Y turns the x axis and
    // rotation X the y axis; equal values are a plain rotation.
    float ry = -m_rotationY * kDegreesToRadians, rx = -m_rotationX * kDegreesToRadians;
    // For a rotation of 90 at scale 1, a is about 0 and b is -1: the local x axis points down in
    // the parent, a clockwise turn.
    float a = std::cos(ry) * m_scaleX, b = std::sin(ry) * m_scaleX;
    float c = -std::sin(rx) * m_scaleY, d = std::cos(rx) * m_scaleY;
    if (m_skewX != 0 || m_skewY != 0) {
        float tanX = std::tan(m_skewX * kDegreesToRadians), tanY = std::tan(m_skewY * kDegreesToRadians);
        // Each new value reads the old a to d, hence the temporaries. With skew X 45, no rotation
        // and scale 1, c becomes 1, so the local point (0, 1) leans over to (1, 1).
        float na = a + tanY * c, nb = b + tanY * d;
        float nc = tanX * a + c, nd = tanX * b + d;
        a = na, b = nb, c = nc, d = nd;
    }
    Point origin = m_position;
    if (m_ignoreAnchorPointForPosition)
        origin += m_anchorPointInPoints;
    const Point& ap = m_anchorPointInPoints;
    // Chosen so that the anchor lands on origin. With position (100, 50), anchor (10, 5) in points
    // and scale 2, the offset is (80, 40), and the anchor maps to 10 * 2 + 80 = 100 and 5 * 2 + 40
    // = 50.
    float tx = origin.x - ap.x * a - ap.y * c;
    float ty = origin.y - ap.x * b - ap.y * d;
    return AffineTransform::make(a, b, c, d, tx, ty);
}

AffineTransform Node::parentToNodeTransform() const {
    return nodeToParentTransform().invert();
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // Starts from the node's own transform and appends each ancestor's, innermost first; swapping
    // the operands would apply the parents before the node. Nothing is cached, so each call walks
    // up to the root.
    for (const Node* p = m_parent; p; p = p->m_parent)
        t = t.concat(p->nodeToParentTransform());
    return t;
}

AffineTransform Node::worldToNodeTransform() const {
    return nodeToWorldTransform().invert();
}

Point Node::convertToNodeSpace(const Point& worldPoint) const {
    return worldToNodeTransform().apply(worldPoint);
}

Point Node::convertToWorldSpace(const Point& nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

Point Node::convertToNodeSpaceAR(const Point& worldPoint) const {
    // The anchor is subtracted in node space, after the conversion, so a world point lying on the
    // anchor gives (0, 0). convertToWorldSpaceAR mirrors this by adding it before converting.
    return convertToNodeSpace(worldPoint) - m_anchorPointInPoints;
}

Point Node::convertToWorldSpaceAR(const Point& nodePoint) const {
    return convertToWorldSpace(nodePoint + m_anchorPointInPoints);
}

Point Node::convertTouchToNodeSpace(const Touch* touch) const {
    return touch ? convertToNodeSpace(touch->getLocation()) : Point();
}

Point Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    return touch ? convertToNodeSpaceAR(touch->getLocation()) : Point();
}

// Covers this node's content size only, not its children. A 200 by 100 node rotated by 90 gives a
// box 100 wide and 200 high.
Rect Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect(0, 0, m_contentSize.width, m_contentSize.height));
}

// --- slots ---

void Node::setUserObject(Ref* object) {
    m_userObject.reset(object);
}

// --- drawing ---

void Node::visit() {
    if (!isVisible())
        return;
    // Reads what the parent stored in its own visit, so a parent has to set m_drawTransform before
    // it visits its children.
    AffineTransform parentTransform = m_parent ? m_parent->m_drawTransform : AffineTransform::identity();
    AffineTransform local = nodeToParentTransform();
    // The shift is applied first, in the node's own units, so its scale and rotation act on it
    // too. Being part of m_drawTransform, it carries on to the children.
    if (m_camera.isDirty())
        local = AffineTransform::identity().translate(-m_camera.eyeX(), -m_camera.eyeY()).concat(local);
    m_drawTransform = local.concat(parentTransform);

    sortAllChildren();
    Renderer* renderer = Director::getInstance()->getRenderer();
    std::size_t i = 0;
    // The sorted order puts negative z first, so this loop stops at the first child with z 0 or
    // more. The index is kept, and the loop after draw goes on from there.
    for (; i < m_children->count(); ++i) {
        Node* child = getChildAt(i);
        if (child->m_zOrder >= 0)
            break;
        child->visit();
    }
    if (renderer)
        renderer->drawNode(this, m_drawTransform);
    draw();
    for (; i < m_children->count(); ++i)
        getChildAt(i)->visit();
}

// --- timers ---

void Node::setScheduler(Scheduler* scheduler) {
    if (scheduler == m_scheduler)
        return;
    // Timers are dropped, not moved to the new scheduler. The early return above keeps them when
    // the same scheduler is set again.
    if (m_scheduler)
        m_scheduler->unscheduleAllForTarget(this);
    m_scheduler.reset(scheduler);
}

void Node::scheduleSelector(SelSchedule selector, float interval, unsigned int repeat, float delay) {
    // The last argument is the paused state: a timer set before the node runs waits for onEnter to
    // resume it.
    if (m_scheduler)
        m_scheduler->scheduleSelector(selector, this, interval, repeat, delay, !m_running);
}

void Node::unscheduleSelector(SelSchedule selector) {
    if (m_scheduler)
        m_scheduler->unscheduleSelector(selector, this);
}

void Node::schedule(ScheduleFunc fn, const std::string& key, float interval, unsigned int repeat,
                    float delay) {
    if (m_scheduler)
        m_scheduler->schedule(std::move(fn), this, key, interval, repeat, delay, !m_running);
}

void Node::scheduleOnce(ScheduleFunc fn, const std::string& key, float delay) {
    schedule(std::move(fn), key, 0.0f, 0, delay);
}

void Node::unschedule(const std::string& key) {
    if (m_scheduler)
        m_scheduler->unschedule(TimerKey(key), this);
}

bool Node::isScheduled(const std::string& key) const {
    return m_scheduler && m_scheduler->isScheduled(TimerKey(key), this);
}

void Node::scheduleUpdateWithPriority(int priority) {
    // The lambda captures this without retaining the node; the destructor's unscheduleAllForTarget
    // ends the calls.
    if (m_scheduler)
        m_scheduler->scheduleUpdate(this, priority, !m_running, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() {
    if (m_scheduler)
        m_scheduler->unscheduleUpdate(this);
}

void Node::unscheduleAllSelectors() {
    if (m_scheduler)
        m_scheduler->unscheduleAllForTarget(this);
}

void Node::pauseSchedulerAndActions() {
    if (m_scheduler)
        m_scheduler->pauseTarget(this);
    if (m_actionManager)
        m_actionManager->pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    if (m_scheduler)
        m_scheduler->resumeTarget(this);
    if (m_actionManager)
        m_actionManager->resumeTarget(this);
}

// --- actions ---

void Node::setActionManager(ActionManager* manager) {
    if (manager == m_actionManager)
        return;
    // Has to come before the reset, since stopAllActions works on whichever manager is current.
    stopAllActions();
    m_actionManager.reset(manager);
}

Action* Node::runAction(Action* action) {
    if (!engineAssert(action != nullptr, "Argument must be non-nil"))
        return nullptr;
    // Without a manager nothing is started, yet the action is still returned.
    if (m_actionManager)
        m_actionManager->addAction(action, this, !m_running);
    return action;
}

void Node::stopAllActions() {
    if (m_actionManager)
        m_actionManager->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    if (m_actionManager)
        m_actionManager->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    if (m_actionManager)
        m_actionManager->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return m_actionManager ? m_actionManager->getActionByTag(tag, this) : nullptr;
}

std::size_t Node::numberOfRunningActions() const {
    return m_actionManager ? m_actionManager->numberOfRunningActionsInTarget(this) : 0;
}

bool Node::hasVisibleParents() const {
    for (const Node* up = m_parent; up; up = up->getParent())
        if (!up->isVisible())
            return false;
    return true;
}

} // namespace engine
