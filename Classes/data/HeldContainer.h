#pragma once
// Records that own engine containers create them in init and keep them until
// they die; these helpers do both halves.
#include "engine/base/Ref.h"

// Creates the container and keeps it in the slot; false when it cannot be
// made (init then fails).
template <class Container> bool createHeld(Container*& slot) {
    Container* made = Container::create();
    engine::assignRetained(slot, made);
    return made != nullptr;
}

// Lets the container go and forgets it.
template <class Container> void releaseHeld(Container*& slot) {
    engine::releaseIf(slot);
    slot = nullptr;
}
