#include "manager/UIManager.h"

#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace {
UIManager* s_pUIManager = nullptr;
}

UIManager* UIManager::getInstance() {
    if (!s_pUIManager)
        s_pUIManager = new UIManager();
    return s_pUIManager;
}

void UIManager::purgeInstance() {
    delete s_pUIManager;
    s_pUIManager = nullptr;
}

void UIManager::addUI(engine::Node* node, engine::Node* parent) {
    if (!node || !parent) {
        engine::checkLine("Classes/manager/UIManager", "addUI", __LINE__);
        return;
    }
    // Above every window already under the parent.
    int top = 0;
    engine::Array* children = parent->getChildren();
    for (std::size_t i = 0; i < parent->getChildrenCount(); ++i) {
        auto* child = static_cast<engine::Node*>(children->objectAtIndex(i));
        if (child != node && child->getZOrder() >= top)
            top = child->getZOrder() + 1;
    }
    if (node->getParent() == parent) {
        parent->reorderChild(node, top);
        return;
    }
    if (node->getParent())
        node->removeFromParentAndCleanup(false);
    parent->addChild(node, top);
}
