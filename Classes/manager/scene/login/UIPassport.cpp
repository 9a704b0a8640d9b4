/*
 * Supplies the two tables that bind a layout to this window, one giving each named node to a
 * member and one giving each named selector to a click handler, and passes the clicks on to a
 * LoginLogic. The window makes no login decision itself. The controller comes from outside through
 * setLoginLogic, so the window can exist before it has one.
 */
#include "manager/scene/login/UIPassport.h"

UI_LAYOUT_CREATE(UIPassport)

const UILayoutMembers<UIPassport>& UIPassport::layoutMembers() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The strings are lookup keys: a member can be renamed freely, but a string, including
    // spellings such as RigisterErrorTip, has to change together with the layout.
    static const UILayoutMembers<UIPassport> rows = {
        uiMember<&UIPassport::m_pGapButton>("gapButton"),
        uiMember<&UIPassport::m_pPassportAccount>("PassportAccount"),
        uiMember<&UIPassport::m_pPassportAccountClearBtn>("PassportAccountClearBtn"),
        uiMember<&UIPassport::m_pPassportPassword>("PassportPassword"),
        uiMember<&UIPassport::m_pPassportPasswordClearBtn>("PassportPasswordClearBtn"),
        uiMember<&UIPassport::m_pPassportEnterBtn>("PassportEnterBtn"),
        uiMember<&UIPassport::m_pPassportFindPasswordBtn>("PassportFindPasswordBtn"),
        uiMember<&UIPassport::m_pErrorTip>("ErrorTip"),
        uiMember<&UIPassport::m_pPassportOneClickRigisterBtn>("PassportOneClickRigisterBtn"),
        uiMember<&UIPassport::m_pPassportRegisterBtn>("PassportRegisterBtn"),
        uiMember<&UIPassport::m_pPassportNode1>("PassportNode1"),
        uiMember<&UIPassport::m_pRegisterReturnBtn>("RegisterReturnBtn"),
        uiMember<&UIPassport::m_pRegisterAccount>("RegisterAccount"),
        uiMember<&UIPassport::m_pRegisterAccountClearBtn>("RegisterAccountClearBtn"),
        uiMember<&UIPassport::m_pRegisterPassword>("RegisterPassword"),
        uiMember<&UIPassport::m_pRegisterPasswordClearBtn>("RegisterPasswordClearBtn"),
        uiMember<&UIPassport::m_pRigisterErrorTip>("RigisterErrorTip"),
        uiMember<&UIPassport::m_pRegisterConfirmBtn>("RegisterConfirmBtn"),
        uiMember<&UIPassport::m_pPassportNode2>("PassportNode2"),
    };
    return rows;
}

// UI_BUTTON takes one name for both selector and handler. A button whose two names differ needs a
// written-out row, as GapButton does for the handler ending in gapButton.
const UILayoutButtons<UIPassport>& UIPassport::layoutButtons() {
    // Two selectors are spelt apart from their handlers.
    static const UILayoutButtons<UIPassport> rows = {
        {"GapButton", &UIPassport::onClickButtonCallBack_gapButton},
        UI_BUTTON(UIPassport, PassportAccountClearBtn),
        UI_BUTTON(UIPassport, PassportPasswordClearBtn),
        UI_BUTTON(UIPassport, PassportEnterBtn),
        UI_BUTTON(UIPassport, PassportFindPasswordBtn),
        {"PassportOneClickRegisterBtn", &UIPassport::onClickButtonCallBack_PassportOneClickRigisterBtn},
        UI_BUTTON(UIPassport, PassportRegisterBtn),
        UI_BUTTON(UIPassport, RegisterReturnBtn),
        UI_BUTTON(UIPassport, RegisterAccountClearBtn),
        UI_BUTTON(UIPassport, RegisterPasswordClearBtn),
        UI_BUTTON(UIPassport, RegisterConfirmBtn),
    };
    return rows;
}

void UIPassport::setLoginLogic(LoginLogic* logic) {
    // A later non-null call replaces the earlier controller; nothing here detaches one.
    if (logic)
        m_pLogic = logic;
}

// The eleven names match the UI_BUTTON_HANDLER declarations in the header. A new button needs that
// declaration, a line here and a row in layoutButtons.
UI_FORWARD_BUTTON(UIPassport, gapButton)
UI_FORWARD_BUTTON(UIPassport, PassportAccountClearBtn)
UI_FORWARD_BUTTON(UIPassport, PassportPasswordClearBtn)
UI_FORWARD_BUTTON(UIPassport, PassportEnterBtn)
UI_FORWARD_BUTTON(UIPassport, PassportFindPasswordBtn)
UI_FORWARD_BUTTON(UIPassport, PassportOneClickRigisterBtn)
UI_FORWARD_BUTTON(UIPassport, PassportRegisterBtn)
UI_FORWARD_BUTTON(UIPassport, RegisterReturnBtn)
UI_FORWARD_BUTTON(UIPassport, RegisterAccountClearBtn)
UI_FORWARD_BUTTON(UIPassport, RegisterPasswordClearBtn)
UI_FORWARD_BUTTON(UIPassport, RegisterConfirmBtn)
