#pragma once
// Reference counting shared by every engine and game object.
#include <cstddef>
#include <cstdint>

namespace engine {

struct WeakRefBlock;

class Ref {
public:
    Ref();
    virtual ~Ref();
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain();
    // Deletes the object when the count reaches zero.
    void release();
    // Adds one pending release to the current auto-release pool; drained once per frame.
    Ref* autorelease();

    unsigned int retainCount() const { return m_referenceCount; }
    unsigned int getID() const { return m_uID; }
    // Id under which the script engine tracks this object (0 when never pushed).
    int m_nLuaID = 0;

    // Objects alive right now; tests use it to show nothing stayed behind.
    static std::size_t liveCount();

    // Called from every destructor, so that timers and script references of a
    // dying object go with it. Hooks are installed once by the scheduler and the
    // script engine.
    using DestroyHook = void (*)(Ref*);
    static void addDestroyHook(DestroyHook hook);

    // Set by a scheduler when it first takes the object as a target, so that
    // its destroy hook skips at once the many objects that never had a timer.
    void markScheduled() { m_bScheduled = true; }
    bool wasScheduled() const { return m_bScheduled; }

    // The block the weak references of this object share, made on first use;
    // the caller takes one hold on it (see WeakRef.h).
    WeakRefBlock* acquireWeakRefBlock();

protected:
    unsigned int m_referenceCount = 1;
    unsigned int m_uID;

private:
    // Tells the weak references that the object is gone: once the last
    // release starts its destruction (so none of them reads a half-destroyed
    // object) and again from the destructor, for objects deleted directly.
    void expireWeakRefs();

    bool m_bScheduled = false;
    WeakRefBlock* m_pWeakRefBlock = nullptr;
};

template <class T> inline T* retainIf(T* p) {
    if (p)
        p->retain();
    return p;
}

template <class T> inline void releaseIf(T* p) {
    if (p)
        p->release();
}

// Stores `value` in `slot`, retaining the new value before releasing the old one
// so that assigning the object already held never frees it.
template <class T, class U> inline void assignRetained(T*& slot, U* value) {
    if (value)
        value->retain();
    if (slot)
        slot->release();
    slot = value;
}

} // namespace engine
