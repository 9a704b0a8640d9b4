/*
 * Binds a result entry's goods slot and name label to the layout, and declares no buttons of its
 * own.
 */
#include "manager/ui/uimain/demonpot/UIDemonPotResult2Bar.h"

UI_LAYOUT_CREATE(UIDemonPotResult2Bar)

const UILayoutMembers<UIDemonPotResult2Bar>& UIDemonPotResult2Bar::layoutMembers() {
    static const UILayoutMembers<UIDemonPotResult2Bar> rows = {
        uiMember<&UIDemonPotResult2Bar::m_pUIDemonPotResult2BarIcon>("UIDemonPotResult2BarIcon"),
        uiMember<&UIDemonPotResult2Bar::m_pUIDemonPotResult2BarName>("UIDemonPotResult2BarName"),
    };
    return rows;
}

const UILayoutButtons<UIDemonPotResult2Bar>& UIDemonPotResult2Bar::layoutButtons() {
    // Stays empty, but is still supplied next to layoutMembers as in the sibling windows.
    static const UILayoutButtons<UIDemonPotResult2Bar> rows;
    return rows;
}
