#pragma once
// The one way reference-counted objects are made: allocate without throwing,
// run the initialiser and hand the object back auto-released. An object whose
// initialiser refuses goes through its reference count, never `delete`, so
// its destroy hooks and weak references see the same end as any other.
// Null when the allocation fails or the initialiser refuses.
#include <new>
#include <utility>

namespace engine {

// The steps after the allocation, for a class whose constructor only its own
// code may call: it allocates with `new (std::nothrow)` and hands the result
// here. `init(object)` answers whether the object is usable; an init that
// throws releases the object before the exception goes on.
template <class T, class Init> T* adoptCreated(T* object, Init&& init) {
    if (!object)
        return nullptr;
    bool initialised = false;
    try {
        initialised = std::forward<Init>(init)(object);
    } catch (...) {
        object->release();
        throw;
    }
    if (!initialised) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

// Allocates a T from the constructor arguments and runs `init` on it.
template <class T, class Init, class... CtorArgs> T* createRefWith(Init&& init, CtorArgs&&... ctorArgs) {
    return adoptCreated(new (std::nothrow) T(std::forward<CtorArgs>(ctorArgs)...), std::forward<Init>(init));
}

// The initialiser of objects complete once constructed.
struct NoInit {
    template <class T> bool operator()(T*) const { return true; }
};
inline constexpr NoInit noInit{};

// Default-constructs a T and runs its `init` with the given arguments.
template <class T, class... Args> T* createRef(Args&&... args) {
    return createRefWith<T>([&](T* object) { return object->init(std::forward<Args>(args)...); });
}

} // namespace engine
