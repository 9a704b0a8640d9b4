/*
 * Builds an effect's animation once, with the frame count read from the database, and replays it
 * on demand; the free flag is false from play until end.
 */
#include "manager/effect/SkillEffect.h"

#include "db/DBManager.h"
#include "engine/graphics/Animate.h"
#include "engine/scene/actions/Actions.h"
#include "manager/effect/EffectFrames.h"

namespace {
constexpr float kBuildSecondsPerFrame = 0.15f;
constexpr float kPlaySecondsPerFrame = 0.11f;
} // namespace

SkillEffect* SkillEffect::createEffect(int effectId) {
    return engine::createNode<SkillEffect>(effectId);
}

SkillEffect::~SkillEffect() = default;

bool SkillEffect::init(int effectId) {
    if (!Sprite::init())
        return false;
    int frames = 0;
    DBManager::getInstance()->querySkillLen(effectId, frames);
    m_pAnimation = effectframes::skillAnimation(effectId, 0, frames, kBuildSecondsPerFrame);
    updateBlendFunc();
    return m_pAnimation != nullptr;
}

void SkillEffect::updateBlendFunc() {
    // With both factors ONE, alpha plays no part in the blending, so opacity has to be worked into
    // the colour to show at all.
    setBlendFunc(engine::BlendFunc{engine::GL_FACTOR_ONE, engine::GL_FACTOR_ONE});
    setOpacityModifyRGB(true);
}

void SkillEffect::play() {
    m_bFree = false;
    setVisible(true);
    // Drops an unfinished run, whose end would otherwise hide the new one early. Ten frames last
    // 1.1 s.
    stopAllActions();
    m_pAnimation->setDelayPerUnit(kPlaySecondsPerFrame);
    runAction(engine::Sequence::create(engine::Animate::create(m_pAnimation.get()),
                                       engine::CallFunc::create(this, &SkillEffect::end)));
}

void SkillEffect::end() {
    setVisible(false);
    stopAllActions();
    m_bFree = true;
}
