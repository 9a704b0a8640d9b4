#pragma once
// The controller of the team window, made once by the HUD controller and
// handed out through UIMainLogic::getUITeamLogic. Provisional: it carries
// only what the HUD needs of it (its own-team refresh redraws the HUD's team
// rows); the team window, its pages and the team requests come with the team
// feature.
#include "manager/ui/UIBaseLogic.h"

namespace Packets {
struct SearchPlayerList;
}

class TeamLogic : public UIBaseLogic {
public:
    // Auto-released; null when it cannot be made.
    static TeamLogic* createWithUITeam();
    // Prepares the controller for a new opening; true. The team window it
    // builds comes with the team feature.
    virtual bool init();
    // Redraws the own team: the HUD's team rows, while the game scene runs.
    void refreshMyTeam();
    // The team window comes with the team feature: until then it is never
    // visible and a search answer has no window to fill.
    bool IsUITeamVisible() const { return false; }
    void refreshSearchPlayerList(const Packets::SearchPlayerList&) {}
};
