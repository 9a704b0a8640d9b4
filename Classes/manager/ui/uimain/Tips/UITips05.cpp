/*
 * Shows a notice whose dots step through four strings on a half-second timer tied to visibility,
 * so a full cycle takes two seconds.
 */
#include "manager/ui/uimain/Tips/UITips05.h"

UI_LAYOUT_CREATE(UITips05)

int UITips05::s_nDotCount = 0;

const UILayoutMembers<UITips05>& UITips05::layoutMembers() {
    static const UILayoutMembers<UITips05> rows = {
        uiMember<&UITips05::m_pMsg>("Msg"),
        uiMember<&UITips05::m_pIcon>("Tips05Icon"),
        uiMember<&UITips05::m_pTimes>("Tips05Times"),
    };
    return rows;
}

const UILayoutButtons<UITips05>& UITips05::layoutButtons() {
    static const UILayoutButtons<UITips05> rows;
    return rows;
}

void UITips05::setVisible(bool visible) {
    UIBaseLayer::setVisible(visible);
    if (visible)
        schedule(&UITips05::loding, 0.5f);
    else
        unschedule(&UITips05::loding);
}

void UITips05::loding(float /*dt*/) {
    static const char* const kDots[] = {"", ".", "..", "..."};
    // The double modulo keeps the index in 0 to 3 even for a negative count: -1 gives 3, and 5
    // gives 1.
    if (m_pTimes)
        m_pTimes->setString(kDots[((s_nDotCount % 4) + 4) % 4]);
    ++s_nDotCount;
}
