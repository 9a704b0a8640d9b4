/*
 * Ties the couple window to its layout by two static tables, one pairing layout names with member
 * fields and one listing the buttons that have handlers. Presses are forwarded to UIMarriageLogic,
 * so the window holds no couple logic of its own. A control renamed in the layout has to be
 * renamed in the table too.
 */
#include "manager/ui/uimain/marriage/UICouples.h"

#include "manager/ui/uimain/marriage/UIMarriageLogic.h"

UI_LAYOUT_CREATE(UICouples)

const UILayoutMembers<UICouples>& UICouples::layoutMembers() {
    using W = UICouples;
    // Icon numbers run on across both rows: 01 to 05 fill m_arrFirstRow and 06 to 011 fill
    // m_arrSecondRow, so second-row index 5 is icon 011. The last two names really carry the extra
    // zero.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUICouplesCloseButton>("UICouplesCloseButton"),
        uiMember<&W::m_pUICouplesPlayerID01>("UICouplesPlayerID01"),
        uiMember<&W::m_pUICouplesPlayerID02>("UICouplesPlayerID02"),
        uiMember<&W::m_pUICouplesItemTxt01>("UICouplesItemTxt01"),
        uiMember<&W::m_pUICouplesItemTxt02>("UICouplesItemTxt02"),
        uiElement<&W::m_arrFirstRow, 0>("UICouplesItemicon01"),
        uiElement<&W::m_arrFirstRow, 1>("UICouplesItemicon02"),
        uiElement<&W::m_arrFirstRow, 2>("UICouplesItemicon03"),
        uiElement<&W::m_arrFirstRow, 3>("UICouplesItemicon04"),
        uiElement<&W::m_arrFirstRow, 4>("UICouplesItemicon05"),
        uiMember<&W::m_pUICouplesBtn01>("UICouplesBtn01"),
        uiElement<&W::m_arrSecondRow, 0>("UICouplesItemicon06"),
        uiElement<&W::m_arrSecondRow, 1>("UICouplesItemicon07"),
        uiElement<&W::m_arrSecondRow, 2>("UICouplesItemicon08"),
        uiElement<&W::m_arrSecondRow, 3>("UICouplesItemicon09"),
        uiElement<&W::m_arrSecondRow, 4>("UICouplesItemicon010"),
        uiElement<&W::m_arrSecondRow, 5>("UICouplesItemicon011"),
        uiMember<&W::m_pUICouplesBtn02>("UICouplesBtn02"),
        uiMember<&W::m_pUICouplesBtn03>("UICouplesBtn03"),
        uiMember<&W::m_pUICouplesBtn04>("UICouplesBtn04"),
        uiMember<&W::m_pUICouplesPlayericon01>("UICouplesPlayericon01"),
        uiMember<&W::m_pUICouplesPlayericon02>("UICouplesPlayericon02"),
    };
    return rows;
}

// The table is built on the first call and the same object is returned afterwards.
const UILayoutButtons<UICouples>& UICouples::layoutButtons() {
    static const UILayoutButtons<UICouples> rows = {
        UI_BUTTON(UICouples, UICouplesCloseButton), UI_BUTTON(UICouples, UICouplesBtn01),
        UI_BUTTON(UICouples, UICouplesBtn02),       UI_BUTTON(UICouples, UICouplesBtn03),
        UI_BUTTON(UICouples, UICouplesBtn04),
    };
    return rows;
}

// One forward stands here for each of the five rows in layoutButtons.
UI_FORWARD_BUTTON(UICouples, UICouplesCloseButton)
UI_FORWARD_BUTTON(UICouples, UICouplesBtn01)
UI_FORWARD_BUTTON(UICouples, UICouplesBtn02)
UI_FORWARD_BUTTON(UICouples, UICouplesBtn03)
UI_FORWARD_BUTTON(UICouples, UICouplesBtn04)
