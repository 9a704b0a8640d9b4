#pragma once
// What the touch and key dispatchers share: one registration per delegate, and
// the registration changes that arrive while a dispatch runs.
//
// This area sits below the scene area: it uses the touch and delegate
// interfaces of engine/scene as plain declarations (Touch.h, InputDelegates.h)
// and never calls code compiled there, so the scene area can own the
// dispatchers and call them from layers and the director.
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace engine {

// The address of the whole object behind a delegate pointer. A layer is a
// targeted, a standard and a key delegate at once; each of those pointers
// names the same registration.
template <class D> const void* delegateKey(const D* delegate) {
    return delegate ? dynamic_cast<const void*>(delegate) : nullptr;
}

// One registered delegate. A delegate that is also a Ref is kept alive for as
// long as its registration exists.
class DelegateHandler : public Ref {
public:
    ~DelegateHandler() override;
    const void* getDelegateKey() const { return m_key; }

protected:
    template <class D>
    explicit DelegateHandler(D* delegate)
        : m_key(delegateKey(delegate)), m_retained(dynamic_cast<Ref*>(delegate)) {}

private:
    const void* m_key;
    RefPtr<Ref> m_retained;
};

// Registration changes asked for during a dispatch wait here until the
// outermost dispatch ends. What is applied is the net effect of the calls:
// removals first, in the order made, then the additions; a removal also drops a
// waiting addition of the same delegate, so off-then-on ends registered once
// with the new settings and on-then-off ends unregistered.
class PendingRegistrations {
public:
    PendingRegistrations();

    void beginDispatch() { ++m_depth; }
    // True when the outermost dispatch has just ended.
    bool endDispatch() { return --m_depth == 0; }
    bool isDispatching() const { return m_depth > 0; }

    // An addition of a delegate that already waits to be added changes nothing.
    void add(DelegateHandler* handler);
    void remove(const void* key);
    void removeAll();
    bool isWaitingToAdd(const void* key) const;

    // The handlers waiting to be added, in the order the additions were made.
    Array* handlersToAdd() const { return m_toAdd.get(); }

    struct Changes {
        bool removeAll = false;
        std::vector<const void*> removals;
        std::vector<RefPtr<DelegateHandler>> additions;
        bool empty() const { return !removeAll && removals.empty() && additions.empty(); }
    };
    // Hands over everything waiting and starts afresh.
    Changes take();
    // Forgets everything, the dispatch depth included.
    void clear();

private:
    RefPtr<Array> m_toAdd;
    std::vector<const void*> m_toRemove;
    bool m_toRemoveAll = false;
    int m_depth = 0;
};

} // namespace engine
