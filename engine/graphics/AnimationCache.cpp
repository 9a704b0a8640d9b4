#include "engine/graphics/AnimationCache.h"

#include "engine/graphics/Animation.h"
#include "engine/graphics/GraphicsReset.h"

namespace engine {

AnimationCache* AnimationCache::getInstance() {
    static AnimationCache* instance = new AnimationCache();
    return instance;
}

AnimationCache::AnimationCache() {
    registerGraphicsPurgeHook();
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    if (!animation)
        return;
    animation->retain();
    auto it = m_animations.find(name);
    if (it != m_animations.end()) {
        it->second->release();
        it->second = animation;
    } else {
        m_animations[name] = animation;
    }
}

Animation* AnimationCache::animationByName(const std::string& name) const {
    auto it = m_animations.find(name);
    return it == m_animations.end() ? nullptr : it->second;
}

void AnimationCache::removeAnimationByName(const std::string& name) {
    auto it = m_animations.find(name);
    if (it == m_animations.end())
        return;
    Animation* animation = it->second;
    m_animations.erase(it);
    animation->release();
}

void AnimationCache::reset() {
    std::unordered_map<std::string, Animation*> old;
    old.swap(m_animations);
    for (auto& entry : old)
        entry.second->release();
}

} // namespace engine
