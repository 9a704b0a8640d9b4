#include "manager/WindowTouch.h"

#include "engine/base/Array.h"
#include "engine/scene/Node.h"
#include "manager/UIManager.h"

namespace windowtouch {

namespace {

// The nearest of the node and its ancestors that is a window on the UI stack, or null.
const engine::Node* stackedWindowOf(const engine::Node* node) {
    UIManager* stack = UIManager::getInstance();
    engine::Array* windows = stack ? stack->getUIArray() : nullptr;
    if (!windows)
        return nullptr;
    for (const engine::Node* up = node; up; up = up->getParent())
        if (windows->containsObject(up))
            return up;
    return nullptr;
}

} // namespace

bool sharesClaim(engine::TargetedTouchDelegate* claimer, engine::TargetedTouchDelegate* next) {
    const engine::Node* window = stackedWindowOf(dynamic_cast<engine::Node*>(claimer));
    return !window || stackedWindowOf(dynamic_cast<engine::Node*>(next)) == window;
}

} // namespace windowtouch
