#include "engine/base/Ref.h"

#include <atomic>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"

namespace engine {

namespace {
std::atomic<std::size_t> g_live{0};
unsigned int g_nextId = 1;
std::vector<Ref::DestroyHook>& hooks() {
    static std::vector<Ref::DestroyHook> h;
    return h;
}
} // namespace

Ref::Ref() : m_uID(g_nextId++) { ++g_live; }

Ref::~Ref() {
    for (DestroyHook hook : hooks()) hook(this);
    --g_live;
}

void Ref::retain() {
    engineAssert(m_referenceCount > 0, "reference count should be greater than 0");
    ++m_referenceCount;
}

void Ref::release() {
    engineAssert(m_referenceCount > 0, "reference count should be greater than 0");
    if (m_referenceCount == 0) return;
    if (--m_referenceCount == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::instance().addObject(this);
    return this;
}

std::size_t Ref::liveCount() { return g_live.load(); }

void Ref::addDestroyHook(DestroyHook hook) {
    for (DestroyHook h : hooks())
        if (h == hook) return;
    hooks().push_back(hook);
}

} // namespace engine
