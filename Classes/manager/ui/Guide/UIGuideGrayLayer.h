#pragma once
// The guide's gray highlight: four touch-absorbing strips around one button,
// so that only that button can be touched. The strips are buttons without
// actions: a touch that starts on one is taken and goes nowhere.
#include "engine/scene/Layer.h"

namespace engine {
class ControlButton;
class Node;
} // namespace engine

class UIGuideGrayLayer : public engine::Layer {
public:
    // The picture of every strip, stretched.
    static constexpr const char* kStripImage = "45%1x1.png";
    // The covered area runs from (kLeft, kBottom) to (kFar, kFar).
    static constexpr float kLeft = -320;
    static constexpr float kBottom = -330;
    static constexpr float kFar = 1600;
    // Under the overlay's own hint, arrow and button.
    static constexpr int kZOrder = -10;

    // The layer with its four strips, auto-released; the layer's own init is not run.
    static UIGuideGrayLayer* createGrayLayer();
    void initGray();
    // A strip: a nine-slice button placed by its lower-left corner, not zooming.
    engine::ControlButton* getButton();

    // Frames the button (in its parent's coordinates, its position taken as
    // its lower-left corner); with a parent, moves the layer under it.
    void reset(engine::Node* button, engine::Node* parent);
    void clearParent();

    engine::ControlButton* getLeftStrip() const { return leftStrip; }
    engine::ControlButton* getRightStrip() const { return rightStrip; }
    engine::ControlButton* getTopStrip() const { return topStrip; }
    engine::ControlButton* getBottomStrip() const { return bottomStrip; }

private:
    // Children of the layer, which keeps them.
    engine::ControlButton* leftStrip = nullptr;
    engine::ControlButton* rightStrip = nullptr;
    engine::ControlButton* topStrip = nullptr;
    engine::ControlButton* bottomStrip = nullptr;
};
