/*
 * Null-tolerant helpers for the node tree: a null node counts as having visible parents and yields
 * no children.
 */
#include "common/custom/ui/NodeStaticMethod.h"

#include "engine/scene/Node.h"

bool NodeStaticMethod::hasVisibleParents(const engine::Node* node) {
    return !node || node->hasVisibleParents();
}

std::vector<engine::RefPtr<engine::Node>> NodeStaticMethod::childrenOf(engine::Node* node) {
    std::vector<engine::RefPtr<engine::Node>> children;
    // The child array itself can be null, which also gives an empty list.
    if (node && node->getChildren())
        for (engine::Ref* child : node->getChildren()->data())
            children.emplace_back(static_cast<engine::Node*>(child));
    return children;
}
