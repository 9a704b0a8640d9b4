/*
 * Holds a fixed set of 30 bars that are reused for whatever tasks are on show. A refill goes in
 * order: hideAllTask first, then insertTask with indexes from 0 upwards. The logic is passed on to
 * the bars, since presses on a bar are forwarded by the bar itself.
 */
#include "manager/ui/uimain/task/UITaskList.h"

#include <string>

#include "manager/ui/uimain/task/UITaskLogLogic.h"

UI_LAYOUT_CREATE(UITaskList)

template <std::size_t... I> UILayoutMembers<UITaskList> UITaskList::barRows(std::index_sequence<I...>) {
    // Static, so that the c_str() pointers given to the rows stay valid after this function
    // returns.
    static const std::array<std::string, sizeof...(I)> names = {
        ("ScrollMiddleTaskBar" + std::to_string(I + 1))...};
    return {uiElement<&UITaskList::m_arrBar, I>(names[I].c_str())...};
}

const UILayoutMembers<UITaskList>& UITaskList::layoutMembers() {
    // "ScrollMiddleTaskBar1" to "ScrollMiddleTaskBar30" are bar slots 0 to 29.
    static const UILayoutMembers<UITaskList> rows = barRows(std::make_index_sequence<kBarCount>());
    return rows;
}

const UILayoutButtons<UITaskList>& UITaskList::layoutButtons() {
    static const UILayoutButtons<UITaskList> rows;
    return rows;
}

void UITaskList::setTaskLogLogic(UITaskLogLogic* logic) {
    m_pLogic = logic;
    for (const auto& bar : m_arrBar)
        if (bar)
            bar->setTaskLogLogic(logic);
}

void UITaskList::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    hideAllTask();
}

void UITaskList::hideAllTask() {
    for (const auto& bar : m_arrBar)
        if (bar)
            bar->setVisible(false);
}

void UITaskList::insertTask(const TASKLISTBAR& bar, int index) {
    // The sign is checked first because the index is used as an array subscript below.
    if (index < 0 || index >= static_cast<int>(kBarCount) || !m_arrBar[index])
        return;
    m_arrBar[index]->setTaskBar(bar);
    m_arrBar[index]->setVisible(true);
}

// Counts visible bars rather than insertions, so the answer is only right if the old bars were
// hidden before the fill.
bool UITaskList::isFull() const {
    std::size_t shown = 0;
    for (const auto& bar : m_arrBar)
        if (bar && bar->isVisible())
            ++shown;
    return shown >= kBarCount;
}
