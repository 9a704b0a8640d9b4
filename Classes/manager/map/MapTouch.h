#pragma once
// Who on the map a touch belongs to.
//
// Windows and the HUD first: their list buttons, scroll views and input boxes
// claim touches without swallowing them (a drag on a button still scrolls its
// list), which leaves the touch to every handler asked after them: the figures
// on the map and the game scene. Those ask here first, so that a tap on a
// shown window's control neither walks the player nor picks a figure behind
// the window.
//
// Then the figures among themselves: they register at one priority, so the
// dispatcher would ask them in the order they entered the map, and a figure
// that came later would take a tap on one drawn in front of it. Each asks
// figurePicksTouch instead, which gives the touch to one figure of the map:
// one whose body is drawn under the finger before one that only has the point
// inside its touch area, among those the one whose middle is nearest to the
// finger, and between two as near the one drawn in front.
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

class BaseSprite;

inline bool touchTakenAboveTheMap(const engine::Touch* touch) {
    const engine::TouchDispatcher* dispatcher = engine::Director::getInstance()->getTouchDispatcher();
    return touch && dispatcher && dispatcher->isClaimed(touch);
}

// Whether `figure` takes a touch at `location` (frame space): it does by its
// own rules (BaseSprite::touchHitAt) and no other figure beside it on the map
// beats it there.
bool figurePicksTouch(const BaseSprite* figure, const engine::Point& location);

// Whether `figure` takes `touch` as it begins: no window or HUD control above
// the map took it, and the figure picks it (figurePicksTouch).
bool figureTakesTouch(const BaseSprite* figure, const engine::Touch* touch);
