#pragma once
// One digit of the combo font, meant to roll from a current to a target
// number. Nothing creates it; its per-frame step does not roll yet.
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

class EffectNumber : public engine::Node {
public:
    static EffectNumber* create(int number);
    bool init(int number);
    void setTargetNumber(int number) { m_nTarget = number; }
    int getNumber() const { return m_nNumber; }
    int getTargetNumber() const { return m_nTarget; }
    engine::Sprite* getDigit() const { return m_pDigit; }
    void update(float dt) override;

private:
    int m_nNumber = 0;
    int m_nTarget = 0;
    engine::Sprite* m_pDigit = nullptr;
};
