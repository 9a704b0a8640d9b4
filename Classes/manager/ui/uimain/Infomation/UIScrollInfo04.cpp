/*
 * Links six layout names to the members of a mail row cell and names its one button. Both tables
 * are static locals, built on the first call and returned by reference, so every caller sees the
 * same rows for the whole run.
 */
#include "manager/ui/uimain/Infomation/UIScrollInfo04.h"

UI_LAYOUT_CREATE(UIScrollInfo04)

const UILayoutMembers<UIScrollInfo04>& UIScrollInfo04::layoutMembers() {
    using W = UIScrollInfo04;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pInfoLayer4ScrollBtn>("InfoLayer4ScrollBtn"),
        uiMember<&W::m_pInfoLayer4ScrollLabel1>("InfoLayer4ScrollLabel1"),
        uiMember<&W::m_pInfoLayer4ScrollLabel2>("InfoLayer4ScrollLabel2"),
        uiMember<&W::m_pInfoLayer4ScrollIconRed>("InfoLayer4ScrollIconRed"),
        uiMember<&W::m_pInfoLayer4ScrollIconGray>("InfoLayer4ScrollIconGray"),
        uiMember<&W::m_pInfoLayer4ScrollNode>("InfoLayer4ScrollNode"),
    };
    return rows;
}

const UILayoutButtons<UIScrollInfo04>& UIScrollInfo04::layoutButtons() {
    static const UILayoutButtons<UIScrollInfo04> rows = {UI_BUTTON(UIScrollInfo04, InfoLayer4ScrollBtn)};
    return rows;
}
