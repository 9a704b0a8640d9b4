#pragma once
// Records that own engine containers create them in init and keep them until
// they die; these helpers do both halves.
#include "engine/base/RefPtr.h"

// Creates the container and keeps it in the slot; false when it cannot be
// made (init then fails).
template <class Container> bool createHeld(engine::RefPtr<Container>& slot) {
    slot = Container::create();
    return slot != nullptr;
}

// Lets the container go and forgets it.
template <class Container> void releaseHeld(engine::RefPtr<Container>& slot) {
    slot.reset();
}
