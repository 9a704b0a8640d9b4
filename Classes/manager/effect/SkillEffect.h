#pragma once
// A frame-sprite skill effect of the particle cache's pool: the frames
// "effect_skill_<id>_<i>.png" played once with additive blending; free again
// when they have run.
#include "engine/base/RefPtr.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/Sprite.h"

class SkillEffect : public engine::Sprite {
public:
    static SkillEffect* createEffect(int effectId);
    ~SkillEffect() override;
    bool init(int effectId);

    // Additive: the effect brightens what lies under it.
    void updateBlendFunc() override;
    // True while free to hand out.
    virtual bool getStatus() const { return m_bFree; }
    virtual void setStatus(bool free) { m_bFree = free; }

    // Busy, shown, and the frames once at 0.11 s; then end.
    void play();
    // Hidden, stopped and free.
    void end();
    engine::Animation* getAnimation() const { return m_pAnimation.get(); }

private:
    bool m_bFree = true;
    engine::RefPtr<engine::Animation> m_pAnimation;
};
