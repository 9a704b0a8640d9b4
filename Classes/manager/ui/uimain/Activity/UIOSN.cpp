/*
 * Binds the open-server window, its two pages and its row types to the nodes of their layouts.
 * Each class supplies one table that pairs fields with node names and one that lists its buttons.
 * The tables are function-local statics, so each is built on the first call and shared by the
 * instances of its class. Clicks on a list entry or on the close button go on to the logic. Window
 * and logic point at each other, so whichever is destroyed first has to clear the other's pointer.
 */
#include "manager/ui/uimain/Activity/UIOSN.h"

#include "manager/ui/uimain/Activity/UIOSNLogic.h"

UI_LAYOUT_CREATE(UIOSNLayer01)
UI_LAYOUT_CREATE(UIOSNLayer02)
UI_LAYOUT_CREATE(UIScrollOSN)
UI_LAYOUT_CREATE(UIScrollOSNLayer01)
UI_LAYOUT_CREATE(UIScrollOSNLayer02)
UI_LAYOUT_CREATE(UIOSN)

#define UIOSN_PAGE_TEXT_ROWS(W, P)                                                                           \
    uiElement<&W::m_arrTexts, 0>(P "Name"), uiElement<&W::m_arrTexts, 1>(P "Time01"),                        \
        uiElement<&W::m_arrTexts, 2>(P "Describe"), uiElement<&W::m_arrTexts, 3>(P "Time02")

const UILayoutMembers<UIOSNLayer01>& UIOSNLayer01::layoutMembers() {
    using W = UIOSNLayer01;
    // The names must match those in the layout. The text macro fills slots 0 to 3, and fillTexts
    // in the logic writes by the same numbers, so the order can't change on one side only. Icon k
    // and label k of a group show the same reward.
    static const UILayoutMembers<W> rows = {
        UIOSN_PAGE_TEXT_ROWS(W, "UIOSNLayer01"),
        uiMember<&W::m_pNode01>("UIOSNLayer01Node01"),
        uiElement<&W::m_arrThreeIcons, 0>("UIOSNLayer01Node01Icon01"),
        uiElement<&W::m_arrThreeIcons, 1>("UIOSNLayer01Node01Icon02"),
        uiElement<&W::m_arrThreeIcons, 2>("UIOSNLayer01Node01Icon03"),
        uiElement<&W::m_arrThreeLabels, 0>("UIOSNLayer01Node01Label01"),
        uiElement<&W::m_arrThreeLabels, 1>("UIOSNLayer01Node01Label02"),
        uiElement<&W::m_arrThreeLabels, 2>("UIOSNLayer01Node01Label03"),
        uiMember<&W::m_pNode02>("UIOSNLayer01Node02"),
        uiElement<&W::m_arrTwoIcons, 0>("UIOSNLayer01Node02Icon01"),
        uiElement<&W::m_arrTwoIcons, 1>("UIOSNLayer01Node02Icon02"),
        uiElement<&W::m_arrTwoLabels, 0>("UIOSNLayer01Node02Label01"),
        uiElement<&W::m_arrTwoLabels, 1>("UIOSNLayer01Node02Label02"),
        uiMember<&W::m_pNode03>("UIOSNLayer01Node03"),
        uiMember<&W::m_pUIOSNLayer01Scroll>("UIOSNLayer01Scroll"),
    };
    return rows;
}

const UILayoutButtons<UIOSNLayer01>& UIOSNLayer01::layoutButtons() {
    // An empty table: the page has no buttons of its own, and its reward icons get their click
    // callback from the logic through initView.
    static const UILayoutButtons<UIOSNLayer01> rows;
    return rows;
}

const UILayoutMembers<UIOSNLayer02>& UIOSNLayer02::layoutMembers() {
    using W = UIOSNLayer02;
    // The four texts sit in the same slots as on page 1, which lets one fillTexts template serve
    // both pages.
    static const UILayoutMembers<W> rows = {
        UIOSN_PAGE_TEXT_ROWS(W, "UIOSNLayer02"),
        uiMember<&W::m_pUIOSNLayer02Scroll>("UIOSNLayer02Scroll"),
        uiMember<&W::m_pUIOSNLayer02Btn01>("UIOSNLayer02Btn01"),
        uiMember<&W::m_pUIOSNLayer02Btn02>("UIOSNLayer02Btn02"),
    };
    return rows;
}

#undef UIOSN_PAGE_TEXT_ROWS

