/*
 * Maps six tab buttons to task types through one table, kTabTypes, whose order matches the button
 * order bound in layoutMembers. Lookups, highlighting and count titles all go through that table,
 * while presses are passed on to the logic. A button the layout did not supply is null and is
 * skipped.
 */
#include "manager/ui/uimain/task/UITaskTypeList.h"

#include "data/task/TaskTool.h"
#include "manager/ui/uimain/task/UITaskLogLogic.h"

UI_LAYOUT_CREATE(UITaskTypeList)

namespace {
// The task type of each tab, in tab order.
constexpr int kTabTypes[UITaskTypeList::kTabCount] = {TASKTYPE_MAIN,     TASKTYPE_BRANCH,
                                                      TASKTYPE_WEEKLOOP, TASKTYPE_DAYESCORT,
                                                      TASKTYPE_TREASURE, TASKTYPE_NORULES};
} // namespace

const UILayoutMembers<UITaskTypeList>& UITaskTypeList::layoutMembers() {
    static const UILayoutMembers<UITaskTypeList> rows = {
        uiElement<&UITaskTypeList::m_arrTab, 0>("TaskLeftBtn1"),
        uiElement<&UITaskTypeList::m_arrTab, 1>("TaskLeftBtn2"),
        uiElement<&UITaskTypeList::m_arrTab, 2>("TaskLeftBtn3"),
        uiElement<&UITaskTypeList::m_arrTab, 3>("TaskLeftBtn4"),
        uiElement<&UITaskTypeList::m_arrTab, 4>("TaskLeftBtn5"),
        uiElement<&UITaskTypeList::m_arrTab, 5>("TaskLeftBtn6"),
    };
    return rows;
}

const UILayoutButtons<UITaskTypeList>& UITaskTypeList::layoutButtons() {
    static const UILayoutButtons<UITaskTypeList> rows = {
        UI_BUTTON(UITaskTypeList, TaskLeftBtn1), UI_BUTTON(UITaskTypeList, TaskLeftBtn2),
        UI_BUTTON(UITaskTypeList, TaskLeftBtn3), UI_BUTTON(UITaskTypeList, TaskLeftBtn4),
        UI_BUTTON(UITaskTypeList, TaskLeftBtn5), UI_BUTTON(UITaskTypeList, TaskLeftBtn6),
    };
    return rows;
}

UI_FORWARD_BUTTON(UITaskTypeList, TaskLeftBtn1)
UI_FORWARD_BUTTON(UITaskTypeList, TaskLeftBtn2)
UI_FORWARD_BUTTON(UITaskTypeList, TaskLeftBtn3)
UI_FORWARD_BUTTON(UITaskTypeList, TaskLeftBtn4)
UI_FORWARD_BUTTON(UITaskTypeList, TaskLeftBtn5)
UI_FORWARD_BUTTON(UITaskTypeList, TaskLeftBtn6)

int UITaskTypeList::tabOfType(int type) {
    // A linear search of the six entries: TASKTYPE_WEEKLOOP gives 2, and a type not in the table
    // falls through to -1.
    for (std::size_t i = 0; i < kTabCount; ++i)
        if (kTabTypes[i] == type)
            return static_cast<int>(i);
    return -1;
}

int UITaskTypeList::typeOfTab(int index) {
    // kTabCount is cast to int so that a negative index is compared as signed and gives
    // TASKTYPE_NONE, as 6 does.
    return index >= 0 && index < static_cast<int>(kTabCount) ? kTabTypes[index] : TASKTYPE_NONE;
}

// Each bound tab is written, so the old highlight goes in the same call; a type without a tab
// leaves none highlighted.
void UITaskTypeList::setSelect(int type) {
    for (std::size_t i = 0; i < kTabCount; ++i)
        if (m_arrTab[i])
            m_arrTab[i]->setHighlighted(kTabTypes[i] == type);
}

// The whole title goes, type name included, until setTaskNumOfTaskType writes it again.
void UITaskTypeList::clearTaskNum() {
    for (const auto& tab : m_arrTab)
        if (tab)
            tab->setTitleForState(std::string(), engine::kControlStateNormal);
}

void UITaskTypeList::setTaskNumOfTaskType(int type, int count) {
    const int index = tabOfType(type);
    // Index -1 must not reach the array, so a type without a tab ends as null and nothing is
    // written.
    CCSpriteButton* tab = index >= 0 ? m_arrTab[index].get() : nullptr;
    if (tab)
        tab->setTitleForState(TaskTool::getTaskTypeName(type) + "(" + std::to_string(count) + ")",
                              engine::kControlStateNormal);
}
