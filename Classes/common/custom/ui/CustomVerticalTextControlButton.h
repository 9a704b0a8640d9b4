#pragma once
// A control button whose titles read top to bottom: once its layout has
// loaded, the title loses its "<br>" marks and each label is narrowed to one
// character per line.
#include "engine/layout/ControlLoaders.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/ui/ControlButton.h"
#include "manager/ui/UILayoutLoader.h"

class CustomVerticalTextControlButton : public engine::ControlButton, public engine::NodeLoaderListener {
public:
    UI_LAYOUT_CREATOR(CustomVerticalTextControlButton)
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
};

UI_LAYOUT_LOADER(CustomVerticalTextControlButton, engine::ControlButtonLoader)
