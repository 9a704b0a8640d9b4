/*
 * Binds a popup row's three item cells and its badge to fields, by their names in the row layout.
 */
#include "manager/ui/uimain/Activity/UIActivityCorvane01ListItem.h"

UI_LAYOUT_CREATE(UIActivityCorvane01ListItem)

const UILayoutMembers<UIActivityCorvane01ListItem>& UIActivityCorvane01ListItem::layoutMembers() {
    using W = UIActivityCorvane01ListItem;
    static const UILayoutMembers<W> rows = {
        uiElement<&W::m_arrItems, 0>("UIAQ01ListItemicon01"),
        uiElement<&W::m_arrItems, 1>("UIAQ01ListItemicon02"),
        uiElement<&W::m_arrItems, 2>("UIAQ01ListItemicon03"),
        uiMember<&W::m_pUIAQ01ListItemZelqIcon01>("UIAQ01ListItemZelqIcon01"),
    };
    return rows;
}

const UILayoutButtons<UIActivityCorvane01ListItem>& UIActivityCorvane01ListItem::layoutButtons() {
    // The row has no buttons, so the table is empty; item clicks go through the cells' own
    // callbacks.
    static const UILayoutButtons<UIActivityCorvane01ListItem> rows = {};
    return rows;
}
