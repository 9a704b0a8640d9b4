/*
 * Ties the codex window's close button, demon list and detail layer to their names in the layout
 * and forwards the close press to UIDemonPotLogic, whose full type the forwarding needs from the
 * second include.
 */
#include "manager/ui/uimain/demonpot/UIDemonPot.h"

#include "manager/ui/uimain/demonpot/UIDemonPotLogic.h"

UI_LAYOUT_CREATE(UIDemonPot)

const UILayoutMembers<UIDemonPot>& UIDemonPot::layoutMembers() {
    static const UILayoutMembers<UIDemonPot> rows = {
        uiMember<&UIDemonPot::m_pDemonPotCloseBtn>("DemonPotCloseBtn"),
        uiMember<&UIDemonPot::m_pScorllDemonPot>("ScorllDemonPot"),
        uiMember<&UIDemonPot::m_pDemonPotLayer2>("DemonPotLayer2"),
    };
    return rows;
}

const UILayoutButtons<UIDemonPot>& UIDemonPot::layoutButtons() {
    static const UILayoutButtons<UIDemonPot> rows = {
        UI_BUTTON(UIDemonPot, DemonPotCloseBtn),
    };
    return rows;
}

UI_FORWARD_BUTTON(UIDemonPot, DemonPotCloseBtn)
