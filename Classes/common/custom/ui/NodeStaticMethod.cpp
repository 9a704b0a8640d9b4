#include "common/custom/ui/NodeStaticMethod.h"

#include "engine/scene/Node.h"

bool NodeStaticMethod::hasVisibleParents(const engine::Node* node) {
    if (!node)
        return true;
    for (const engine::Node* up = node->getParent(); up; up = up->getParent())
        if (!up->isVisible())
            return false;
    return true;
}
