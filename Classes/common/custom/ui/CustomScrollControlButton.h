#pragma once
// A control button inside a scroll view: refuses touches on the part of it
// the view clips away, and a release after a drag cancels instead of firing.
#include "common/custom/ui/ScrollViewNode.h"
#include "engine/layout/ControlLoaders.h"
#include "engine/ui/ControlButton.h"
#include "manager/ui/UILayoutLoader.h"

class CustomScrollControlButton : public engine::ControlButton, public ScrollViewNode {
public:
    UI_LAYOUT_CREATOR(CustomScrollControlButton)
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
};

UI_LAYOUT_LOADER(CustomScrollControlButton, engine::ControlButtonLoader)
