#pragma once
// What the five stall windows share: they are passive layouts whose buttons
// go to the stall controller, which builds, fills and removes them.
#include "manager/ui/UILayoutWindow.h"

class UIStallLogic;

template <class W> class StallWindow : public UILayoutWindow<W, UIStallLogic> {
public:
    // The controller is not owned; a null one changes nothing.
    void setUIStallLogic(UIStallLogic* logic) {
        if (logic)
            this->m_pLogic = logic;
    }
};
