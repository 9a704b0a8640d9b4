#pragma once
// The factories' common step: allocate a T, run the given initialiser on it
// and hand it back autoreleased, or destroy it and answer null when the
// initialiser fails.
#include "engine/base/Create.h"

template <class T, class Init> T* createWith(Init init) {
    return engine::createRefWith<T>(init);
}
