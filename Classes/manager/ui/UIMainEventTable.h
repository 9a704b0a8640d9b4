#pragma once
// The HUD controller's callback events as data: the ids it subscribes, in
// order, the ids it gives up again, and one row per case of its dispatch.
// A row whose effect needs a class of a feature not built yet names that
// class; the change that builds the class completes the row's case, and
// until then the case does the part the HUD can do (or nothing, when it has
// no case yet).
#include <vector>

#include "common/Event/EventDefine.h"

class UIMainLogic;
namespace engine {
class String;
}

struct UIMainEventRow {
    int id;
    // The constant exported to scripts; empty for ids without one.
    const char* name;
    const char* effect;
    // The class of a later feature that part of the effect waits for; null
    // when the case is complete.
    const char* waitsFor;
    // The case; null while the whole effect waits. Answers the listener result.
    int (*handle)(UIMainLogic& hud, Events::EventInfo& info);
};

// The cases reach the controller's own state, so they are its friend.
struct UIMainEventCases {
    // Every case, ascending by id.
    static const std::vector<UIMainEventRow>& rows();
    // The row of an id; null when the dispatch has no case for it.
    static const UIMainEventRow* find(int id);
    // The ids registerEvent subscribes, in order (the last with a zeroed
    // registration payload), and the ids cancelEvent removes.
    static const std::vector<int>& registeredIds();
    static const std::vector<int>& cancelledIds();
    // A payload's pointer entry read as text: only an engine text object
    // counts, anything else is absent.
    static engine::String* textEntry(void* pointer);
};
