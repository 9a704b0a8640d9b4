#pragma once
// Fills the one-key summons result list: each result message adds its
// entries to the popup's scroll view, two to a row with equal gaps.
#include "manager/ui/UIBaseLogic.h"

namespace Packets {
class GCDemonPotResult;
} // namespace Packets
class UIDemonPotResult2;

class UIDemonPotResult2Logic : public UIBaseLogic {
public:
    // A new logic (auto-released) of the popup.
    static UIDemonPotResult2Logic* createLogic(UIDemonPotResult2* popup);
    bool init() { return true; }

    // Adds the message's entries and shows the popup; nothing without a popup.
    void showUI(Packets::GCDemonPotResult* message);
    // Hides the popup and has the HUD forget it.
    void coseUI();

    UIDemonPotResult2* getPopup() const { return m_pPopup; }

private:
    UIDemonPotResult2* m_pPopup = nullptr;
};
