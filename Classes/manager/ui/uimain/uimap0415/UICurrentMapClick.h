#pragma once
// The touch layer over the current map's picture: each touch that begins goes
// to the view's tap, and is not claimed so that other handlers still get it.
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UIBaseLayer.h"
#include "manager/ui/UILayoutLoader.h"

class UICurrentlyMap;

class UICurrentMapClick : public UIBaseLayer {
public:
    UI_LAYOUT_CREATOR(UICurrentMapClick)
    void onEnter() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // The view is the click layer's parent window, not retained.
    void setView(UICurrentlyMap* view) { m_pView = view; }

private:
    UICurrentlyMap* m_pView = nullptr;
};
UI_LAYOUT_LOADER(UICurrentMapClick, engine::LayerLoader)
