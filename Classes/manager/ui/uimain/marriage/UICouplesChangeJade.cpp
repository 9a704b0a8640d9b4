/*
 * Connects the jade exchange window to its layout and passes its three button presses on to
 * UIMarriageLogic. The member table fills the fields by layout name, and the button table names
 * the controls that react to a press. The exchange itself is not decided here.
 */
#include "manager/ui/uimain/marriage/UICouplesChangeJade.h"

#include "manager/ui/uimain/marriage/UIMarriageLogic.h"

UI_LAYOUT_CREATE(UICouplesChangeJade)

const UILayoutMembers<UICouplesChangeJade>& UICouplesChangeJade::layoutMembers() {
    using W = UICouplesChangeJade;
    // Each string must match the control's name in the layout exactly, and the field's type must
    // suit the control found under that name.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUICouplesChangeJadeCloseBtn>("UICouplesChangeJadeCloseBtn"),
        uiMember<&W::m_pUICCJadeTxt01>("UICCJadeTxt01"),
        uiMember<&W::m_pUICCJadeTxt02>("UICCJadeTxt02"),
        uiMember<&W::m_pUICCJadeTxt03>("UICCJadeTxt03"),
        uiMember<&W::m_pUICCJadeTxt04>("UICCJadeTxt04"),
        uiMember<&W::m_pUICCJadeBtn01>("UICCJadeBtn01"),
        uiMember<&W::m_pUICCJadeBtn02>("UICCJadeBtn02"),
        uiMember<&W::m_pUICCJadeItemicon01>("UICCJadeItemicon01"),
        uiMember<&W::m_pUICCJadeItemicon02>("UICCJadeItemicon02"),
        uiMember<&W::m_pUICCJadeChangeTxt01>("UICCJadeChangeTxt01"),
        uiMember<&W::m_pUICCJadeChangeTxt02>("UICCJadeChangeTxt02"),
        uiMember<&W::m_pUICCJadeChangeTxt03>("UICCJadeChangeTxt03"),
    };
    return rows;
}

const UILayoutButtons<UICouplesChangeJade>& UICouplesChangeJade::layoutButtons() {
    static const UILayoutButtons<UICouplesChangeJade> rows = {
        UI_BUTTON(UICouplesChangeJade, UICouplesChangeJadeCloseBtn),
        UI_BUTTON(UICouplesChangeJade, UICCJadeBtn01),
        UI_BUTTON(UICouplesChangeJade, UICCJadeBtn02),
    };
    return rows;
}

// The forwards match the handlers declared in the class, and their order has no effect.
UI_FORWARD_BUTTON(UICouplesChangeJade, UICouplesChangeJadeCloseBtn)
UI_FORWARD_BUTTON(UICouplesChangeJade, UICCJadeBtn01)
UI_FORWARD_BUTTON(UICouplesChangeJade, UICCJadeBtn02)
