/*
 * Connects the two-layer propose window to its layout and to the marriage logic. One table pairs
 * members with node names, a second lists the buttons, and the forwarders at the end pass each
 * press to the logic. Nothing here depends on which layer is showing: the nodes of both are bound
 * together, and the logic switches between the layers.
 */
#include "manager/ui/uimain/marriage/UICouplesPropose.h"

#include "manager/ui/uimain/marriage/UIMarriageLogic.h"

UI_LAYOUT_CREATE(UICouplesPropose)

const UILayoutMembers<UICouplesPropose>& UICouplesPropose::layoutMembers() {
    using W = UICouplesPropose;
    // In both layers Txt04 stands before Txt03; this does no harm, since the name in the string
    // decides which node a member gets.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUICouplesProposeCloseBtn>("UICouplesProposeCloseBtn"),
        uiMember<&W::m_pUICouplesProposeL1Playericon01>("UICouplesProposeL1Playericon01"),
        uiMember<&W::m_pUICouplesProposeL1Txt01>("UICouplesProposeL1Txt01"),
        uiMember<&W::m_pUICouplesProposeL1Txt02>("UICouplesProposeL1Txt02"),
        uiMember<&W::m_pUICouplesProposeL1Txt04>("UICouplesProposeL1Txt04"),
        uiMember<&W::m_pUICouplesProposeL1Txt03>("UICouplesProposeL1Txt03"),
        uiMember<&W::m_pUICouplesProposeL1Itemicon01>("UICouplesProposeL1Itemicon01"),
        uiMember<&W::m_pUICouplesProposeL1Txt05>("UICouplesProposeL1Txt05"),
        uiMember<&W::m_pUICouplesProposeL1Btn01>("UICouplesProposeL1Btn01"),
        uiMember<&W::m_pUICouplesProposeL1Btn02>("UICouplesProposeL1Btn02"),
        uiMember<&W::m_pUICouplesProposeL1Btn03>("UICouplesProposeL1Btn03"),
        uiMember<&W::m_pUICouplesProposeLayer01>("UICouplesProposeLayer01"),
        uiMember<&W::m_pUICouplesProposeL2Playericon01>("UICouplesProposeL2Playericon01"),
        uiMember<&W::m_pUICouplesProposeL2Txt01>("UICouplesProposeL2Txt01"),
        uiMember<&W::m_pUICouplesProposeL2Txt02>("UICouplesProposeL2Txt02"),
        uiMember<&W::m_pUICouplesProposeL2Txt04>("UICouplesProposeL2Txt04"),
        uiMember<&W::m_pUICouplesProposeL2Txt03>("UICouplesProposeL2Txt03"),
        uiMember<&W::m_pUICouplesProposeL2Playericon02>("UICouplesProposeL2Playericon02"),
        uiMember<&W::m_pUICouplesProposeL2Txt05>("UICouplesProposeL2Txt05"),
        uiMember<&W::m_pUICouplesProposeL2Btn01>("UICouplesProposeL2Btn01"),
        uiMember<&W::m_pUICouplesProposeL2Btn02>("UICouplesProposeL2Btn02"),
        uiMember<&W::m_pUICouplesProposeLayer02>("UICouplesProposeLayer02"),
    };
    return rows;
}

const UILayoutButtons<UICouplesPropose>& UICouplesPropose::layoutButtons() {
    // A button needs three entries that agree: its member above, its row here and its forwarder
    // below.
    static const UILayoutButtons<UICouplesPropose> rows = {
        UI_BUTTON(UICouplesPropose, UICouplesProposeCloseBtn),
        UI_BUTTON(UICouplesPropose, UICouplesProposeL1Btn01),
        UI_BUTTON(UICouplesPropose, UICouplesProposeL1Btn02),
        UI_BUTTON(UICouplesPropose, UICouplesProposeL1Btn03),
        UI_BUTTON(UICouplesPropose, UICouplesProposeL2Btn01),
        UI_BUTTON(UICouplesPropose, UICouplesProposeL2Btn02),
    };
    return rows;
}

// The window keeps no press to itself. The three L1 buttons and the two L2 buttons have separate
// handlers in the logic, so no handler has to ask which layer is up.
UI_FORWARD_BUTTON(UICouplesPropose, UICouplesProposeCloseBtn)
UI_FORWARD_BUTTON(UICouplesPropose, UICouplesProposeL1Btn01)
UI_FORWARD_BUTTON(UICouplesPropose, UICouplesProposeL1Btn02)
UI_FORWARD_BUTTON(UICouplesPropose, UICouplesProposeL1Btn03)
UI_FORWARD_BUTTON(UICouplesPropose, UICouplesProposeL2Btn01)
UI_FORWARD_BUTTON(UICouplesPropose, UICouplesProposeL2Btn02)
