#pragma once
// An animated chat emote: emote n shows the frames "f%03d_%02d.png" (n, then
// 1 to its frame count from the client's emote list) from the sprite-frame
// cache, 0.2 s each, over and over.
//
// While on stage the sprite is in the client's list of live emotes, which
// the main screen walks to restart every emote after it stopped all actions;
// it leaves the list when it leaves the stage, so the list never keeps an
// emote alive.
#include <string>

#include "engine/base/Array.h"
#include "engine/base/RefPtr.h"
#include "engine/base/WeakRef.h"
#include "engine/graphics/Sprite.h"

class SpriteFace : public engine::Sprite {
public:
    static constexpr float kFrameDelay = 0.2f;
    static constexpr int kAnimationTag = 0x5F4CE;

    // Auto-released; null for a number outside the client's emote list or
    // when the emote's first frame is not in the cache.
    static SpriteFace* create(int face);
    ~SpriteFace() override;

    static std::string frameName(int face, int frame);

    // Stores the number and collects its frames in order (frames missing
    // from the cache are left out).
    void initFrame(int face);
    // Starts the animation afresh (a running one is replaced).
    void playerAnimation();

    void onEnter() override;
    void onExit() override;

    int getFace() const { return m_nFace; }
    engine::Array* getFrames() const { return m_pFrames.get(); }

private:
    int m_nFace = 0;
    engine::RefPtr<engine::Array> m_pFrames;
    // The live list joined on entering, left on exit even when the client
    // state has been dropped in between.
    engine::WeakRef<engine::Array> m_pLiveList;
};
