/*
 * Binds the two controls of a jade list cell to their layout names; the cell has no buttons to
 * register.
 */
#include "manager/ui/uimain/marriage/UICouplesChangeJadeItem.h"

UI_LAYOUT_CREATE(UICouplesChangeJadeItem)

const UILayoutMembers<UICouplesChangeJadeItem>& UICouplesChangeJadeItem::layoutMembers() {
    using W = UICouplesChangeJadeItem;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUICouplesChangeJadeItemicon01>("UICouplesChangeJadeItemicon01"),
        uiMember<&W::m_pUICouplesChangeJadeItemName01>("UICouplesChangeJadeItemName01"),
    };
    return rows;
}

const UILayoutButtons<UICouplesChangeJadeItem>& UICouplesChangeJadeItem::layoutButtons() {
    // The table is deliberately empty but still defined, so the cell offers the same pair of
    // tables as the other windows.
    static const UILayoutButtons<UICouplesChangeJadeItem> rows;
    return rows;
}
