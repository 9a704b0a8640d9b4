/*
 * Ties the loaded parts of the task log window to one UITaskLogLogic, which does the work behind
 * the presses. The tabs, bars and description sit in scroll views and are reached through the
 * containers. The logic may be set before or after loading, because setUILogic and onNodeLoaded
 * both end in wireLogic. The link is cut from either side, by the destructor here or by
 * detachLogic.
 */
#include "manager/ui/uimain/task/UITaskLog.h"

#include "manager/ui/uimain/task/UITaskDesc.h"
#include "manager/ui/uimain/task/UITaskList.h"
#include "manager/ui/uimain/task/UITaskLogDetail.h"
#include "manager/ui/uimain/task/UITaskLogLogic.h"
#include "manager/ui/uimain/task/UITaskTypeList.h"

UI_LAYOUT_CREATE(UITaskLog)

int UITaskLog::s_nTopAllCount = 0;

UITaskLog::~UITaskLog() {
    // The logic keeps pointers to this window and its parts and must drop them before they go.
    if (m_pLogic)
        m_pLogic->forgetUI(this);
}

const UILayoutMembers<UITaskLog>& UITaskLog::layoutMembers() {
    static const UILayoutMembers<UITaskLog> rows = {
        uiMember<&UITaskLog::m_pScrollTaskTypeList>("ScrollTaskTypeList"),
        uiMember<&UITaskLog::m_pTaskCloseBtn>("TaskCloseBtn"),
        uiMember<&UITaskLog::m_pScrollTaskList>("ScrollTaskList"),
        uiMember<&UITaskLog::m_pTaskAcceptBtn>("TaskAcceptBtn"),
        uiMember<&UITaskLog::m_pTaskCanAcceptBtn>("TaskCanAcceptBtn"),
        uiMember<&UITaskLog::m_pUITaskLogDetail>("UITaskLogDetail"),
    };
    return rows;
}

const UILayoutButtons<UITaskLog>& UITaskLog::layoutButtons() {
    static const UILayoutButtons<UITaskLog> rows = {
        UI_BUTTON(UITaskLog, TaskAcceptBtn),
        UI_BUTTON(UITaskLog, TaskCanAcceptBtn),
        UI_BUTTON(UITaskLog, TaskCloseBtn),
    };
    return rows;
}

UI_FORWARD_BUTTON(UITaskLog, TaskAcceptBtn)
UI_FORWARD_BUTTON(UITaskLog, TaskCanAcceptBtn)
UI_FORWARD_BUTTON(UITaskLog, TaskCloseBtn)

engine::Ref* UITaskLog::createLogic() {
    return UITaskLogLogic::create();
}

UITaskTypeList* UITaskLog::getTypeList() const {
    return m_pScrollTaskTypeList ? dynamic_cast<UITaskTypeList*>(m_pScrollTaskTypeList->getContainer())
                                 : nullptr;
}

UITaskList* UITaskLog::getTaskList() const {
    return m_pScrollTaskList ? dynamic_cast<UITaskList*>(m_pScrollTaskList->getContainer()) : nullptr;
}

UITaskDesc* UITaskLog::getDesc() const {
    return m_pUITaskLogDetail ? m_pUITaskLogDetail->getDesc() : nullptr;
}

void UITaskLog::setUILogic(UIBaseLogic* logic) {
    // The cast comes before the assignment, so a logic of another class leaves the present one
    // attached.
    auto* taskLog = dynamic_cast<UITaskLogLogic*>(logic);
    if (!taskLog)
        return;
    m_pLogic = taskLog;
    wireLogic();
}

void UITaskLog::wireLogic() {
    if (!m_pLogic)
        return;
    // setUI reads the parts through the getters above, so it has to run again once the layout has
    // loaded.
    m_pLogic->setUI(this);
    handLogicToParts();
}

void UITaskLog::detachLogic() {
    // Cleared first, so that handLogicToParts passes null on to the parts. That is why it does not
    // check m_pLogic.
    m_pLogic = nullptr;
    handLogicToParts();
}

void UITaskLog::handLogicToParts() {
    if (UITaskTypeList* tabs = getTypeList())
        tabs->setTaskLogLogic(m_pLogic);
    if (UITaskList* bars = getTaskList())
        bars->setTaskLogLogic(m_pLogic);
    if (UITaskDesc* desc = getDesc())
        desc->setTaskLogLogic(m_pLogic);
    if (m_pUITaskLogDetail)
        m_pUITaskLogDetail->setTaskLogLogic(m_pLogic);
}

void UITaskLog::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (UITaskList* bars = getTaskList())
        bars->hideAllTask();
    if (UITaskDesc* desc = getDesc())
        desc->resetUI();
    wireLogic();
    topAll();
}

void UITaskLog::setSelectAccept(bool accepted) {
    // The two tabs get opposite states, so one call moves the highlight from one to the other.
    if (m_pTaskAcceptBtn)
        m_pTaskAcceptBtn->setHighlighted(accepted);
    if (m_pTaskCanAcceptBtn)
        m_pTaskCanAcceptBtn->setHighlighted(!accepted);
}

void UITaskLog::topAll() {
    if (m_pScrollTaskList)
        m_pScrollTaskList->topContent();
    if (CustomScrollView* desc = m_pUITaskLogDetail ? m_pUITaskLogDetail->getScrollTaskDesc() : nullptr)
        desc->topContent();
    // The counter is static and rises on each call, so the call from onNodeLoaded already counts:
    // the first sees 0 and scrolls the tabs, the next sees 1 and leaves them.
    if (s_nTopAllCount++ == 0 && m_pScrollTaskTypeList)
        m_pScrollTaskTypeList->topContent();
}
