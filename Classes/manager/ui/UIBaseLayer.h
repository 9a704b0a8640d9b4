#pragma once
// The base of every window. For now a layer that shows and hides itself; the
// UI stack it joins and leaves comes with the UI framework.
#include "engine/scene/Layer.h"

class UIBaseLayer : public engine::Layer {
public:
    // A window with no layout.
    static UIBaseLayer* createLayer();
    // Shows or hides the window; `registerWithStack` asks a shown window to
    // join the UI stack.
    virtual void setIsClickAndVisible(bool flag, bool registerWithStack);
};
