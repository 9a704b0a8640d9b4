#pragma once
// The kill-combo counter: the combo's count in digit sprites over a countdown
// bar. Each new count restarts the countdown; when it runs out the counter
// hides and tells its listener with -1.
#include "engine/graphics/Sprite.h"

class CustomProgressBar;

class EvenCut : public engine::Sprite {
public:
    using Callback = void (engine::Ref::*)(engine::Ref* object);

    static constexpr int kNumberTag = 1000;

    static EvenCut* create();
    bool init() override;

    // The end-of-combo listener (not retained: the game scene owns the counter).
    template <class T, class A> void addSelector(T* target, void (T::*callback)(A*)) {
        m_pTarget = target;
        m_callback = static_cast<Callback>(callback);
    }
    void addSelector(engine::Ref* target, Callback callback) {
        m_pTarget = target;
        m_callback = callback;
    }
    engine::Ref* getSelectorTarget() const { return m_pTarget; }

    // Shows the count and restarts the countdown.
    void setCutNum(int count);
    int getCutNum() const { return m_nCutNum; }
    void setCutTime(int seconds) { m_fTotalTime = static_cast<float>(seconds); }
    void setTotalTime(float seconds) { m_fTotalTime = seconds; }
    float getTotalTime() const { return m_fTotalTime; }
    float getElapsedTime() const { return static_cast<float>(m_dElapsed); }
    // Swaps the bar's picture for the buffed one (or back), keeping the
    // shown percentage in whole numbers.
    void setBuffAddTime(bool buffed);
    // Shows the counter; the argument is not used.
    void reappear(int unused);
    void update(float dt) override;

    CustomProgressBar* getBar() const { return m_pBar; }
    engine::Sprite* getNumber() const { return m_pNumber; }

private:
    CustomProgressBar* makeBar(const char* frameName);

    CustomProgressBar* m_pBar = nullptr;
    engine::Sprite* m_pNumber = nullptr;
    engine::Point m_restPoint;
    engine::Size m_digitSize;
    engine::Ref* m_pTarget = nullptr;
    Callback m_callback = nullptr;
    double m_dElapsed = 0;
    float m_fTotalTime = 0;
    int m_nCutNum = 0;
};
