/*
 * Puts a pooled animation on a node in two layers: a fresh holder carries the caller's tag and the
 * position, and the animation sits inside it. stopBoneAnimation finds the holder by that tag and
 * takes both off; runBoneAnimation calls it first, so a new animation replaces the old one. Both
 * are static and work without the instance from GetMe. GetCCBAnimation is separate and returns a
 * layout's root and timelines in one record.
 */
#include "common/Animation/AnimationInterface.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Node.h"
#include "manager/effect/CBoneAnimatManager.h"
#include "manager/ui/CCBLoader.h"

namespace {
AnimationInterface* s_pAnimationInterface = nullptr;
constexpr const char* kSource = "Classes/common/Animation/AnimationInterface";
} // namespace

AnimationInterface::CCBAnimationRet* AnimationInterface::CCBAnimationRet::create() {
    return engine::createRefWith<CCBAnimationRet>(engine::noInit);
}

// The node goes before its manager.
AnimationInterface::CCBAnimationRet::~CCBAnimationRet() {
    // Without these resets the members would go in reverse order of declaration, the manager
    // first.
    m_pNode.reset();
    m_pAnimationManager.reset();
}

void AnimationInterface::CCBAnimationRet::setNode(engine::Node* node) {
    m_pNode.reset(node);
}

void AnimationInterface::CCBAnimationRet::setAnimationManager(engine::LayoutAnimationManager* manager) {
    m_pAnimationManager.reset(manager);
}

AnimationInterface* AnimationInterface::GetMe() {
    if (!s_pAnimationInterface) {
        s_pAnimationInterface = new AnimationInterface();
        s_pAnimationInterface->Init();
    }
    return s_pAnimationInterface;
}

// The next GetMe builds a new instance, so pointers kept from before are dead.
void AnimationInterface::Release() {
    delete s_pAnimationInterface;
    s_pAnimationInterface = nullptr;
}

void AnimationInterface::runBoneAnimation(engine::Node* node, int animationId, int tag, bool centre,
                                          engine::Ref* target, engine::SelCallFuncN callback) {
    if (!node)
        return;
    // This comes before the lookups below, so an id that yields nothing still clears the tag.
    stopBoneAnimation(node, tag);
    engine::Node* animation = CBoneAnimatManager::getInstance()->getBoneAnimat(animationId, false);
    if (!animation)
        return;
    // The timelines hang on the animation as its user object; without one, or with another type,
    // nothing is shown.
    auto* manager = dynamic_cast<engine::LayoutAnimationManager*>(animation->getUserObject());
    if (!manager)
        return;
    const int autoPlay = manager->getAutoPlaySequenceId();
    if (autoPlay != -1) {
        engine::Node* holder = engine::Node::create();
        holder->setTag(tag);
        holder->addChild(animation);
        const engine::Size& size = animation->getContentSize();
        // A 200 x 100 animation centred on a 300 x 300 node gets its holder at (-100 + 150, -50 +
        // 150) = (50, 100).
        engine::Point position(-size.width / 2, -size.height / 2);
        if (centre) {
            position.x += node->getContentSize().width / 2;
            position.y += node->getContentSize().height / 2;
        }
        holder->setPosition(position);
        node->addChild(holder);
        manager->runSequence(autoPlay, 0);
        animation->setTag(1);
    }
    if (target && callback)
        manager->setAnimationCompletedCallback(target, callback);
}

void AnimationInterface::stopBoneAnimation(engine::Node* node, int tag) {
    if (!node)
        return;
    engine::Node* holder = node->getChildByTag(tag);
    if (!holder)
        return;
    // The animation is taken out before the holder goes, and tag 0 undoes the 1 set when it was
    // shown. The tag is written first because the removal gives up the parent's reference.
    if (holder->getChildrenCount() == 1) {
        auto* animation = static_cast<engine::Node*>(holder->getChildren()->objectAtIndex(0));
        animation->setTag(0);
        animation->removeFromParentAndCleanup(true);
    }
    node->removeChild(holder, true);
}

AnimationInterface::CCBAnimationRet* AnimationInterface::GetCCBAnimation(const char* file,
                                                                         engine::Ref* owner) {
    CCBAnimationRet* record = CCBAnimationRet::create();
    // A null file still yields a record, with both members empty.
    if (!file)
        return record;
    engine::LayoutReader* reader =
        engine::LayoutReader::create(CCBLoader::GetMe()->getNodeLoaderLibrary(), nullptr, nullptr, nullptr);
    engine::Node* root = reader ? reader->readNodeGraphFromFile(file, owner) : nullptr;
    if (!root)
        engine::checkLine(kSource, "GetCCBAnimation", 51);
    record->setNode(root);
    engine::LayoutAnimationManager* manager = reader ? reader->getAnimationManager() : nullptr;
    if (!manager)
        engine::checkLine(kSource, "GetCCBAnimation", 53);
    record->setAnimationManager(manager);
    return record;
}
