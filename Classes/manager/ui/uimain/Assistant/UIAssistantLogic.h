#pragma once
// The assistant window's logic as the HUD and the profit reply use it: made
// by the HUD controller, told the page to open on, and asked to rebuild when
// the profit tables arrive. The window itself is built on this in place.
#include "manager/ui/UIBaseLogic.h"

class UIAssistantLogic : public UIBaseLogic {
public:
    // A new logic; the HUD controller keeps it.
    static UIAssistantLogic* createUIAssistantLogic();
    ~UIAssistantLogic() override;

    // Always true.
    bool init();
    // The page the window opens on.
    void SetUIDefPage(int page) { m_nDefaultPage = page; }
    int getDefaultPage() const { return m_nDefaultPage; }
    // Rebuilds the window from the client state; counts the rebuilds.
    void InitUIAssistant();
    int getRebuildCount() const { return m_nRebuilds; }
    void releaseUI();

private:
    UIAssistantLogic() = default;
    int m_nDefaultPage = 0;
    int m_nRebuilds = 0;
};
