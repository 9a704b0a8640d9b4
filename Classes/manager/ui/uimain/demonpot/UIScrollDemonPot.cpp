/*
 * Connects the codex list's thirteen buttons and four labels to the layout and passes presses to
 * UIDemonPotLogic. A map button there ends in doclickMap and a demon button in doclickYao, each
 * with the number from the button's name. No state about the chosen map or demon is kept here, so
 * the meaning of a demon button depends on the map the logic holds.
 */
#include "manager/ui/uimain/demonpot/UIScrollDemonPot.h"

#include "manager/ui/uimain/demonpot/UIDemonPotLogic.h"

UI_LAYOUT_CREATE(UIScrollDemonPot)

const UILayoutMembers<UIScrollDemonPot>& UIScrollDemonPot::layoutMembers() {
    // Names start at 1 and elements at 0: ScrollDemonPotBtn9 fills m_pMapButton[8]. The press
    // handlers keep the number from the name, so code going from a map or slot number to a getter
    // must subtract 1.
    static const UILayoutMembers<UIScrollDemonPot> rows = {
        uiElement<&UIScrollDemonPot::m_pMapButton, 0>("ScrollDemonPotBtn1"),
        uiElement<&UIScrollDemonPot::m_pMapButton, 1>("ScrollDemonPotBtn2"),
        uiElement<&UIScrollDemonPot::m_pMapButton, 2>("ScrollDemonPotBtn3"),
        uiElement<&UIScrollDemonPot::m_pMapButton, 3>("ScrollDemonPotBtn4"),
        uiElement<&UIScrollDemonPot::m_pMapButton, 4>("ScrollDemonPotBtn5"),
        uiElement<&UIScrollDemonPot::m_pMapButton, 5>("ScrollDemonPotBtn6"),
        uiElement<&UIScrollDemonPot::m_pMapButton, 6>("ScrollDemonPotBtn7"),
        uiElement<&UIScrollDemonPot::m_pMapButton, 7>("ScrollDemonPotBtn8"),
        uiElement<&UIScrollDemonPot::m_pMapButton, 8>("ScrollDemonPotBtn9"),
        uiElement<&UIScrollDemonPot::m_pDemonButton, 0>("ScrollDemonPotMonsBtn1"),
        uiElement<&UIScrollDemonPot::m_pDemonButton, 1>("ScrollDemonPotMonsBtn2"),
        uiElement<&UIScrollDemonPot::m_pDemonButton, 2>("ScrollDemonPotMonsBtn3"),
        uiElement<&UIScrollDemonPot::m_pDemonButton, 3>("ScrollDemonPotMonsBtn4"),
        uiElement<&UIScrollDemonPot::m_pDemonLabel, 0>("ScrollDemonPotMons1"),
        uiElement<&UIScrollDemonPot::m_pDemonLabel, 1>("ScrollDemonPotMons2"),
        uiElement<&UIScrollDemonPot::m_pDemonLabel, 2>("ScrollDemonPotMons3"),
        uiElement<&UIScrollDemonPot::m_pDemonLabel, 3>("ScrollDemonPotMons4"),
    };
    return rows;
}

const UILayoutButtons<UIScrollDemonPot>& UIScrollDemonPot::layoutButtons() {
    // Only the buttons are listed, as the four ScrollDemonPotMons labels take no presses. A new
    // button needs a row here, a member row above, a forward below and a handler of the same name
    // in the logic.
    static const UILayoutButtons<UIScrollDemonPot> rows = {
        UI_BUTTON(UIScrollDemonPot, ScrollDemonPotBtn1),
        UI_BUTTON(UIScrollDemonPot, ScrollDemonPotBtn2),
        UI_BUTTON(UIScrollDemonPot, ScrollDemonPotBtn3),
        UI_BUTTON(UIScrollDemonPot, ScrollDemonPotBtn4),
        UI_BUTTON(UIScrollDemonPot, ScrollDemonPotBtn5),
        UI_BUTTON(UIScrollDemonPot, ScrollDemonPotBtn6),
        UI_BUTTON(UIScrollDemonPot, ScrollDemonPotBtn7),
        UI_BUTTON(UIScrollDemonPot, ScrollDemonPotBtn8),
        UI_BUTTON(UIScrollDemonPot, ScrollDemonPotBtn9),
        UI_BUTTON(UIScrollDemonPot, ScrollDemonPotMonsBtn1),
        UI_BUTTON(UIScrollDemonPot, ScrollDemonPotMonsBtn2),
        UI_BUTTON(UIScrollDemonPot, ScrollDemonPotMonsBtn3),
        UI_BUTTON(UIScrollDemonPot, ScrollDemonPotMonsBtn4),
    };
    return rows;
}

// The demon buttons carry a slot from 1 to 4, not a demon id. The logic combines it with the
// current map: slot 2 on map 3 is demon (3 - 1) * 4 + 2 = 10.
UI_FORWARD_BUTTON(UIScrollDemonPot, ScrollDemonPotBtn1)
UI_FORWARD_BUTTON(UIScrollDemonPot, ScrollDemonPotBtn2)
UI_FORWARD_BUTTON(UIScrollDemonPot, ScrollDemonPotBtn3)
UI_FORWARD_BUTTON(UIScrollDemonPot, ScrollDemonPotBtn4)
UI_FORWARD_BUTTON(UIScrollDemonPot, ScrollDemonPotBtn5)
UI_FORWARD_BUTTON(UIScrollDemonPot, ScrollDemonPotBtn6)
UI_FORWARD_BUTTON(UIScrollDemonPot, ScrollDemonPotBtn7)
UI_FORWARD_BUTTON(UIScrollDemonPot, ScrollDemonPotBtn8)
UI_FORWARD_BUTTON(UIScrollDemonPot, ScrollDemonPotBtn9)
UI_FORWARD_BUTTON(UIScrollDemonPot, ScrollDemonPotMonsBtn1)
UI_FORWARD_BUTTON(UIScrollDemonPot, ScrollDemonPotMonsBtn2)
UI_FORWARD_BUTTON(UIScrollDemonPot, ScrollDemonPotMonsBtn3)
UI_FORWARD_BUTTON(UIScrollDemonPot, ScrollDemonPotMonsBtn4)
