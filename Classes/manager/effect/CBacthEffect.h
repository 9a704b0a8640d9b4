#pragma once
// A frame-sprite skill effect whose sprite is drawn in a sprite batch of the
// effect layer or the map: the object stays in the particle cache's pool and
// lends its sprite out while the frames run.
#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/Sprite.h"

class CBacthEffect : public engine::Ref {
public:
    static CBacthEffect* createBacthEffect(int effectId);
    // A child effect of random scale on the frames 10 to 14.
    static CBacthEffect* createBacthEffectChild(int effectId);
    ~CBacthEffect() override;

    bool init(int effectId);
    bool initChild(int effectId);

    // True while free to hand out.
    virtual bool getStatus() const { return m_bFree; }
    virtual void setStatus(bool free) { m_bFree = free; }

    // Busy, shown, and after the delay the frames once at 0.11 s; then
    // actonCallBack. The sprite in every case (null when its gap frame was
    // missing).
    engine::Sprite* getSprite(float delay);
    engine::Sprite* getSprite() { return getSprite(0); }
    // Hidden, stopped and free.
    void actonCallBack();
    engine::Array* getChild() const { return m_pChild.get(); }
    engine::Animation* getAnimation() const { return m_pAnimation.get(); }

private:
    CBacthEffect() = default;
    bool build(int effectId, float scale, int firstFrame, int endFrame);

    bool m_bFree = true;
    engine::RefPtr<engine::Sprite> m_pSprite;
    engine::RefPtr<engine::Animation> m_pAnimation;
    engine::RefPtr<engine::Array> m_pChild;
};
