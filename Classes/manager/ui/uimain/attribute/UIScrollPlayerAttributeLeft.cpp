/*
 * Builds the lookup tables for the three tab strips and the handlers that pass a pressed tab to
 * the logic. For the first and third strip, one selector list is expanded three times: into member
 * rows, button rows and handler bodies. Each expansion redefines a short-lived macro that picks
 * the columns it needs.
 */
#include "manager/ui/uimain/attribute/UIScrollPlayerAttributeLeft.h"

#include "manager/ui/uimain/attribute/UIPlayerAttributeLogic.h"

UI_LAYOUT_CREATE(UIScrollPlayerAttributeLeft)
UI_LAYOUT_CREATE(UIScrollPlayerAttributeLeft02)
UI_LAYOUT_CREATE(UIScrollPlayerAttributeLeft03)

namespace {
using L1 = UIScrollPlayerAttributeLeft;
using L2 = UIScrollPlayerAttributeLeft02;
using L3 = UIScrollPlayerAttributeLeft03;
} // namespace

const UILayoutMembers<L1>& UIScrollPlayerAttributeLeft::layoutMembers() {
// The node name in the layout is the member's name without its m_p prefix, so renaming a member
// breaks either the build or the lookup.
#define ROW(Name, Selector, Logged) uiMember<&L1::m_p##Name>(#Name),
    static const UILayoutMembers<L1> rows = {PA_LEFT_SELECTORS(ROW)};
#undef ROW
    return rows;
}

const UILayoutButtons<L1>& UIScrollPlayerAttributeLeft::layoutButtons() {
#define ROW(Name, Selector, Logged) UI_BUTTON_SELECTOR(L1, Name, Selector),
    static const UILayoutButtons<L1> rows = {PA_LEFT_SELECTORS(ROW)};
#undef ROW
    return rows;
}

const UILayoutMembers<L2>& UIScrollPlayerAttributeLeft02::layoutMembers() {
    // Left empty: this strip has no members to bind and no tabs to forward.
    static const UILayoutMembers<L2> rows;
    return rows;
}

const UILayoutButtons<L2>& UIScrollPlayerAttributeLeft02::layoutButtons() {
    static const UILayoutButtons<L2> rows;
    return rows;
}

const UILayoutMembers<L3>& UIScrollPlayerAttributeLeft03::layoutMembers() {
#define ROW(Name, Selector, Logged) uiMember<&L3::m_p##Name>(#Name),
    static const UILayoutMembers<L3> rows = {PA_LEFT03_SELECTORS(ROW)};
#undef ROW
    return rows;
}

const UILayoutButtons<L3>& UIScrollPlayerAttributeLeft03::layoutButtons() {
#define ROW(Name, Selector, Logged) UI_BUTTON_SELECTOR(L3, Name, Selector),
    static const UILayoutButtons<L3> rows = {PA_LEFT03_SELECTORS(ROW)};
#undef ROW
    return rows;
}

// Only this expansion uses the Logged column; the two tables above ignore it.
#define FORWARD(Name, Selector, Logged) PA_FORWARD(UIScrollPlayerAttributeLeft, Name, Selector, Logged)
PA_LEFT_SELECTORS(FORWARD)
#undef FORWARD
#define FORWARD(Name, Selector, Logged) PA_FORWARD(UIScrollPlayerAttributeLeft03, Name, Selector, Logged)
PA_LEFT03_SELECTORS(FORWARD)
#undef FORWARD
