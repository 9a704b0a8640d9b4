#pragma once
// Whether a touch that reaches the map belongs to a window or the HUD. Their
// list buttons, scroll views and input boxes claim touches without swallowing
// them (a drag on a button still scrolls its list), which leaves the touch to
// every handler asked after them: the figures on the map and the game scene.
// Those ask here first, so that a tap on a shown window's control neither
// walks the player nor picks a figure behind the window.
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

inline bool touchTakenAboveTheMap(const engine::Touch* touch) {
    const engine::TouchDispatcher* dispatcher = engine::Director::getInstance()->getTouchDispatcher();
    return touch && dispatcher && dispatcher->isClaimed(touch);
}
