#include "manager/scene/login/UILoginDeleteRole.h"

#include "engine/base/Log.h"
#include "manager/scene/login/LoginLogic.h"

UI_LAYOUT_CREATE(UILoginDeleteRole)

UILoginDeleteRole::~UILoginDeleteRole() {
    engine::log("UILoginDeleteRole::~UILoginDeleteRole() EXIT!");
}

const UILayoutMembers<UILoginDeleteRole>& UILoginDeleteRole::layoutMembers() {
    static const UILayoutMembers<UILoginDeleteRole> rows = {
        uiMember<&UILoginDeleteRole::m_pPopupBigClose>("PopupBigClose"),
        uiMember<&UILoginDeleteRole::m_pDeletePlayerIDtxt>("DeletePlayerIDtxt"),
        uiMember<&UILoginDeleteRole::m_pDeleteMPtxt>("DeleteMPtxt"),
        uiMember<&UILoginDeleteRole::m_pDeleteLvtxt>("DeleteLvtxt"),
        uiMember<&UILoginDeleteRole::m_pChooseRolecancel>("ChooseRolecancel"),
        uiMember<&UILoginDeleteRole::m_pChooseRoleDelete>("ChooseRoleDelete"),
    };
    return rows;
}

const UILayoutButtons<UILoginDeleteRole>& UILoginDeleteRole::layoutButtons() {
    // The close button's selector carries another window's name in the layout.
    static const UILayoutButtons<UILoginDeleteRole> rows = {
        {"TeamPopupBigClosebtn", &UILoginDeleteRole::onClickButtonCallBack_PopupBigClose},
        UI_BUTTON(UILoginDeleteRole, ChooseRolecancel),
        UI_BUTTON(UILoginDeleteRole, ChooseRoleDelete),
    };
    return rows;
}

void UILoginDeleteRole::setLoginLogic(LoginLogic* logic) {
    if (logic)
        m_pLogic = logic;
}

void UILoginDeleteRole::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {}

UI_FORWARD_BUTTON(UILoginDeleteRole, PopupBigClose)
UI_FORWARD_BUTTON(UILoginDeleteRole, ChooseRolecancel)
UI_FORWARD_BUTTON(UILoginDeleteRole, ChooseRoleDelete)
