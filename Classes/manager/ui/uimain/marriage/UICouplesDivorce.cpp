/*
 * Links the divorce window's three buttons to the layout and forwards their presses to
 * UIMarriageLogic, which carries the meaning of each choice.
 */
#include "manager/ui/uimain/marriage/UICouplesDivorce.h"

#include "manager/ui/uimain/marriage/UIMarriageLogic.h"

UI_LAYOUT_CREATE(UICouplesDivorce)

const UILayoutMembers<UICouplesDivorce>& UICouplesDivorce::layoutMembers() {
    using W = UICouplesDivorce;
    // All three controls appear in both tables: this one fills the field, and layoutButtons
    // attaches the press handler. Dropping a row from one table does not remove it from the other.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUICouplesDivorceCloseBtn>("UICouplesDivorceCloseBtn"),
        uiMember<&W::m_pUICouplesDivorceBtn01>("UICouplesDivorceBtn01"),
        uiMember<&W::m_pUICouplesDivorceBtn02>("UICouplesDivorceBtn02"),
    };
    return rows;
}

const UILayoutButtons<UICouplesDivorce>& UICouplesDivorce::layoutButtons() {
    static const UILayoutButtons<UICouplesDivorce> rows = {
        UI_BUTTON(UICouplesDivorce, UICouplesDivorceCloseBtn),
        UI_BUTTON(UICouplesDivorce, UICouplesDivorceBtn01),
        UI_BUTTON(UICouplesDivorce, UICouplesDivorceBtn02),
    };
    return rows;
}

UI_FORWARD_BUTTON(UICouplesDivorce, UICouplesDivorceCloseBtn)
UI_FORWARD_BUTTON(UICouplesDivorce, UICouplesDivorceBtn01)
UI_FORWARD_BUTTON(UICouplesDivorce, UICouplesDivorceBtn02)
