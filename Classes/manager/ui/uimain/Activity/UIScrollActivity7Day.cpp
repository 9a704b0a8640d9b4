/*
 * Gathers seven day rows from the layout into a plain list and passes a logic pointer on to them.
 */
#include "manager/ui/uimain/Activity/UIScrollActivity7Day.h"

UI_LAYOUT_CREATE(UIScrollActivity7Day)

const UILayoutMembers<UIScrollActivity7Day>& UIScrollActivity7Day::layoutMembers() {
    using W = UIScrollActivity7Day;
    static const UILayoutMembers<W> rows = {
        uiElement<&W::m_arrItems, 0>("item1"), uiElement<&W::m_arrItems, 1>("item2"),
        uiElement<&W::m_arrItems, 2>("item3"), uiElement<&W::m_arrItems, 3>("item4"),
        uiElement<&W::m_arrItems, 4>("item5"), uiElement<&W::m_arrItems, 5>("item6"),
        uiElement<&W::m_arrItems, 6>("item7"),
    };
    return rows;
}

const UILayoutButtons<UIScrollActivity7Day>& UIScrollActivity7Day::layoutButtons() {
    static const UILayoutButtons<UIScrollActivity7Day> rows;
    return rows;
}

void UIScrollActivity7Day::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // Clearing first keeps a repeated call from listing rows twice. An unbound slot stays in as
    // null, so index 2 is still item3.
    m_vecRows.clear();
    for (const auto& row : m_arrItems)
        m_vecRows.push_back(row.get());
}

// Reaches only rows gathered by onNodeLoaded, so a call before that sets nothing.
void UIScrollActivity7Day::setUIActivity7DayLogic(UIActivity7DayLogic* logic) {
    for (UIActivity7DayList* row : m_vecRows)
        if (row)
            row->setUIActivity7DayLogic(logic);
}
