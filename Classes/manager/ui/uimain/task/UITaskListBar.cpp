/*
 * Shows one task in a list bar and forwards presses on its buttons to the UITaskLogLogic set on
 * it. The forwarded press carries no task id: the logic finds the bar as the button's parent and
 * asks it for getTaskID.
 */
#include "manager/ui/uimain/task/UITaskListBar.h"

#include "manager/ui/uimain/task/UITaskLogLogic.h"

UI_LAYOUT_CREATE(UITaskListBar)

const UILayoutMembers<UITaskListBar>& UITaskListBar::layoutMembers() {
    static const UILayoutMembers<UITaskListBar> rows = {
        uiMember<&UITaskListBar::m_pTaskBarBtn>("TaskBarBtn"),
        uiMember<&UITaskListBar::m_pTaskBarTrackBtn>("TaskBarTrackBtn"),
        uiMember<&UITaskListBar::m_pTaskBarTeleportBtn>("TaskBarTeleportBtn"),
        uiMember<&UITaskListBar::m_pTaskBarLabel1>("TaskBarLabel1"),
        uiMember<&UITaskListBar::m_pTaskBarLabel2>("TaskBarLabel2"),
    };
    return rows;
}

const UILayoutButtons<UITaskListBar>& UITaskListBar::layoutButtons() {
    static const UILayoutButtons<UITaskListBar> rows = {
        UI_BUTTON(UITaskListBar, TaskBarBtn),
        UI_BUTTON(UITaskListBar, TaskBarTrackBtn),
        UI_BUTTON(UITaskListBar, TaskBarCancelBtn),
        UI_BUTTON(UITaskListBar, TaskBarTeleportBtn),
    };
    return rows;
}

UI_FORWARD_BUTTON(UITaskListBar, TaskBarBtn)
UI_FORWARD_BUTTON(UITaskListBar, TaskBarTrackBtn)
UI_FORWARD_BUTTON(UITaskListBar, TaskBarCancelBtn)
UI_FORWARD_BUTTON(UITaskListBar, TaskBarTeleportBtn)

void UITaskListBar::setTaskBar(const TASKLISTBAR& bar) {
    if (m_pTaskBarLabel1)
        m_pTaskBarLabel1->setString(bar.name);
    if (m_pTaskBarLabel2)
        m_pTaskBarLabel2->setString(bar.target);
    if (m_pTaskBarTrackBtn)
        m_pTaskBarTrackBtn->setVisible(bar.showTrack);
    if (m_pTaskBarTeleportBtn)
        m_pTaskBarTeleportBtn->setVisible(bar.showTeleport);
    // A bar is refilled with other tasks as the list changes, so the id has to change together
    // with the labels; otherwise a press would act on the task shown before. It is stored even
    // when labels or buttons are unbound.
    m_nTaskID = bar.taskId;
}
