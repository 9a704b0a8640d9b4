/*
 * Finds a pooled bone node's timeline and ground animation, and puts the node under a figure or
 * takes it off again.
 */
#include "manager/sprite/BoneAttachment.h"

#include "db/DBTables.h"
#include "manager/effect/CBoneAnimatManager.h"

namespace boneattach {

engine::LayoutAnimationManager* timelineOf(engine::Node* node) {
    return node ? dynamic_cast<engine::LayoutAnimationManager*>(node->getUserObject()) : nullptr;
}

void attachUnder(engine::Node* parent, engine::Node* node, int z) {
    if (node->getParent())
        node->getParent()->reorderChild(node, z);
    else
        parent->addChild(node, z);
}

engine::Node* groundOf(const engine::Node* node, int& id) {
    // The pool attaches the animation's resource row as user data.
    const auto* row = node ? static_cast<const T_RESOURCE*>(node->getUserData()) : nullptr;
    // A missing node or row gives id 0, and no id of 0 or below reaches the pool.
    id = row ? row->f_under_id : 0;
    return id > 0 ? CBoneAnimatManager::getInstance()->getBoneAnimat(id, false) : nullptr;
}

void release(engine::Node* node, const engine::Node* kept) {
    if (!node || node == kept)
        return;
    // The tag is reset first, because the removal may drop the last reference to the node.
    node->setTag(0);
    node->removeFromParentAndCleanup(true);
}

} // namespace boneattach
