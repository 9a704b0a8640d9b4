/*
 * Builds a skill's animation from numbered frames in the sprite frame cache and returns it without
 * running it.
 */
#include "manager/effect/EffectFrames.h"

#include <cstdio>

#include "engine/graphics/SpriteFrameCache.h"

namespace effectframes {

engine::Animation* skillAnimation(int effectId, int first, int end, float secondsPerFrame) {
    engine::Animation* animation = engine::Animation::create();
    if (!animation)
        return nullptr;
    animation->setDelayPerUnit(secondsPerFrame);
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    // The end is exclusive: first 1 and end 4 look up frames 1, 2 and 3. If none is cached, the
    // caller gets an empty animation, not null.
    for (int i = first; i < end; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "effect_skill_%d_%d.png", effectId, i);
        if (engine::SpriteFrame* frame = cache->spriteFrameByName(name))
            animation->addSpriteFrame(frame);
    }
    return animation;
}

} // namespace effectframes
