#pragma once
// Node utilities shared by the widgets.
#include <vector>

#include "engine/base/RefPtr.h"

namespace engine {
class Node;
}

class NodeStaticMethod {
public:
    // True when every ancestor, from the parent up to the root, is visible;
    // the node's own visibility is not looked at.
    static bool hasVisibleParents(const engine::Node* node);
    // The node's children held for a walk during which handlers may change them.
    static std::vector<engine::RefPtr<engine::Node>> childrenOf(engine::Node* node);
};
