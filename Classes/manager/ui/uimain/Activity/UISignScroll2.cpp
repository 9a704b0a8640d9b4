/*
 * Binds the strip's nodes, five per reward, into arrays and forwards its four claim buttons.
 * SIGN_ENTRY(N) builds the node names from N and stores at N - 1, matching the getters, which take
 * 1 to 4. The calendar's logic must be set through setUISignLogic, as layOutTotals does.
 */
#include "manager/ui/uimain/Activity/UISignScroll2.h"

#include "manager/ui/uimain/Activity/UISignLogic.h"

UI_LAYOUT_CREATE(UISignScroll2)

#define SIGN_ENTRY(N)                                                                                        \
    uiElement<&UISignScroll2::m_arrNode, N - 1>("UISignScroll2Node" #N),                                     \
        uiElement<&UISignScroll2::m_arrDay, N - 1>("UISignScroll2Node" #N "Day"),                            \
        uiElement<&UISignScroll2::m_arrItem, N - 1>("UISignScroll2Node" #N "Item"),                          \
        uiElement<&UISignScroll2::m_arrBtn, N - 1>("UISignScroll2Node" #N "Btn"),                            \
        uiElement<&UISignScroll2::m_arrYLQ, N - 1>("UISignScroll2Node" #N "YLQ")

const UILayoutMembers<UISignScroll2>& UISignScroll2::layoutMembers() {
    // SIGN_ENTRY(2) binds UISignScroll2Node2Day to m_arrDay[1]. A fifth entry would also need a
    // larger kEntries, a button with its handlers, and room in the logic's array of required days.
    static const UILayoutMembers<UISignScroll2> rows = {SIGN_ENTRY(1), SIGN_ENTRY(2), SIGN_ENTRY(3),
                                                        SIGN_ENTRY(4)};
    return rows;
}

const UILayoutButtons<UISignScroll2>& UISignScroll2::layoutButtons() {
    static const UILayoutButtons<UISignScroll2> rows = {
        UI_BUTTON(UISignScroll2, UISignScroll2Node1Btn),
        UI_BUTTON(UISignScroll2, UISignScroll2Node2Btn),
        UI_BUTTON(UISignScroll2, UISignScroll2Node3Btn),
        UI_BUTTON(UISignScroll2, UISignScroll2Node4Btn),
    };
    return rows;
}

// The number carries through to the claim: Node3Btn ends in claimTotal(3).
UI_FORWARD_BUTTON(UISignScroll2, UISignScroll2Node1Btn)
UI_FORWARD_BUTTON(UISignScroll2, UISignScroll2Node2Btn)
UI_FORWARD_BUTTON(UISignScroll2, UISignScroll2Node3Btn)
UI_FORWARD_BUTTON(UISignScroll2, UISignScroll2Node4Btn)
