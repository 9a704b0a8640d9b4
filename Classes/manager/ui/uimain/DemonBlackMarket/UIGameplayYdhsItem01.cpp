/*
 * Binds the named nodes of one offer row to its members and sends the press of its trade button to
 * the logic the row was given.
 */
#include "manager/ui/uimain/DemonBlackMarket/UIGameplayYdhsItem01.h"

#include "manager/ui/uimain/DemonBlackMarket/UIDemonBlackMarketLogic.h"

UI_LAYOUT_CREATE(UIGameplayYdhsItem01)

const UILayoutMembers<UIGameplayYdhsItem01>& UIGameplayYdhsItem01::layoutMembers() {
    using W = UIGameplayYdhsItem01;
    // The endings 01 and 02 pair a slot with its name, so a swapped string would put a name beside
    // the wrong item.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIGameplayYdhsItem01Item01>("UIGameplayYdhsItem01Item01"),
        uiMember<&W::m_pUIGameplayYdhsItem01Item02>("UIGameplayYdhsItem01Item02"),
        uiMember<&W::m_pUIGameplayYdhsItem01Name01>("UIGameplayYdhsItem01Name01"),
        uiMember<&W::m_pUIGameplayYdhsItem01Name02>("UIGameplayYdhsItem01Name02"),
        uiMember<&W::m_pUIGameplayYdhsItem01Btn01>("UIGameplayYdhsItem01Btn01"),
    };
    return rows;
}

const UILayoutButtons<UIGameplayYdhsItem01>& UIGameplayYdhsItem01::layoutButtons() {
    static const UILayoutButtons<UIGameplayYdhsItem01> rows = {
        UI_BUTTON(UIGameplayYdhsItem01, UIGameplayYdhsItem01Btn01),
    };
    return rows;
}

UI_FORWARD_BUTTON(UIGameplayYdhsItem01, UIGameplayYdhsItem01Btn01)
