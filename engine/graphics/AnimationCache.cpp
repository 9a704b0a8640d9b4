/*
 * Maps names to retained animations in one shared instance, which signs up for the graphics purge
 * when it is built. Removal and reset both take the references out of the map first and release
 * them afterwards, so code run by a release sees the map already updated.
 */
#include "engine/graphics/AnimationCache.h"

#include "engine/graphics/Animation.h"
#include "engine/graphics/GraphicsReset.h"

namespace engine {

AnimationCache* AnimationCache::getInstance() {
    // Created on first use and never deleted, so it stays usable while other statics are destroyed
    // at exit.
    static AnimationCache* instance = new AnimationCache();
    return instance;
}

AnimationCache::AnimationCache() {
    registerGraphicsPurgeHook();
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    if (!animation)
        return;
    m_animations[name] = animation;
}

Animation* AnimationCache::animationByName(const std::string& name) const {
    auto it = m_animations.find(name);
    return it == m_animations.end() ? nullptr : it->second.get();
}

void AnimationCache::removeAnimationByName(const std::string& name) {
    auto it = m_animations.find(name);
    if (it == m_animations.end())
        return;
    RefPtr<Animation> animation = std::move(it->second); // goes once its entry is gone
    m_animations.erase(it);
}

void AnimationCache::reset() {
    std::unordered_map<std::string, RefPtr<Animation>> old; // goes once the cache is empty
    old.swap(m_animations);
}

} // namespace engine
