#pragma once
// What the guild windows' controllers share: the press line every button
// writes first, the closing of a registry window, and the zoom of a
// highlighted list row.
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace faction_ui {

// The diagnostic line a button writes before it acts.
inline void logPress(const char* node) {
    engine::log("onClickButtonCallBack_onClickButtonCallBack_%s", node);
}

// Hides a registry window when shown, takes it out of the open-window
// registry and makes its logic forget it. The window may be in the middle of
// its own press, so it goes with the frame's pool rather than at once.
template <class Window> void closeRegistryWindow(Window*& slot) {
    Window* window = slot;
    if (!window)
        return;
    if (window->isVisible())
        window->changeVisibleState();
    window->retain();
    window->autorelease();
    window->detachLogic();
    slot = nullptr;
    window->removeUIWindow();
}

// The tag of a list row's zoom: a new highlight stops the running one.
constexpr int kListRowZoomTag = static_cast<int>(0xCCCB0001u);

// A highlighted row grows to 1.05 and an unhighlighted one returns to 1.0, over 0.05 s.
void zoomListRow(engine::Node* row, bool highlighted);

} // namespace faction_ui
