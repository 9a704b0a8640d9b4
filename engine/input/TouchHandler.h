#pragma once
// Registrations in the touch dispatcher: one per delegate, with its priority.
// A new handler starts with one reference, owned by whoever made it.
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/input/DelegateHandler.h"
#include "engine/scene/InputDelegates.h"

namespace engine {

class TouchHandler : public DelegateHandler {
public:
    int getPriority() const { return m_priority; }
    virtual bool isTargeted() const = 0;

protected:
    template <class D>
    TouchHandler(D* delegate, int priority) : DelegateHandler(delegate), m_priority(priority) {}

private:
    int m_priority;
};

// One touch at a time; remembers the touches its delegate claimed.
class TargetedTouchHandler : public TouchHandler {
public:
    TargetedTouchHandler(TargetedTouchDelegate* delegate, int priority, bool swallows)
        : TouchHandler(delegate, priority), m_delegate(delegate), m_swallowsTouches(swallows) {}
    TargetedTouchDelegate* getDelegate() const { return m_delegate; }
    bool isSwallowsTouches() const { return m_swallowsTouches; }
    bool isTargeted() const override { return true; }

    bool hasClaimed(const Touch* touch) const;
    void claim(Touch* touch);
    void unclaim(const Touch* touch);
    std::size_t claimedCount() const { return m_claimed.size(); }

private:
    TargetedTouchDelegate* m_delegate;
    bool m_swallowsTouches;
    std::vector<RefPtr<Touch>> m_claimed;
};

// All touches at once, as sets.
class StandardTouchHandler : public TouchHandler {
public:
    StandardTouchHandler(StandardTouchDelegate* delegate, int priority)
        : TouchHandler(delegate, priority), m_delegate(delegate) {}
    StandardTouchDelegate* getDelegate() const { return m_delegate; }
    bool isTargeted() const override { return false; }

private:
    StandardTouchDelegate* m_delegate;
};

} // namespace engine
