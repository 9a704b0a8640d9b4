/*
 * Binds the recharge layout's nodes and button selectors to the window and connects the window to
 * its logic. Macros write the repeated rows for the price slots and gift contents, turning the
 * layout's numbering from 1 into array indices from 0. bindHosted reaches initLogic, which creates
 * the logic object and holds it; the logic then reads the nodes through slot and the getters.
 * Button presses are forwarded to that logic, so no recharge rule is decided here.
 */
#include "manager/ui/uimain/mall/UIRecharge.h"

// The layout tables below are function-local statics, built on the first call and shared by every
// instance. They hold member pointers rather than nodes, which is why one table can serve them
// all.
UI_LAYOUT_CREATE(UIRecharge)

const UILayoutMembers<UIRecharge>& UIRecharge::layoutMembers() {
    using W = UIRecharge;
    // Slot n's nodes; slot 1's bonus label carries the price label's name.
#define RECHARGE_SLOT_ROWS(n, bonusName)                                                                     \
    uiElement<&W::m_arrFirstBtn, n - 1>("UIRechargeBtn" #n),                                                 \
        uiElement<&W::m_arrSecondBtn, n - 1>("UIRechargeBtn" #n "b"),                                        \
        uiElement<&W::m_arrPrice, n - 1>("UIRechargeRMBLabel" #n),                                           \
        uiElement<&W::m_arrYuanbao, n - 1>("UIRechargeYBLabel" #n),                                          \
        uiElement<&W::m_arrBonus, n - 1>(bonusName), uiElement<&W::m_arrGroup, n - 1>("UIRechargeNode" #n),  \
        uiElement<&W::m_arrBonusIcon, n - 1>("UIRechargeNodeIcon" #n),                                       \
        uiElement<&W::m_arrBonusPicture, n - 1>("UIRechargeYYImage" #n)
// The same shift applies to the gift contents: n = 6 binds "UIRechargeItemIconSmall6" to index 5
// of m_arrContent, the last one.
#define RECHARGE_CONTENT_ROWS(n)                                                                             \
    uiElement<&W::m_arrContent, n - 1>("UIRechargeItemIconSmall" #n),                                        \
        uiElement<&W::m_arrContentLabel, n - 1>("UIRechargeItemIconSmallLabel" #n)
    // The names are matched as text against the layout, so a renamed node has to be changed here
    // as well. RECHARGE_SLOT_ROWS(3, ...) binds "UIRechargeBtn3" and "UIRechargeBtn3b" to index 2
    // of the two button arrays.
    static const UILayoutMembers<UIRecharge> rows = {
        uiMember<&W::m_pUIRechargeCloseBtn>("UIRechargeCloseBtn"),
        uiMember<&W::m_pUIRechargeTipLabel>("UIRechargeTipLabel"),
        uiMember<&W::m_pUIRechargeNumLabel>("UIRechargeNumLabel"),
        uiMember<&W::m_pUIRechargeNumLabel2>("UIRechargeNumLabel2"),
        uiMember<&W::m_pUIRechargeLv01>("UIRechargeLv01"),
        uiMember<&W::m_pUIRechargeBar01>("UIRechargeBar01"),
        uiMember<&W::m_pUIRechargeNumTxt01>("UIRechargeNumTxt01"),
        uiMember<&W::m_pUIRechargext01>("UIRechargext01"),
        uiMember<&W::m_pUIRechargeVIPBtn01>("UIRechargeVIPBtn01"),
        uiMember<&W::m_pUIRechargeLeftarrow>("UIRechargeLeftarrow"),
        uiMember<&W::m_pUIRechargeRightarrow>("UIRechargeRightarrow"),
        uiMember<&W::m_pUIRechargeItemIcon>("UIRechargeItemIcon"),
        uiMember<&W::m_pUIRechargeItemNameLabel>("UIRechargeItemNameLabel"),
        uiMember<&W::m_pUIRechargeItemTipLabel>("UIRechargeItemTipLabel"),
        uiMember<&W::m_pUIRechargeItemGetBtn>("UIRechargeItemGetBtn"),
        uiMember<&W::m_pUIRechargeItemGetDoneLabel>("UIRechargeItemGetDoneLabel"),
        uiMember<&W::m_pUIRechargeItemGetBtn2>("UIRechargeItemGetBtn2"),
        RECHARGE_SLOT_ROWS(1, "UIRechargeRMBLabel1b"),
        RECHARGE_SLOT_ROWS(2, "UIRechargeYBLabel2b"),
        RECHARGE_SLOT_ROWS(3, "UIRechargeYBLabel3b"),
        RECHARGE_SLOT_ROWS(4, "UIRechargeYBLabel4b"),
        RECHARGE_SLOT_ROWS(5, "UIRechargeYBLabel5b"),
        RECHARGE_SLOT_ROWS(6, "UIRechargeYBLabel6b"),
        RECHARGE_SLOT_ROWS(7, "UIRechargeYBLabel7b"),
        RECHARGE_SLOT_ROWS(8, "UIRechargeYBLabel8b"),
        RECHARGE_CONTENT_ROWS(1),
        RECHARGE_CONTENT_ROWS(2),
        RECHARGE_CONTENT_ROWS(3),
        RECHARGE_CONTENT_ROWS(4),
        RECHARGE_CONTENT_ROWS(5),
        RECHARGE_CONTENT_ROWS(6),
    };
#undef RECHARGE_SLOT_ROWS
#undef RECHARGE_CONTENT_ROWS
    return rows;
}

// Each slot adds two rows, one for the plain button and one for its "b" partner. The row macro
// ends in a comma because RECHARGE_SLOT_BUTTONS expands the rows one after another inside the
// initializer list.
const UILayoutButtons<UIRecharge>& UIRecharge::layoutButtons() {
#define RECHARGE_SLOT_BUTTON_ROWS(n)                                                                         \
    UI_BUTTON(UIRecharge, UIRechargeBtn##n), UI_BUTTON(UIRecharge, UIRechargeBtn##n##b),
    static const UILayoutButtons<UIRecharge> rows = {
        UI_BUTTON(UIRecharge, UIRechargeCloseBtn),       UI_BUTTON(UIRecharge, UIRechargeVIPBtn01),
        UI_BUTTON(UIRecharge, UIRechargeItemGetBtn),     UI_BUTTON(UIRecharge, UIRechargeItemGetBtn2),
        UI_BUTTON(UIRecharge, UIRechargeLeftarrow),      UI_BUTTON(UIRecharge, UIRechargeRightarrow),
        RECHARGE_SLOT_BUTTONS(RECHARGE_SLOT_BUTTON_ROWS)};
#undef RECHARGE_SLOT_BUTTON_ROWS
    return rows;
}

// A window of another type is ignored, since the cast then gives null. The HUD is not needed to
// build the logic.
void UIRecharge::bindHosted(UIMainLogic& /*hud*/, UIBaseLayer& window) {
    if (auto* recharge = dynamic_cast<UIRecharge*>(&window))
        recharge->initLogic();
}

// The guard makes repeated calls harmless: a second logic would register for the same events and
// fill the window twice.
void UIRecharge::initLogic() {
    if (m_pLogic)
        return;
    // createLogic returns an autoreleased object, so it has to be held right away to outlive the
    // current pool. On null nothing is held and a later call can try again.
    if (UIRechargeLogic* logic = UIRechargeLogic::createLogic(this))
        holdLogic(logic);
}

// n counts from 1 as in the button names, so 1 gives index 0 and 8 gives index 7. Anything else,
// such as 0 or 9, gives null.
engine::Node* UIRecharge::getPriceButton(int n) const {
    return n >= 1 && n <= kSlots ? m_arrFirstBtn[n - 1].get() : nullptr;
}

// Follows the same numbering and range check, but returns the "b" button of the slot.
engine::Node* UIRecharge::getPriceButtonPartner(int n) const {
    return n >= 1 && n <= kSlots ? m_arrSecondBtn[n - 1].get() : nullptr;
}

// index counts from 0 and must stay below kSlots, since it is used directly on the arrays. The
// initializers must keep the field order of Slot, because they are matched by position.
UIRecharge::Slot UIRecharge::slot(int index) const {
    return {m_arrFirstBtn[index].get(),  m_arrSecondBtn[index].get(),   m_arrPrice[index].get(),
            m_arrYuanbao[index].get(),   m_arrBonus[index].get(),       m_arrGroup[index].get(),
            m_arrBonusIcon[index].get(), m_arrBonusPicture[index].get()};
}

// Every button listed in layoutButtons needs a forward here and a handler of the same name in
// UIRechargeLogic.
UI_FORWARD_BUTTON(UIRecharge, UIRechargeCloseBtn)
UI_FORWARD_BUTTON(UIRecharge, UIRechargeVIPBtn01)
UI_FORWARD_BUTTON(UIRecharge, UIRechargeItemGetBtn)
UI_FORWARD_BUTTON(UIRecharge, UIRechargeItemGetBtn2)
UI_FORWARD_BUTTON(UIRecharge, UIRechargeLeftarrow)
UI_FORWARD_BUTTON(UIRecharge, UIRechargeRightarrow)
#define RECHARGE_SLOT_FORWARDS(n)                                                                            \
    UI_FORWARD_BUTTON(UIRecharge, UIRechargeBtn##n)                                                          \
    UI_FORWARD_BUTTON(UIRecharge, UIRechargeBtn##n##b)
RECHARGE_SLOT_BUTTONS(RECHARGE_SLOT_FORWARDS)
#undef RECHARGE_SLOT_FORWARDS
