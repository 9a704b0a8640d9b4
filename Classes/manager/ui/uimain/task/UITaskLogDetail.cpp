/*
 * Runs the detail popup's buttons and gives access to the description panel scrolled inside it.
 * Presses are forwarded to the UITaskLogLogic, which also decides which buttons are enabled and
 * when the popup is shown.
 */
#include "manager/ui/uimain/task/UITaskLogDetail.h"

#include "manager/ui/uimain/task/UITaskDesc.h"
#include "manager/ui/uimain/task/UITaskLogLogic.h"

UI_LAYOUT_CREATE(UITaskLogDetail)

const UILayoutMembers<UITaskLogDetail>& UITaskLogDetail::layoutMembers() {
    static const UILayoutMembers<UITaskLogDetail> rows = {
        uiMember<&UITaskLogDetail::m_pTaskDescTrackBtn>("TaskDescTrackBtn"),
        uiMember<&UITaskLogDetail::m_pTaskDescCancelBtn>("TaskDescCancelBtn"),
        uiMember<&UITaskLogDetail::m_pTaskDescCloseBtn>("TaskDescCloseBtn"),
        uiMember<&UITaskLogDetail::m_pScrollTaskDesc>("ScrollTaskDesc"),
    };
    return rows;
}

const UILayoutButtons<UITaskLogDetail>& UITaskLogDetail::layoutButtons() {
    static const UILayoutButtons<UITaskLogDetail> rows = {
        UI_BUTTON(UITaskLogDetail, TaskDescTrackBtn),
        UI_BUTTON(UITaskLogDetail, TaskDescCancelBtn),
        UI_BUTTON(UITaskLogDetail, TaskDescCloseBtn),
    };
    return rows;
}

UI_FORWARD_BUTTON(UITaskLogDetail, TaskDescTrackBtn)
UI_FORWARD_BUTTON(UITaskLogDetail, TaskDescCancelBtn)
UI_FORWARD_BUTTON(UITaskLogDetail, TaskDescCloseBtn)

void UITaskLogDetail::setTaskTrackAndCancelState(bool track, bool cancel) {
    // A refused action only disables its button, which stays where it is. The two flags are
    // independent of each other.
    if (m_pTaskDescTrackBtn)
        m_pTaskDescTrackBtn->setEnabled(track);
    if (m_pTaskDescCancelBtn)
        m_pTaskDescCancelBtn->setEnabled(cancel);
}

UITaskDesc* UITaskLogDetail::getDesc() const {
    // Null also when the scroll view is unbound or has no container, so callers have to check the
    // result.
    return m_pScrollTaskDesc ? dynamic_cast<UITaskDesc*>(m_pScrollTaskDesc->getContainer()) : nullptr;
}
