#pragma once
// The scene-graph node: tree, geometry, lifecycle, timers and actions.
//
// Child order: adding appends; every add and reorder gives the child a new
// arrival number. The list is sorted by (z, arrival) when the parent is visited
// in a frame's draw pass and when sortAllChildren is called, and stands as it is
// in between.
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/base/Array.h"
#include "engine/base/Create.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scheduler.h"

namespace engine {

class Action;
class ActionManager;
class Touch;

constexpr int kNodeTagInvalid = -1;

class Node : public Ref {
public:
    Node();
    ~Node() override;

    static Node* create();
    virtual bool init();

    // --- tree ---
    // z and tag default to the child's own.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    // First match in list order, or null.
    Node* getChildByTag(int tag) const;
    // Never null; the array itself belongs to the node.
    Array* getChildren() const { return m_children.get(); }
    std::size_t getChildrenCount() const { return m_children->count(); }
    Node* getChildAt(std::size_t index) const;
    Node* getParent() const { return m_parent; }
    virtual void setParent(Node* parent) { m_parent = parent; }

    void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);

    // Gives the child a new z and a new arrival number; the list is re-sorted at the next visit or sort.
    virtual void reorderChild(Node* child, int zOrder);
    virtual void sortAllChildren();

    // The node's own z-order change (called by addChild, reorderChild and setZOrder).
    virtual void _setZOrder(int z) { m_zOrder = z; }
    // Through the parent when there is one, so that it re-sorts.
    virtual void setZOrder(int z);
    int getZOrder() const { return m_zOrder; }
    unsigned int getOrderOfArrival() const { return m_orderOfArrival; }

