#pragma once
// The feature-logic registry of the HUD controller as data: one row per slot,
// in slot order. A row is attached (its creator and hooks filled in) by the
// change that builds its logic class; until then its slot stays null, as after
// a failed creation, and every reader checks.
#include <vector>

namespace engine {
class Ref;
}

struct UILogicRow {
    int slot;
    // The creator's and the logic class's names; null for a slot never filled.
    const char* creatorName;
    const char* logicClass;
    // The first lazily created window bound to the slot, -1 for none.
    int windowId;
    // Answers a new reference the registry owns (not auto-released), or null.
    engine::Ref* (*create)() = nullptr;
    // Whether an object in the slot is of the row's logic class; hooks run
    // only on objects that pass.
    bool (*isClass)(engine::Ref*) = nullptr;
    // Run when the game data is cleared, respectively when the HUD closes its windows.
    void (*reset)(engine::Ref*) = nullptr;
    void (*close)(engine::Ref*) = nullptr;

    bool attached() const { return create != nullptr; }
};

// The run-time class check of a row whose logic class is T.
template <class T> bool isUILogicClass(engine::Ref* object) {
    return dynamic_cast<T*>(object) != nullptr;
}

// The 66 rows, slot i at index i.
const std::vector<UILogicRow>& uiLogicRows();
