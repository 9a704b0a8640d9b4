#pragma once
// Node utilities shared by the widgets.
namespace engine {
class Node;
}

class NodeStaticMethod {
public:
    // True when every ancestor, from the parent up to the root, is visible;
    // the node's own visibility is not looked at.
    static bool hasVisibleParents(const engine::Node* node);
};
