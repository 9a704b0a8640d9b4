#pragma once
// The program's button. For now the engine's control button as it is; the
// program's looks and sounds come with the widgets.
#include "engine/layout/ControlLoaders.h"
#include "engine/ui/ControlButton.h"
#include "manager/ui/UILayoutLoader.h"

class CustomControlButton : public engine::ControlButton {
public:
    static CustomControlButton* create();
};

UI_LAYOUT_LOADER(CustomControlButton, engine::ControlButtonLoader)
