/*
 * Collects the numbered frames of one effect into an animation at creation and keeps it, so that
 * playAnimation can start it again without another cache lookup.
 */
#include "manager/effect/EffectFrame.h"

#include <cstdio>

#include "engine/base/Log.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/scene/actions/Actions.h"

namespace {
constexpr float kSecondsPerFrame = 0.1f;
}

EffectFrame* EffectFrame::createEffectFrame(const std::string& prefix, int effectId, int frameCount,
                                            bool loop) {
    return engine::createNode<EffectFrame>(prefix, effectId, frameCount, loop);
}

bool EffectFrame::init(const std::string& prefix, int effectId, int frameCount, bool loop) {
    if (!Sprite::init())
        return false;
    m_nEffectId = effectId;
    // This is the number asked for; m_pAnimation may hold fewer frames when some are missing from
    // the cache.
    m_nFrameCount = frameCount;
    m_pAnimation = engine::Animation::create();
    m_pAnimation->setDelayPerUnit(kSecondsPerFrame);
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    // Numbering starts at 0: prefix "hit", id 7 and count 3 look up hit_7_0.png, hit_7_1.png and
    // hit_7_2.png.
    for (int i = 0; i < frameCount; ++i) {
        char name[128];
        std::snprintf(name, sizeof name, "%s_%d_%d.png", prefix.c_str(), effectId, i);
        engine::log("%s", name);
        if (engine::SpriteFrame* frame = cache->spriteFrameByName(name))
            m_pAnimation->addSpriteFrame(frame);
    }
    playAnimation(loop);
    return true;
}

void EffectFrame::playAnimation(bool loop) {
    stopAllActions();
    // With no frames nothing runs, so a single play does not reach animationCallback either.
    if (m_pAnimation->getFrameCount() == 0)
        return;
    engine::Animate* animate = engine::Animate::create(m_pAnimation.get());
    if (loop)
        runAction(engine::RepeatForever::create(animate));
    else
        runAction(engine::Sequence::create(animate,
                                           engine::CallFunc::create(this, &EffectFrame::animationCallback)));
}

// Reached after a single play, never after a loop. The sprite is not removed here, so whoever
// added it must take it away.
void EffectFrame::animationCallback() {
    engine::log("run effect animation over!");
}
