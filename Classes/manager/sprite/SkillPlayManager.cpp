/*
 * Keeps one lazily created manager that holds the nodes attached while a preview kind is
 * registered. A fresh manager starts without a kind, so registerType has to run before
 * addSkillPlayNode; otherwise the node is detached and the manager deleted. Nodes leave the array
 * through callBackSkillplay when they end, or together in destroyInstance, which detaches those
 * still tracked.
 */
#include "manager/sprite/SkillPlayManager.h"

#include "engine/base/Log.h"
#include "manager/effect/CBonePreview.h"
#include "manager/effect/EffectLayer.h"

namespace {
SkillPlayManager* s_sharedSkillPlayManager = nullptr;
}

SkillPlayManager* SkillPlayManager::getInstance() {
    if (!s_sharedSkillPlayManager)
        s_sharedSkillPlayManager = new SkillPlayManager();
    return s_sharedSkillPlayManager;
}

bool SkillPlayManager::hasInstance() {
    return s_sharedSkillPlayManager != nullptr;
}

void SkillPlayManager::destroyInstance() {
    SkillPlayManager* manager = s_sharedSkillPlayManager;
    if (!manager)
        return;
    if (manager->m_pNodes && manager->m_pNodes->count() > 0) {
        // A copy: removing a node may report back to the manager.
        const std::vector<engine::Ref*> nodes = manager->m_pNodes->data();
        // Holds the array through the loop independently of the manager's own reference, so a
        // callback made by a removal still finds it alive.
        engine::RefPtr<engine::Array> keep = manager->m_pNodes;
        engine::log("destroy..dictLen=%d", static_cast<int>(nodes.size()));
        for (engine::Ref* object : nodes) {
            auto* node = static_cast<engine::Node*>(object);
            node->stopAllActions();
            node->setTag(0);
            engine::log("pNode=%p", static_cast<void*>(node));
            node->removeFromParent();
        }
    }
    // Cleared before the delete, so from here hasInstance answers false and getInstance would
    // build a new manager with no preview kind.
    s_sharedSkillPlayManager = nullptr;
    delete manager;
}

void SkillPlayManager::addSkillPlayNode(engine::Node* node) {
    if (m_nPreviewType == kNoPreview) {
        if (node) {
            engine::log("invalidpNode=%p,%d", static_cast<void*>(node), node->getTag());
            node->setTag(0);
            node->removeFromParent();
        }
        // Nothing of this object may be touched after this.
        destroyInstance();
        return;
    }
    if (!node)
        return;
    if (!m_pNodes)
        m_pNodes = engine::Array::create();
    m_pNodes->addObject(node);
    engine::log("addPlayNode=%p,%d,%d", static_cast<void*>(node), node->getTag(),
                static_cast<int>(m_pNodes->count()));
}

void SkillPlayManager::callBackSkillplay(engine::Node* node) {
    // The array exists only once a node has been tracked; a report before that has nothing to
    // remove.
    if (!m_pNodes)
        return;
    m_pNodes->removeObject(node);
    engine::log("remove,%d", static_cast<int>(m_pNodes->count()));
}

engine::Node* SkillPlayManager::getHPNewEffect() const {
    return CBonePreview::getInstance()->getHPEffect();
}
