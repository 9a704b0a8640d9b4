#include "manager/ui/uimain/instance/UIInstanceNew.h"

UI_LAYOUT_CREATE(UIInstanceNew)

const UILayoutMembers<UIInstanceNew>& UIInstanceNew::layoutMembers() {
    static const UILayoutMembers<UIInstanceNew> rows = {
        uiMember<&UIInstanceNew::m_pInstanceNewCloseBtn>("InstanceNewCloseBtn"),
    };
    return rows;
}

const UILayoutButtons<UIInstanceNew>& UIInstanceNew::layoutButtons() {
    static const UILayoutButtons<UIInstanceNew> rows = {UI_BUTTON(UIInstanceNew, InstanceNewCloseBtn)};
    return rows;
}

UIInstanceNew::~UIInstanceNew() {
    // The controller may outlive the window (a prompt holding it); it must
    // not reach the views any more.
    if (m_pLogic)
        m_pLogic->forgetWindow();
}

void UIInstanceNew::initLogic() {
    if (!m_pLogic)
        holdLogic(UIInstanceNewLogic::createLogic(this));
}

UI_FORWARD_BUTTON(UIInstanceNew, InstanceNewCloseBtn)
