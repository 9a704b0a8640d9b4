#pragma once
// The program's button. For now the engine's control button as it is; the
// program's looks and sounds come with the widgets.
#include "engine/ui/ControlButton.h"

class CustomControlButton : public engine::ControlButton {
public:
    static CustomControlButton* create();
};
