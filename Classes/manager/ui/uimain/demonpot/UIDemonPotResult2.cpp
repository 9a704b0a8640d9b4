/*
 * Ties the one-key result popup to its layout and to a UIDemonPotResult2Logic that it creates for
 * itself. initLogic has to run before a press can close the popup, since both button handlers do
 * nothing without a logic.
 */
#include "manager/ui/uimain/demonpot/UIDemonPotResult2.h"

#include "manager/ui/uimain/demonpot/UIDemonPotResult2Logic.h"

UI_LAYOUT_CREATE(UIDemonPotResult2)

const UILayoutMembers<UIDemonPotResult2>& UIDemonPotResult2::layoutMembers() {
    static const UILayoutMembers<UIDemonPotResult2> rows = {
        uiMember<&UIDemonPotResult2::m_pDemonPotResult2CloseBtn>("DemonPotResult2CloseBtn"),
        uiMember<&UIDemonPotResult2::m_pDemonPotResult2SureBtn>("DemonPotResult2SureBtn"),
        uiMember<&UIDemonPotResult2::m_pUIScrollViewDemonPotResult2>("UIScrollViewDemonPotResult2"),
    };
    return rows;
}

const UILayoutButtons<UIDemonPotResult2>& UIDemonPotResult2::layoutButtons() {
    static const UILayoutButtons<UIDemonPotResult2> rows = {
        UI_BUTTON(UIDemonPotResult2, DemonPotResult2CloseBtn),
        UI_BUTTON(UIDemonPotResult2, DemonPotResult2SureBtn),
    };
    return rows;
}

// Repeated calls keep the logic already held, so its link back to this popup stays valid.
void UIDemonPotResult2::initLogic() {
    if (!m_pLogic)
        holdLogic(UIDemonPotResult2Logic::createLogic(this));
}

void UIDemonPotResult2::onClickButtonCallBack_DemonPotResult2CloseBtn(engine::Ref*, engine::ControlEvent) {
    if (m_pLogic)
        m_pLogic->coseUI();
}

// Does the same as the close button: the results are only displayed, so there is nothing to
// confirm.
void UIDemonPotResult2::onClickButtonCallBack_DemonPotResult2SureBtn(engine::Ref*, engine::ControlEvent) {
    if (m_pLogic)
        m_pLogic->coseUI();
}
