/*
 * Binds the four kinds of social list row to their layout files. Each class has a member table,
 * which pairs a node name with a pointer or with one slot of the label array, and a button table
 * with its single row button. The click handlers are empty and sit in the header, so nothing here
 * calls the social logic and its header is not included.
 */
#include "manager/ui/uimain/social/UIScrollSocial.h"

UI_LAYOUT_CREATE(UIScrollSocial01)
UI_LAYOUT_CREATE(UIScrollSocial02)
UI_LAYOUT_CREATE(UIScrollSocial03)
UI_LAYOUT_CREATE(UIScrollSocial04)

const UILayoutMembers<UIScrollSocial01>& UIScrollSocial01::layoutMembers() {
    // The second template argument is the slot in m_arrLabel, and it must stay below kLabels. The
    // slots do not follow the digits in the names: ScrollSocialLabel13_1 takes slot 2 and pushes
    // ScrollSocialLabel13 to slot 3, so getLabel(3) returns the latter.
    static const UILayoutMembers<UIScrollSocial01> rows = {
        uiMember<&UIScrollSocial01::m_pButton>("ScrollSocialBtn1"),
        uiElement<&UIScrollSocial01::m_arrLabel, 0>("ScrollSocialLabel11"),
        uiElement<&UIScrollSocial01::m_arrLabel, 1>("ScrollSocialLabel12"),
        uiElement<&UIScrollSocial01::m_arrLabel, 2>("ScrollSocialLabel13_1"),
        uiElement<&UIScrollSocial01::m_arrLabel, 3>("ScrollSocialLabel13"),
        uiElement<&UIScrollSocial01::m_arrLabel, 4>("ScrollSocialLabel14"),
        uiMember<&UIScrollSocial01::m_pHeart>("UISS01Node01heart"),
    };
    return rows;
}

const UILayoutButtons<UIScrollSocial01>& UIScrollSocial01::layoutButtons() {
    static const UILayoutButtons<UIScrollSocial01> rows = {UI_BUTTON(UIScrollSocial01, ScrollSocialBtn1)};
    return rows;
}

const UILayoutMembers<UIScrollSocial02>& UIScrollSocial02::layoutMembers() {
    // Same slot order as the friend row, with the _1 label in slot 2, but there is no heart node
    // to bind.
    static const UILayoutMembers<UIScrollSocial02> rows = {
        uiMember<&UIScrollSocial02::m_pButton>("ScrollSocialBtn2"),
        uiElement<&UIScrollSocial02::m_arrLabel, 0>("ScrollSocialLabel21"),
        uiElement<&UIScrollSocial02::m_arrLabel, 1>("ScrollSocialLabel22"),
        uiElement<&UIScrollSocial02::m_arrLabel, 2>("ScrollSocialLabel23_1"),
        uiElement<&UIScrollSocial02::m_arrLabel, 3>("ScrollSocialLabel23"),
        uiElement<&UIScrollSocial02::m_arrLabel, 4>("ScrollSocialLabel24"),
    };
    return rows;
}

const UILayoutButtons<UIScrollSocial02>& UIScrollSocial02::layoutButtons() {
    static const UILayoutButtons<UIScrollSocial02> rows = {UI_BUTTON(UIScrollSocial02, ScrollSocialBtn2)};
    return rows;
}

const UILayoutMembers<UIScrollSocial03>& UIScrollSocial03::layoutMembers() {
    // Without a _1 label the slots follow the names here: ScrollSocialLabel33 is slot 2, while in
    // the friend and enemy rows the label ending in 3 is slot 3. Code that fills slots past the
    // first two therefore has to know which list it is filling.
    static const UILayoutMembers<UIScrollSocial03> rows = {
        uiMember<&UIScrollSocial03::m_pButton>("ScrollSocialBtn3"),
        uiElement<&UIScrollSocial03::m_arrLabel, 0>("ScrollSocialLabel31"),
        uiElement<&UIScrollSocial03::m_arrLabel, 1>("ScrollSocialLabel32"),
        uiElement<&UIScrollSocial03::m_arrLabel, 2>("ScrollSocialLabel33"),
        uiElement<&UIScrollSocial03::m_arrLabel, 3>("ScrollSocialLabel34"),
    };
    return rows;
}

const UILayoutButtons<UIScrollSocial03>& UIScrollSocial03::layoutButtons() {
    static const UILayoutButtons<UIScrollSocial03> rows = {UI_BUTTON(UIScrollSocial03, ScrollSocialBtn3)};
    return rows;
}

const UILayoutMembers<UIScrollSocial04>& UIScrollSocial04::layoutMembers() {
    // Four labels in plain order as in the blacklist row, plus a heart as in the friend row.
    static const UILayoutMembers<UIScrollSocial04> rows = {
        uiMember<&UIScrollSocial04::m_pButton>("ScrollSocialBtn4"),
        uiElement<&UIScrollSocial04::m_arrLabel, 0>("ScrollSocialLabel41"),
        uiElement<&UIScrollSocial04::m_arrLabel, 1>("ScrollSocialLabel42"),
        uiElement<&UIScrollSocial04::m_arrLabel, 2>("ScrollSocialLabel43"),
        uiElement<&UIScrollSocial04::m_arrLabel, 3>("ScrollSocialLabel44"),
        uiMember<&UIScrollSocial04::m_pHeart>("UISS04Node01heart"),
    };
    return rows;
}

const UILayoutButtons<UIScrollSocial04>& UIScrollSocial04::layoutButtons() {
    static const UILayoutButtons<UIScrollSocial04> rows = {UI_BUTTON(UIScrollSocial04, ScrollSocialBtn4)};
    return rows;
}
