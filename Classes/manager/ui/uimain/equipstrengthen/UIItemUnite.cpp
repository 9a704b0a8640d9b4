/*
 * Binds the item unite page to its layout and passes its four buttons on to UIItemUniteLogic. The
 * page only holds widgets; initLogic gives it the controller, and the shell's controller calls
 * that while attaching to the shell.
 */
#include "manager/ui/uimain/equipstrengthen/UIItemUnite.h"

#include "manager/ui/uimain/equipstrengthen/UIItemUniteLogic.h"

UI_LAYOUT_CREATE(UIItemUnite)

const UILayoutMembers<UIItemUnite>& UIItemUnite::layoutMembers() {
    using W = UIItemUnite;
    // One table serves every instance, built on the first call. Names must match the layout
    // exactly, including vSuccessNum, which lacks the ItemUnite prefix of the others.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pItemUniteElementary>("ItemUniteElementary"),
        uiMember<&W::m_pItemUniteElementaryNum>("ItemUniteElementaryNum"),
        uiMember<&W::m_pItemUniteSenior>("ItemUniteSenior"),
        uiMember<&W::m_pItemUniteIcon1>("ItemUniteIcon1"),
        uiMember<&W::m_pItemUniteIcon2>("ItemUniteIcon2"),
        uiMember<&W::m_pItemUniteIcon3>("ItemUniteIcon3"),
        uiMember<&W::m_pvSuccessNum>("vSuccessNum"),
        uiMember<&W::m_pItemUniteReturnNum>("ItemUniteReturnNum"),
        uiMember<&W::m_pItemUniteSurplusNum>("ItemUniteSurplusNum"),
        uiMember<&W::m_pItemUniteIcon4>("ItemUniteIcon4"),
        uiMember<&W::m_pItemUniteSpecialNum>("ItemUniteSpecialNum"),
        uiMember<&W::m_pItemUniteInputBox>("ItemUniteInputBox"),
        uiMember<&W::m_pItemUniteConsuming1>("ItemUniteConsuming1"),
        uiMember<&W::m_pItemUniteConsuming2>("ItemUniteConsuming2"),
        uiMember<&W::m_pItemUniteInputBtn>("ItemUniteInputBtn"),
        uiMember<&W::m_pItemUniteStartBtn>("ItemUniteStartBtn"),
        uiMember<&W::m_pItemUniteBatchBtn>("ItemUniteBatchBtn"),
        uiMember<&W::m_pItemUniteCloseBtn>("ItemUniteCloseBtn"),
    };
    return rows;
}

const UILayoutButtons<UIItemUnite>& UIItemUnite::layoutButtons() {
    // Only these four take presses; ItemUniteInputBox is bound above but has no row here.
    static const UILayoutButtons<UIItemUnite> rows = {
        UI_BUTTON(UIItemUnite, ItemUniteCloseBtn), UI_BUTTON(UIItemUnite, ItemUniteInputBtn),
        UI_BUTTON(UIItemUnite, ItemUniteBatchBtn), UI_BUTTON(UIItemUnite, ItemUniteStartBtn)};
    return rows;
}

// Runs again whenever a shell is attached, so an existing controller is kept instead of being
// replaced along with its state.
void UIItemUnite::initLogic() {
    if (!m_pLogic)
        holdLogic(UIItemUniteLogic::createLogic(this));
}

UI_FORWARD_BUTTON(UIItemUnite, ItemUniteCloseBtn)
UI_FORWARD_BUTTON(UIItemUnite, ItemUniteInputBtn)
UI_FORWARD_BUTTON(UIItemUnite, ItemUniteBatchBtn)
UI_FORWARD_BUTTON(UIItemUnite, ItemUniteStartBtn)
