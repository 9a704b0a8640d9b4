/*
 * Ties the page's members and buttons to their layout names from the PA08 macro lists, passes
 * button presses to the logic and gives access to the value labels by number.
 */
#include "manager/ui/uimain/attribute/UIPlayerAttribute08.h"

#include <array>

#include "manager/ui/uimain/attribute/UIPlayerAttributeLogic.h"

UI_LAYOUT_CREATE(UIPlayerAttribute08)

namespace {
using W = UIPlayerAttribute08;
} // namespace

const UILayoutMembers<UIPlayerAttribute08>& UIPlayerAttribute08::layoutMembers() {
#define ROW(Name) uiMember<&W::m_p##Name>(#Name),
    static const UILayoutMembers<W> rows = {PA08_MEMBERS(ROW, ROW, ROW, ROW, ROW)};
#undef ROW
    return rows;
}

const UILayoutButtons<UIPlayerAttribute08>& UIPlayerAttribute08::layoutButtons() {
#define ROW(Name, Selector, Logged) UI_BUTTON_SELECTOR(W, Name, Selector),
    static const UILayoutButtons<W> rows = {PA08_SELECTORS(ROW)};
#undef ROW
    return rows;
}

#define FORWARD(Name, Selector, Logged) PA_FORWARD(UIPlayerAttribute08, Name, Selector, Logged)
PA08_SELECTORS(FORWARD)
#undef FORWARD

void UIPlayerAttribute08::setUIPlayerAttributeLogic(UIPlayerAttributeLogic* logic) {
    if (logic)
        holdLogic(logic);
}

// A logic of another class casts to null and leaves the one already held in place.
void UIPlayerAttribute08::setUILogic(UIBaseLogic* logic) {
    setUIPlayerAttributeLogic(dynamic_cast<UIPlayerAttributeLogic*>(logic));
}

// Labels are named from 1 but counted from 0: n = 0 gives m_pXingHunShenYiLabel1, n = 5 the sixth,
// and n = 6 null.
engine::LabelTTF* W::valueLabel(int n) const {
    static const std::array<engine::RefPtr<engine::LabelTTF> W::*, kValues> row = {
        &W::m_pXingHunShenYiLabel1, &W::m_pXingHunShenYiLabel2, &W::m_pXingHunShenYiLabel3,
        &W::m_pXingHunShenYiLabel4, &W::m_pXingHunShenYiLabel5, &W::m_pXingHunShenYiLabel6};
    return n >= 0 && n < kValues ? (this->*row[n]).get() : nullptr;
}
