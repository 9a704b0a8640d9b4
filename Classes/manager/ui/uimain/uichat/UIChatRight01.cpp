/*
 * Supplies a chat view's create function and two empty layout tables, each built once on first
 * call.
 */
#include "manager/ui/uimain/uichat/UIChatRight01.h"

UI_LAYOUT_CREATE(UIChatRight01)

const UILayoutMembers<UIChatRight01>& UIChatRight01::layoutMembers() {
    static const UILayoutMembers<UIChatRight01> rows;
    return rows;
}

const UILayoutButtons<UIChatRight01>& UIChatRight01::layoutButtons() {
    static const UILayoutButtons<UIChatRight01> rows;
    return rows;
}
