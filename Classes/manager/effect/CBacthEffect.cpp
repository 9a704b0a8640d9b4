/*
 * Builds a skill effect from numbered sprite frames and lends its sprite out for one run at a
 * time. Both factories end in build, which makes the hidden gap sprite and the animation; they
 * differ in where scale and frame range come from. getSprite marks the object busy and starts the
 * run, and actonCallBack at its end hides the sprite and frees the object.
 */
#include "manager/effect/CBacthEffect.h"

#include <cstdio>
#include <new>

#include "common/utils/Utils.h"
#include "engine/base/Log.h"
#include "engine/graphics/Animate.h"
#include "engine/scene/actions/Actions.h"
#include "manager/effect/EffectFrames.h"

namespace {

constexpr float kBuildSecondsPerFrame = 0.15f;
constexpr float kPlaySecondsPerFrame = 0.11f;
// Ids outside the table keep the gap sprite's own scale.
constexpr float kGapScale = 2.0f;

struct BatchRow {
    int effectId;
    float scale;
    int frames;
};
// The last column is the end of the range and is itself not played: 8 means the frames 0 to 7.
constexpr BatchRow kBatchRows[] = {
    {10360, 1.5f, 8}, {10363, 2.0f, 7}, {10439, 1.0f, 4}, {10443, 1.5f, 10},
    {10445, 1.0f, 5}, {10452, 1.0f, 6}, {10453, 2.0f, 8}, {10459, 1.0f, 6},
};

constexpr int kChildFirstFrame = 10;
constexpr int kChildEndFrame = 15;

} // namespace

CBacthEffect* CBacthEffect::createBacthEffect(int effectId) {
    return engine::adoptCreated(new (std::nothrow) CBacthEffect(),
                                [effectId](CBacthEffect* effect) { return effect->init(effectId); });
}

CBacthEffect* CBacthEffect::createBacthEffectChild(int effectId) {
    return engine::adoptCreated(new (std::nothrow) CBacthEffect(),
                                [effectId](CBacthEffect* effect) { return effect->initChild(effectId); });
}

CBacthEffect::~CBacthEffect() {
    if (m_pChild)
        m_pChild->removeAllObjects();
}

bool CBacthEffect::init(int effectId) {
    float scale = kGapScale;
    int frames = 0;
    bool found = false;
    for (const BatchRow& row : kBatchRows)
        if (row.effectId == effectId) {
            scale = row.scale;
            frames = row.frames;
            found = true;
        }
    // An unknown id is logged but not refused here; it goes on with an empty range, and build
    // decides whether the effect is created.
    if (!found)
        engine::log("error not found %d", effectId);
    return build(effectId, scale, 0, frames);
}

bool CBacthEffect::initChild(int effectId) {
    // The scale runs from 0.5 to 2.0; a random value of 0.4 gives 1.1.
    return build(effectId, 0.5f + 1.5f * Utils::getRandom_0_1(), kChildFirstFrame, kChildEndFrame);
}

bool CBacthEffect::build(int effectId, float scale, int firstFrame, int endFrame) {
    m_pChild = engine::Array::create();
    char gap[64];
    std::snprintf(gap, sizeof gap, "effect_skill_%d_gap.png", effectId);
    m_pSprite = engine::Sprite::createWithSpriteFrameName(gap);
    // A missing gap frame does not fail the build. getSprite then returns null and leaves the
    // object free.
    if (m_pSprite) {
        m_pSprite->setScale(scale);
        m_pSprite->setVisible(false);
    }
    m_pAnimation = effectframes::skillAnimation(effectId, firstFrame, endFrame, kBuildSecondsPerFrame);
    return m_pChild && m_pAnimation;
}

engine::Sprite* CBacthEffect::getSprite(float delay) {
    if (m_pAnimation && m_pSprite) {
        m_bFree = false;
        m_pSprite->setVisible(true);
        // An earlier run is stopped first, or its closing call would hide and free the sprite in
        // the middle of the new one.
        m_pSprite->stopAllActions();
        // Set before the Animate is created from the animation, which was built at the slower pace
        // of 0.15 s.
        m_pAnimation->setDelayPerUnit(kPlaySecondsPerFrame);
        m_pSprite->runAction(engine::Sequence::create(
            engine::DelayTime::create(delay), engine::Animate::create(m_pAnimation.get()),
            engine::CallFunc::create(this, &CBacthEffect::actonCallBack)));
    }
    return m_pSprite.get();
}

void CBacthEffect::actonCallBack() {
    if (m_pSprite) {
        m_pSprite->setVisible(false);
        m_pSprite->stopAllActions();
    }
    m_bFree = true;
}
