/*
 * Counts references and deletes an object when its count reaches zero. An object is born with a
 * count of 1 owned by its creator. Destruction first clears the weak references, then runs the
 * hooks.
 */
#include "engine/base/Ref.h"

#include <atomic>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/WeakRef.h"

namespace engine {

namespace {
std::atomic<std::size_t> g_live{0};
unsigned int g_nextId = 1;
std::vector<Ref::DestroyHook>& hooks() {
    static std::vector<Ref::DestroyHook> h;
    return h;
}
} // namespace

Ref::Ref() : m_uID(g_nextId++) {
    ++g_live;
}

Ref::~Ref() {
    expireWeakRefs();
    // Derived parts are already destroyed here, so a hook may use the pointer only as a plain Ref.
    for (DestroyHook hook : hooks())
        hook(this);
    --g_live;
}

void Ref::retain() {
    engineAssert(m_referenceCount > 0, "reference count should be greater than 0");
    ++m_referenceCount;
}

void Ref::release() {
    engineAssert(m_referenceCount > 0, "reference count should be greater than 0");
    if (m_referenceCount == 0)
        return;
    if (--m_referenceCount == 0) {
        expireWeakRefs();
        delete this;
    }
}

Ref* Ref::autorelease() {
    AutoreleasePool::instance().addObject(this);
    return this;
}

WeakRefBlock* Ref::acquireWeakRefBlock() {
    if (!m_pWeakRefBlock)
        m_pWeakRefBlock = new WeakRefBlock{this, 1};
    // A new block starts with the object's own hold, so the first caller raises holds from 1 to 2.
    ++m_pWeakRefBlock->holds;
    return m_pWeakRefBlock;
}

void Ref::expireWeakRefs() {
    WeakRefBlock* block = m_pWeakRefBlock;
    if (!block)
        return;
    // Detaching first makes the destructor's second call do nothing, so the object's hold is
    // dropped once.
    m_pWeakRefBlock = nullptr;
    block->object = nullptr;
    dropWeakRefBlock(block);
}

std::size_t Ref::liveCount() {
    return g_live.load();
}

void Ref::addDestroyHook(DestroyHook hook) {
    for (DestroyHook h : hooks())
        if (h == hook)
            return;
    hooks().push_back(hook);
}

} // namespace engine
