#pragma once
// Frame animations by name.
#include <string>
#include <unordered_map>

#include "engine/base/RefPtr.h"

namespace engine {

class Animation;

class AnimationCache {
public:
    static AnimationCache* getInstance();

    // Retained; replaces an animation of the same name.
    void addAnimation(Animation* animation, const std::string& name);
    // Null when missing.
    Animation* animationByName(const std::string& name) const;
    void removeAnimationByName(const std::string& name);
    std::size_t animationCount() const { return m_animations.size(); }

    // Back to the start state: no animations.
    void reset();

private:
    AnimationCache();
    ~AnimationCache() = delete;

    std::unordered_map<std::string, RefPtr<Animation>> m_animations;
};

} // namespace engine
