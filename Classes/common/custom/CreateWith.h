#pragma once
// The factories' common step: allocate a T, run the given initialiser on it
// and hand it back autoreleased, or destroy it and answer null when the
// initialiser fails.
template <class T, class Init> T* createWith(Init init) {
    T* object = new T();
    if (init(object)) {
        object->autorelease();
        return object;
    }
    object->release();
    return nullptr;
}
