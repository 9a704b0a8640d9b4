#pragma once
// The kill-combo counter with its countdown bar. For now it keeps the combo's
// count, its countdown and the callback it reports to; the digits and the bar
// come with the combat effects.
#include "engine/scene/Node.h"

class EvenCut : public engine::Node {
public:
    using Callback = void (engine::Ref::*)(engine::Ref* object);

    static EvenCut* create() { return engine::createNode<EvenCut>(); }

    void setTotalTime(float seconds) { m_fTotalTime = seconds; }
    float getTotalTime() const { return m_fTotalTime; }

    // The callback the counter reports to (not retained: the game scene owns the counter).
    void addSelector(engine::Ref* target, Callback callback) {
        m_pTarget = target;
        m_callback = callback;
    }
    engine::Ref* getSelectorTarget() const { return m_pTarget; }
    void setCutNum(int count) { m_nCutNum = count; }
    int getCutNum() const { return m_nCutNum; }
    // Seconds the combo lasts; the countdown starts again from them.
    void setCutTime(float seconds) { m_fCutTime = m_fTimeLeft = seconds; }
    float getCutTime() const { return m_fCutTime; }
    float getTimeLeft() const { return m_fTimeLeft; }
    // Counts the combo's time down, never below 0.
    void update(float dt) override { m_fTimeLeft = m_fTimeLeft > dt ? m_fTimeLeft - dt : 0.0f; }

private:
    float m_fTotalTime = 0;
    engine::Ref* m_pTarget = nullptr;
    Callback m_callback = nullptr;
    int m_nCutNum = 0;
    float m_fCutTime = 0;
    float m_fTimeLeft = 0;
};
