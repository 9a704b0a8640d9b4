/*
 * Shows the count and the remaining seconds of a period and ticks the seconds down. beginDownTime
 * starts the tick, downTime lowers and redraws the number, and endDownTime stops it and lets the
 * controller either close the window or open the next round. The controller has to be linked for
 * that last step; without one the countdown simply stops.
 */
#include "manager/ui/uimain/Activity/UIWealthofHeaven.h"

#include <cstdio>

#include "common/utils/Language.h"
#include "manager/ui/uimain/Activity/UIWealthofHeavenLogic.h"

UI_LAYOUT_CREATE(UIWealthofHeaven)

const UILayoutMembers<UIWealthofHeaven>& UIWealthofHeaven::layoutMembers() {
    using W = UIWealthofHeaven;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIWealthofHeavenBtn01>("UIWealthofHeavenBtn01"),
        uiMember<&W::m_pUIWealthofHeavenBtn02>("UIWealthofHeavenBtn02"),
        uiMember<&W::m_pUIWealthofHeavenCloseBtn>("UIWealthofHeavenCloseBtn"),
        uiMember<&W::m_pUIWealthofHeavenNum01>("UIWealthofHeavenNum01"),
        uiMember<&W::m_pUIWealthofHeavenNum02>("UIWealthofHeavenNum02"),
    };
    return rows;
}

const UILayoutButtons<UIWealthofHeaven>& UIWealthofHeaven::layoutButtons() {
    static const UILayoutButtons<UIWealthofHeaven> rows = {
        UI_BUTTON(UIWealthofHeaven, UIWealthofHeavenBtn01),
        UI_BUTTON(UIWealthofHeaven, UIWealthofHeavenBtn02),
        UI_BUTTON(UIWealthofHeaven, UIWealthofHeavenCloseBtn)};
    return rows;
}

void UIWealthofHeaven::setUIWealthofHeavenLogic(UIWealthofHeavenLogic* logic) {
    // Null is ignored, so a controller once linked cannot be removed through this method.
    if (logic)
        m_pLogic = logic;
}

void UIWealthofHeaven::showSeconds() {
    if (!m_pUIWealthofHeavenNum02)
        return;
    char text[64];
    // Pads to two digits, so 5 seconds show as "05" followed by the unit text. A result longer
    // than the buffer is cut off.
    std::snprintf(text, sizeof text, "%02d%s", m_nSecondsLeft, Language::GetText(kSecondsText).c_str());
    m_pUIWealthofHeavenNum02->setString(text);
}

void UIWealthofHeaven::beginDownTime(int count, int seconds) {
    unschedule(&UIWealthofHeaven::downTime);
    // Both values must be below 1 for the no-period state; a count of 0 with 30 seconds still runs
    // down.
    if (seconds < 1 && count < 1) {
        const std::string none = Language::GetText(kNoPeriodText);
        if (m_pUIWealthofHeavenNum01)
            m_pUIWealthofHeavenNum01->setString(none);
        if (m_pUIWealthofHeavenNum02)
            m_pUIWealthofHeavenNum02->setString(none);
        if (m_pUIWealthofHeavenBtn01)
            m_pUIWealthofHeavenBtn01->setEnabled(false);
        return;
    }
    m_nSecondsLeft = seconds;
    m_nCount = count;
    if (m_pUIWealthofHeavenNum01)
        m_pUIWealthofHeavenNum01->setString(std::to_string(m_nCount));
    showSeconds();
    if (m_pUIWealthofHeavenBtn01)
        m_pUIWealthofHeavenBtn01->setEnabled(true);
    schedule(&UIWealthofHeaven::downTime, kTickSeconds);
}

void UIWealthofHeaven::downTime(float /*elapsed*/) {
    // With 2 seconds left the first tick shows 01 and the second 00, and the second one ends the
    // period.
    --m_nSecondsLeft;
    showSeconds();
    if (m_nSecondsLeft < 1)
        endDownTime();
}

void UIWealthofHeaven::endDownTime() {
    m_nSecondsLeft = 0;
    // Comes before the controller is called, so a tick that the controller starts from within that
    // call is not stopped again.
    unschedule(&UIWealthofHeaven::downTime);
    if (!m_pLogic)
        return;
    // The count is not lowered by the ticks; it is the value given to beginDownTime. Keep these
    // calls last, because releaseUI may let go of this window.
    if (m_nCount < 1)
        m_pLogic->releaseUI();
    else
        m_pLogic->OpenUIWealthHeaven();
}

UI_FORWARD_BUTTON(UIWealthofHeaven, UIWealthofHeavenBtn01)
UI_FORWARD_BUTTON(UIWealthofHeaven, UIWealthofHeavenBtn02)
UI_FORWARD_BUTTON(UIWealthofHeaven, UIWealthofHeavenCloseBtn)