const UILayoutButtons<UIOSNLayer02>& UIOSNLayer02::layoutButtons() {
    // These two are not forwarded to the logic; the class answers them itself.
    static const UILayoutButtons<UIOSNLayer02> rows = {UI_BUTTON(UIOSNLayer02, UIOSNLayer02Btn01),
                                                       UI_BUTTON(UIOSNLayer02, UIOSNLayer02Btn02)};
    return rows;
}

const UILayoutMembers<UIScrollOSN>& UIScrollOSN::layoutMembers() {
    static const UILayoutMembers<UIScrollOSN> rows = {
        uiMember<&UIScrollOSN::m_pUIScrollOSNBtn>("UIScrollOSNBtn")};
    return rows;
}

const UILayoutButtons<UIScrollOSN>& UIScrollOSN::layoutButtons() {
    static const UILayoutButtons<UIScrollOSN> rows = {UI_BUTTON(UIScrollOSN, UIScrollOSNBtn)};
    return rows;
}

// The row needs its logic before a click can be passed on; addUIScrollOSN sets it before it adds
// the row to the list.
UI_FORWARD_BUTTON(UIScrollOSN, UIScrollOSNBtn)

const UILayoutMembers<UIScrollOSNLayer01>& UIScrollOSNLayer01::layoutMembers() {
    using W = UIScrollOSNLayer01;
    // Reward k of a line goes to icon k, so the indexes here decide the order in which the rewards
    // are shown.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIScrollOSNLayer01Label>("UIScrollOSNLayer01Label"),
        uiElement<&W::m_arrIcons, 0>("UIScrollOSNLayer01Icon01"),
        uiElement<&W::m_arrIcons, 1>("UIScrollOSNLayer01Icon02"),
        uiElement<&W::m_arrIcons, 2>("UIScrollOSNLayer01Icon03"),
        uiElement<&W::m_arrIcons, 3>("UIScrollOSNLayer01Icon04"),
    };
    return rows;
}

const UILayoutButtons<UIScrollOSNLayer01>& UIScrollOSNLayer01::layoutButtons() {
    static const UILayoutButtons<UIScrollOSNLayer01> rows;
    return rows;
}

const UILayoutMembers<UIScrollOSNLayer02>& UIScrollOSNLayer02::layoutMembers() {
    using W = UIScrollOSNLayer02;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIScrollOSNLayer02Name>("UIScrollOSNLayer02Name"),
        uiMember<&W::m_pUIScrollOSNLayer02Reward>("UIScrollOSNLayer02Reward"),
        uiMember<&W::m_pUIScrollOSNLayer02Avatar>("UIScrollOSNLayer02Avatar"),
        uiMember<&W::m_pUIScrollOSNLayer02Flag>("UIScrollOSNLayer02Flag"),
    };
    return rows;
}

const UILayoutButtons<UIScrollOSNLayer02>& UIScrollOSNLayer02::layoutButtons() {
    static const UILayoutButtons<UIScrollOSNLayer02> rows;
    return rows;
}

UIOSN::~UIOSN() {
    // Null once the logic has called detachLogic, so a logic that is destroyed first is not called
    // from here. Otherwise the logic still holds this window and maybe a button inside it, and
    // must drop both.
    if (m_pLogic)
        m_pLogic->forgetWindow(this);
}

const UILayoutMembers<UIOSN>& UIOSN::layoutMembers() {
    // Both pages are bound together with the window, so switching pages only changes which one is
    // visible.
    static const UILayoutMembers<UIOSN> rows = {
        uiMember<&UIOSN::m_pUIOSNCloseBtn>("UIOSNCloseBtn"),
        uiMember<&UIOSN::m_pUIScrollOSN>("UIScrollOSN"),
        uiMember<&UIOSN::m_pUIOSNLayer01n>("UIOSNLayer01n"),
        uiMember<&UIOSN::m_pUIOSNLayer02n>("UIOSNLayer02n"),
    };
    return rows;
}

const UILayoutButtons<UIOSN>& UIOSN::layoutButtons() {
    static const UILayoutButtons<UIOSN> rows = {UI_BUTTON(UIOSN, UIOSNCloseBtn)};
    return rows;
}

UI_FORWARD_BUTTON(UIOSN, UIOSNCloseBtn)

void UIOSN::setUIOSNLogic(UIOSNLogic* logic) {
    m_pLogic = logic;
    // The list is bound when the layout loads. Called before that, this keeps the logic but sets
    // no direction.
    if (m_pUIScrollOSN)
        m_pUIScrollOSN->setDirection(engine::ScrollViewDirection::Vertical);
}
