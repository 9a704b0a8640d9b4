#pragma once
// The engine's progress timer with an optional picture behind it. While on
// stage it is registered for touches (priority -2, swallowing) and keys, but it
// never claims a touch, so touches reach whatever lies behind it.
#include "engine/graphics/ProgressTimer.h"
#include "engine/scene/InputDelegates.h"

namespace engine {
class Sprite;
}

class CustomProgressBar : public engine::ProgressTimer,
                          public engine::TargetedTouchDelegate,
                          public engine::KeypadDelegate {
public:
    static constexpr int kTouchPriority = -2;

    static CustomProgressBar* create(engine::Sprite* sprite);
    // The background, when given, is drawn behind the bar (z -1) and centred on it.
    static CustomProgressBar* createCustomProgressBar(engine::Sprite* bar, engine::Sprite* background);
    // Without a background name the bar's own frame is the background too.
    static CustomProgressBar* createCustomProgressBarForFrameName(const char* fgFrameName,
                                                                  const char* bgFrameName);
    ~CustomProgressBar() override;

    void setTouchEnabled(bool enabled) { m_bTouchEnabled = enabled; }
    bool isTouchEnabled() const { return m_bTouchEnabled; }

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    bool m_bTouchEnabled = false;
};
