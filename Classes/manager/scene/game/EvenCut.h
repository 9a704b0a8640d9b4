#pragma once
// The kill-combo counter with its countdown bar. For now it keeps only the
// combo's total time that the combo table gives it.
#include "engine/scene/Node.h"

class EvenCut : public engine::Node {
public:
    static EvenCut* create() { return engine::createNode<EvenCut>(); }

    void setTotalTime(float seconds) { m_fTotalTime = seconds; }
    float getTotalTime() const { return m_fTotalTime; }

private:
    float m_fTotalTime = 0;
};
