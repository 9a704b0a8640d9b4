#pragma once
// How a window reads as it stands on the screen of a running game: the rules
// of the packaged layouts on the 1280x720 frame, clear of the HUD's head
// panels (the own head, and the selected player's or monster's while shown),
// and nothing of the scene drawn over it; and the shown windows a test looks
// for.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Array.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "game_layouts/LayoutGeometry.h"
#include "manager/ui/UIMain_0316.h"

// The first node of class W under `node` (itself included) that is shown.
template <class W> W* shownUnder(engine::Node* node) {
    if (!node || !node->isVisible())
        return nullptr;
    if (auto* found = dynamic_cast<W*>(node))
        return found;
    if (engine::Array* children = node->getChildren())
        for (std::size_t i = 0; i < children->count(); ++i)
            if (W* found = shownUnder<W>(static_cast<engine::Node*>(children->objectAtIndex(i))))
                return found;
    return nullptr;
}

// The first shown node of class W in the running scene.
template <class W> engine::Node* findShown() {
    return shownUnder<W>(engine::Director::getInstance()->getRunningScene());
}

// `targetPanels` false leaves out the chosen figure's head panel, which the HUD draws over every window while
// a figure (the NPC a dialog belongs to) is chosen.
inline std::vector<std::string> shownFaults(engine::Node* window, bool targetPanels = true) {
    layoutcheck::GeometryRules rules;
    UIMain_0316* hud = UIMain_0316::getExistingInstance();
    if (hud) {
        const std::pair<engine::Layer*, const char*> panels[] = {
            {hud->m_pUIHeadLayer1.get(), "the head panel"},
            {hud->m_pUIHeadLayer2.get(), "the target panel"},
            {hud->m_pUIHeadLayer3.get(), "the target panel"},
        };
        for (const auto& [panel, name] : panels)
            if (panel && panel != window && panel->isVisible() &&
                (targetPanels || panel == hud->m_pUIHeadLayer1.get()))
                rules.keepClear.push_back({layoutcheck::drawnBoxInWorld(panel), panel, name});
    }
    std::vector<std::string> faults = layoutcheck::shownGeometryFaults(window, rules);
    if (window != hud)
        for (std::string& fault :
             layoutcheck::coveringFaults(window, engine::Director::getInstance()->getRunningScene()))
            faults.push_back(std::move(fault));
    return faults;
}