    // Tags are 32-bit patterns: constants above 2^31 are stored as their bit pattern.
    virtual void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }

    // --- lifecycle ---
    // Enter marks the subtree running and resumes its timers and actions; the
    // node's own hook runs before its children's.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    // Pauses timers and actions and clears the running flag, then the children exit.
    virtual void onExit();
    bool isRunning() const { return m_running; }
    // Stops actions and timers of the whole subtree.
    virtual void cleanup();

    // --- geometry ---
    virtual void setPosition(const Point& position);
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    const Point& getPosition() const { return m_position; }
    void getPosition(float* x, float* y) const;
    void setPositionX(float x) { setPosition(Point(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Point(m_position.x, y)); }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }

    virtual void setAnchorPoint(const Point& anchor);
    const Point& getAnchorPoint() const { return m_anchorPoint; }
    const Point& getAnchorPointInPoints() const { return m_anchorPointInPoints; }
    // With the flag on, the node's lower-left corner sits at its position.
    virtual void ignoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchorPointForPosition; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return m_contentSize; }

    virtual void setScale(float scale);
    virtual void setScale(float scaleX, float scaleY);
    // The X scale; the two are expected to be equal when this is asked.
    virtual float getScale() const { return m_scaleX; }
    virtual void setScaleX(float scaleX);
    virtual float getScaleX() const { return m_scaleX; }
    virtual void setScaleY(float scaleY);
    virtual float getScaleY() const { return m_scaleY; }

    // Degrees, clockwise with y pointing up.
    virtual void setRotation(float degrees);
    virtual float getRotation() const { return m_rotationX; }
    virtual void setRotationX(float degrees);
    float getRotationX() const { return m_rotationX; }
    virtual void setRotationY(float degrees);
    float getRotationY() const { return m_rotationY; }
    virtual void setSkewX(float degrees);
    float getSkewX() const { return m_skewX; }
    virtual void setSkewY(float degrees);
    float getSkewY() const { return m_skewY; }

    virtual void setVisible(bool visible) { m_visible = visible; }
    virtual bool isVisible() const { return m_visible; }
    // True when every ancestor, from the parent up to the root, is visible; the node's own visibility is not
    // asked. Touch handlers ask it so that nothing under a hidden node takes a touch.
    bool hasVisibleParents() const;

    // --- transforms and conversions (the camera is not part of them) ---
    virtual AffineTransform nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    Point convertToNodeSpace(const Point& worldPoint) const;
    Point convertToWorldSpace(const Point& nodePoint) const;
    // Relative to the anchor point.
    Point convertToNodeSpaceAR(const Point& worldPoint) const;
    Point convertToWorldSpaceAR(const Point& nodePoint) const;
    Point convertTouchToNodeSpace(const Touch* touch) const;
    Point convertTouchToNodeSpaceAR(const Touch* touch) const;
    // The content rectangle in the parent's space, axis-aligned.
    Rect boundingBox() const;

    // --- slots ---
    // Retained.
    virtual void setUserObject(Ref* object);
    Ref* getUserObject() const { return m_userObject.get(); }
    void setUserData(void* data) { m_userData = data; }
    void* getUserData() const { return m_userData; }

    // Shifts what is drawn of this subtree; never positions or conversions.
    Camera* getCamera() { return &m_camera; }
    const Camera* getCamera() const { return &m_camera; }

    // --- drawing ---
    // Skips invisible subtrees, sorts the children, computes the draw
    // transform, draws the children below z 0, then itself, then the rest.
    virtual void visit();
    virtual void draw() {}
    // The transform of the last visit, camera shifts included.
    const AffineTransform& getDrawTransform() const { return m_drawTransform; }

    // --- timers ---
    virtual void setScheduler(Scheduler* scheduler);
    Scheduler* getScheduler() const { return m_scheduler.get(); }
    // Called every frame once scheduleUpdate has been called.
    virtual void update(float dt) { (void)dt; }

    template <class T> void schedule(void (T::*fn)(float)) {
        scheduleSelector(engine::scheduleSelector(fn), 0.0f, kRepeatForever, 0.0f);
    }
    template <class T> void schedule(void (T::*fn)(float), float interval) {
        scheduleSelector(engine::scheduleSelector(fn), interval, kRepeatForever, 0.0f);
    }
    template <class T> void schedule(void (T::*fn)(float), float interval, unsigned int repeat, float delay) {
        scheduleSelector(engine::scheduleSelector(fn), interval, repeat, delay);
    }
    template <class T> void scheduleOnce(void (T::*fn)(float), float delay) {
        scheduleSelector(engine::scheduleSelector(fn), 0.0f, 0, delay);
    }
    template <class T> void unschedule(void (T::*fn)(float)) {
        unscheduleSelector(engine::scheduleSelector(fn));
    }
    template <class T> bool isScheduled(void (T::*fn)(float)) const {
        return m_scheduler->isScheduled(TimerKey(engine::scheduleSelector(fn)), this);
    }
    void scheduleSelector(SelSchedule selector, float interval, unsigned int repeat, float delay);
    void unscheduleSelector(SelSchedule selector);
    // Function timers, identified by key.
    void schedule(ScheduleFunc fn, const std::string& key, float interval = 0.0f,
                  unsigned int repeat = kRepeatForever, float delay = 0.0f);
    void scheduleOnce(ScheduleFunc fn, const std::string& key, float delay);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;

    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    // Timers and the update of this node only.
    void unscheduleAllSelectors();
    // This node's own timers and actions; not its children's.
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // --- actions ---
    virtual void setActionManager(ActionManager* manager);
    ActionManager* getActionManager() const { return m_actionManager.get(); }
    // Starts the action on this node (paused until the node runs); returns it.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t numberOfRunningActions() const;

protected:
    // Detaches a child: exit hooks when running, cleanup when asked, then release.
    void detachChild(Node* child, std::size_t index, bool doCleanup);
    void insertChild(Node* child, int z);
    // Walks the children over a retained snapshot, so a hook may change the list.
    void forEachChild(const std::function<void(Node*)>& fn) const;

    Point m_position;
    Point m_anchorPoint;
    Point m_anchorPointInPoints;
    Size m_contentSize;
    float m_scaleX = 1, m_scaleY = 1;
    float m_rotationX = 0, m_rotationY = 0;
    float m_skewX = 0, m_skewY = 0;
    bool m_ignoreAnchorPointForPosition = false;
    bool m_visible = true;
    bool m_running = false;
    bool m_reorderChildDirty = false;
    int m_zOrder = 0;
    unsigned int m_orderOfArrival = 0;
    int m_tag = kNodeTagInvalid;

    Node* m_parent = nullptr;
    RefPtr<Array> m_children;
    RefPtr<Ref> m_userObject;
    void* m_userData = nullptr;
    Camera m_camera;
    AffineTransform m_drawTransform;

    RefPtr<Scheduler> m_scheduler;
    RefPtr<ActionManager> m_actionManager;
};

// Allocates, runs init and autoreleases; destroys and returns null when init fails.
template <class T, class... Args> T* createNode(Args&&... args) {
    return createRef<T>(std::forward<Args>(args)...);
}

} // namespace engine
