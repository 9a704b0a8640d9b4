#pragma once
// A button that takes touches before every ordinary handler and keeps them:
// registered at -99999, swallowing; any movement of the finger between press
// and release makes the release touch up outside.
#include "common/custom/ui/TapOrDragButton.h"
#include "engine/layout/ControlLoaders.h"
#include "engine/ui/ControlButton.h"
#include "manager/ui/UILayoutLoader.h"

class CustomBlockButton : public TapOrDragButton<engine::ControlButton> {
public:
    UI_LAYOUT_CREATOR(CustomBlockButton)
    static constexpr int kBlockTouchPriority = -99999;

    void registerWithTouchDispatcher() override {
        engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, m_nTouchPriority,
                                                                                   true);
    }

protected:
    bool movedFar(const engine::Point&) const override { return true; }
    bool logsClaims() const override { return false; }

    int m_nTouchPriority = kBlockTouchPriority;
};

UI_LAYOUT_LOADER(CustomBlockButton, engine::ControlButtonLoader)
