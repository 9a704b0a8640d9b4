#pragma once
// A layer that clips everything it draws to its own rectangle. Cut layers
// nest: an inner one clips to the part it shares with the outer one, and the
// outer rectangle holds again for what the outer layer draws after it.
#include "engine/scene/Layer.h"

class CustomCutLayer : public engine::Layer {
public:
    // Null when the initialisation fails.
    static CustomCutLayer* create();
    // Takes the screen-scale ratio; touch and key handling on (they do nothing).
    bool init() override;
    // A size of (0, 0) is reported; the size is set in every case.
    void setContentSize(const engine::Size& size) override;
    // The rectangle from the layer's world position, its scale s and the
    // ratio g: (s·X, s·Y, s·W·g, s·H·g).
    void visit() override;

    float getRatio() const { return m_fRatio; }

private:
    float m_fRatio = 1.0f;
};
