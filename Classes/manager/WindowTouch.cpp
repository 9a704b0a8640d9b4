#include "manager/WindowTouch.h"

#include "engine/base/Array.h"
#include "engine/scene/Node.h"
#include "manager/UIManager.h"

namespace windowtouch {

namespace {

// The window a node takes its touches in: the outermost of the node and its
// ancestors that is on the UI stack, or null. A part of a window stacked on
// its own (a list's content, its rows, a page) is still that window, so a
// row, its list and the list's window share the row's touch.
const engine::Node* stackedWindowOf(const engine::Node* node) {
    UIManager* stack = UIManager::getInstance();
    engine::Array* windows = stack ? stack->getUIArray() : nullptr;
    if (!windows)
        return nullptr;
    const engine::Node* window = nullptr;
    for (const engine::Node* up = node; up; up = up->getParent())
        if (windows->containsObject(up))
            window = up;
    return window;
}

} // namespace

bool sharesClaim(engine::TargetedTouchDelegate* claimer, engine::TargetedTouchDelegate* next) {
    const engine::Node* window = stackedWindowOf(dynamic_cast<engine::Node*>(claimer));
    return !window || stackedWindowOf(dynamic_cast<engine::Node*>(next)) == window;
}

} // namespace windowtouch
