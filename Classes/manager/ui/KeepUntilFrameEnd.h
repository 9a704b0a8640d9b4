#pragma once
// Keeps each object alive to the end of the frame: the press or tick that
// closes a window is still running in it and its controller.
#include <initializer_list>

#include "engine/base/Ref.h"

inline void keepUntilFrameEnd(std::initializer_list<engine::Ref*> objects) {
    for (engine::Ref* object : objects) {
        object->retain();
        object->autorelease();
    }
}
