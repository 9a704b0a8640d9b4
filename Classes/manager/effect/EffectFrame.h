#pragma once
// A sprite that plays the frames "<prefix>_<id>_<i>.png" at 0.1 s each,
// looping or once; missing frames are skipped.
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/Sprite.h"

class EffectFrame : public engine::Sprite {
public:
    // Auto-released; plays at once.
    static EffectFrame* createEffectFrame(const std::string& prefix, int effectId, int frameCount, bool loop);
    bool init(const std::string& prefix, int effectId, int frameCount, bool loop);

    // Stops what runs and plays again.
    void playAnimation(bool loop);
    void animationCallback();
    int getEffectId() const { return m_nEffectId; }
    int getFrameCount() const { return m_nFrameCount; }

private:
    int m_nFrameCount = 0;
    int m_nEffectId = 0;
    engine::RefPtr<engine::Animation> m_pAnimation;
};
