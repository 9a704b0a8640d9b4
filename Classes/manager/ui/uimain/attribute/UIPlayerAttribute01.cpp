/*
 * Supplies the member and button tables of one page of the character window and forwards its
 * buttons through the shared selector lists.
 */
#include "manager/ui/uimain/attribute/UIPlayerAttribute01.h"

#include "manager/ui/uimain/attribute/UIPlayerAttributeLogic.h"

UI_LAYOUT_CREATE(UIPlayerAttribute01)

namespace {
using W = UIPlayerAttribute01;
} // namespace

const UILayoutMembers<UIPlayerAttribute01>& UIPlayerAttribute01::layoutMembers() {
// One name yields both the member and its layout string, so the two must stay identical apart from
// the m_p prefix.
#define ROW(Name) uiMember<&W::m_p##Name>(#Name),
    static const UILayoutMembers<W> rows = {PA01_MEMBERS(ROW, ROW, ROW, ROW, ROW)};
#undef ROW
    return rows;
}

const UILayoutButtons<UIPlayerAttribute01>& UIPlayerAttribute01::layoutButtons() {
#define ROW(Name, Selector, Logged) UI_BUTTON_SELECTOR(W, Name, Selector),
    static const UILayoutButtons<W> rows = {PA01_SELECTORS(ROW) PA01_TAB_SELECTORS(ROW)};
#undef ROW
    return rows;
}

#define FORWARD(Name, Selector, Logged) PA_FORWARD(UIPlayerAttribute01, Name, Selector, Logged)
PA01_SELECTORS(FORWARD)
PA01_TAB_SELECTORS(FORWARD)
#undef FORWARD

void UIPlayerAttribute01::setUILogic(UIBaseLogic* logic) {
    // A logic of another type arrives at setLogic as null.
    setLogic(dynamic_cast<UIPlayerAttributeLogic*>(logic));
}
