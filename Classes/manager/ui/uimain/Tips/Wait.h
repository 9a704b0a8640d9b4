#pragma once
// The busy spinner the HUD shows while it waits for the server. It stops
// and hides itself 20 s after a start at the latest.
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class Wait : public UILayoutWindow<Wait> {
public:
    static constexpr float kStepSeconds = 0.2f;
    static constexpr float kStepDegrees = 90;
    static constexpr float kLongestWait = 20;

    UI_LAYOUT_CREATOR(Wait)
    static const UILayoutMembers<Wait>& layoutMembers();
    static const UILayoutButtons<Wait>& layoutButtons();

    // Shows the spinner and turns it; a second start turns it twice as fast,
    // and the first start's timer still stops everything.
    void startAction();
    void stopAction();
};
UI_LAYOUT_LOADER(Wait, engine::LayerLoader)
