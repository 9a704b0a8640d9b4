#pragma once
// Where the desktop launcher's scripted taps land: each target of its road is
// a node of the screen it belongs to, found once that screen shows it, in
// frame pixels (top left 0 0), as the host hands touches over.
#include <string>

#include "engine/base/Array.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace road {

// The running scene's root layer of that class (the scene itself or one of its children), or null.
template <class T> T* runningLayer() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene)
        return nullptr;
    if (auto* own = dynamic_cast<T*>(static_cast<engine::Node*>(scene)))
        return own;
    engine::Array* children = scene->getChildren();
    for (std::size_t i = 0; children && i < children->count(); ++i)
        if (auto* found = dynamic_cast<T*>(children->objectAtIndex(i)))
            return found;
    return nullptr;
}

// Targets: "login button", "server enter", "create role" (once the server's
// random name fills the name box), "guide" (the button that leads on through
// the first-login cover), "map point" (beside the own player), "attack
// button", "monster <id>" (a monster of the map with HP left), "player <id>"
// (another player of the map; "player any": one on the screen), each at the
// middle of its drawn body and only while no HUD control lies over it and "hud
// <member>" (a HUD member by its layout name, while shown); the map's
// targets wait for the scene entry and for the first-login cover to go. False
// while the target's screen is not up, or for an unknown target.
bool locate(const std::string& target, float out[2]);

// The frame pixel of a point of a node's space; false outside the frame. A
// node on the map (`onMap`) is drawn through the map's camera, which the node
// transforms leave out.
bool framePoint(engine::Node* node, const engine::Point& local, float out[2], bool onMap = false);

} // namespace road
