/*
 * Binds the claim window to its layout and writes the values it is given into the labels, the
 * ticket slot and the buttons. It computes nothing about the run itself: UIHookEnd2NewLogic reads
 * the stored run and the bag, calls the setters, and receives the forwarded clicks. Every setter
 * skips a widget the layout did not supply, so a partly bound window shows what it can.
 */
#include "manager/ui/uimain/Hook/UIHookEnd2New.h"

#include <string>

UI_LAYOUT_CREATE(UIHookEnd2New)

const UILayoutMembers<UIHookEnd2New>& UIHookEnd2New::layoutMembers() {
    using W = UIHookEnd2New;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIHookEnd2NewTimeTxt01>("UIHookEnd2NewTimeTxt01"),
        uiMember<&W::m_pUIHookEnd2NewTimeTxt02>("UIHookEnd2NewTimeTxt02"),
        uiMember<&W::m_pUIHookEnd2NewTimeTxt03>("UIHookEnd2NewTimeTxt03"),
        uiMember<&W::m_pUIHookEnd2NewCloseBtn>("UIHookEnd2NewCloseBtn"),
        uiMember<&W::m_pUIHookEnd2NewItem01>("UIHookEnd2NewItem01"),
        uiMember<&W::m_pUIHookEnd2NewNumber01>("UIHookEnd2NewNumber01"),
        uiMember<&W::m_pUIHookEnd2NewNumber02>("UIHookEnd2NewNumber02"),
        uiMember<&W::m_pUIHookEnd2NewMBtn01>("UIHookEnd2NewMBtn01"),
        uiMember<&W::m_pUIHookEnd2NewMBtn02>("UIHookEnd2NewMBtn02"),
    };
    return rows;
}

const UILayoutButtons<UIHookEnd2New>& UIHookEnd2New::layoutButtons() {
    using W = UIHookEnd2New;
    static const UILayoutButtons<W> rows = {UI_BUTTON(W, UIHookEnd2NewCloseBtn),
                                            UI_BUTTON(W, UIHookEnd2NewMBtn01),
                                            UI_BUTTON(W, UIHookEnd2NewMBtn02)};
    return rows;
}

UI_FORWARD_BUTTON(UIHookEnd2New, UIHookEnd2NewCloseBtn)
UI_FORWARD_BUTTON(UIHookEnd2New, UIHookEnd2NewMBtn01)
UI_FORWARD_BUTTON(UIHookEnd2New, UIHookEnd2NewMBtn02)

engine::Ref* UIHookEnd2New::createLogic() {
    return UIHookEnd2NewLogic::create();
}

void UIHookEnd2New::setDuration(const std::string& text) {
    if (m_pUIHookEnd2NewTimeTxt01)
        m_pUIHookEnd2NewTimeTxt01->setString(text);
}

void UIHookEnd2New::setExp(int exp) {
    if (m_pUIHookEnd2NewTimeTxt02)
        m_pUIHookEnd2NewTimeTxt02->setString(std::to_string(exp));
}

void UIHookEnd2New::setZhenqi(int zhenqi) {
    if (m_pUIHookEnd2NewTimeTxt03)
        m_pUIHookEnd2NewTimeTxt03->setString(std::to_string(zhenqi));
}

// Whether claim or buy is shown depends on holding any ticket, while enabling claim depends on
// holding enough. Held 0 of 1 shows only buy; held 1 of 1 shows claim, enabled; held 2 of 3 would
// show claim disabled, with buy still hidden.
void UIHookEnd2New::setCostItem(int goodsId, int held, int needed) {
    if (m_pUIHookEnd2NewItem01) {
        m_pUIHookEnd2NewItem01->setItemIconByItemID(goodsId);
        // The slot's own number is the held count too, the same value as the first number label
        // below.
        m_pUIHookEnd2NewItem01->setItemNum(held);
    }
    if (m_pUIHookEnd2NewNumber01)
        m_pUIHookEnd2NewNumber01->setString(std::to_string(held));
    if (m_pUIHookEnd2NewNumber02)
        m_pUIHookEnd2NewNumber02->setString(std::to_string(needed));
    if (m_pUIHookEnd2NewMBtn01) {
        m_pUIHookEnd2NewMBtn01->setEnabled(held >= needed);
        m_pUIHookEnd2NewMBtn01->setVisible(held >= 1);
    }
    // Exactly the opposite of the claim button's visibility test, so the two are never shown
    // together.
    if (m_pUIHookEnd2NewMBtn02)
        m_pUIHookEnd2NewMBtn02->setVisible(held < 1);
}
