/*
 * Binds the nodes of one chapter page to five-slot arrays and passes a press on its step buttons
 * to whoever called initView. The layout names count from 01 while the arrays count from 0, so
 * "UIRiseOrderTitle"-like groups all keep entry n at name n + 1. The five button handlers end in
 * pressed, which hands on the button itself, so the receiver can tell the steps apart by its tag.
 */
#include "manager/ui/uimain/Assistant/UIRiseOrder.h"

UI_LAYOUT_CREATE(UIRiseOrder)

// The five entries of one kind of node, named <prefix>01 to <prefix>05.
#define RISE_ORDER_ENTRIES(Slots, Prefix)                                                                    \
    uiElement<&W::Slots, 0>(Prefix "01"), uiElement<&W::Slots, 1>(Prefix "02"),                              \
        uiElement<&W::Slots, 2>(Prefix "03"), uiElement<&W::Slots, 3>(Prefix "04"),                          \
        uiElement<&W::Slots, 4>(Prefix "05")

const UILayoutMembers<UIRiseOrder>& UIRiseOrder::layoutMembers() {
    using W = UIRiseOrder;
    static const UILayoutMembers<W> rows = {
        RISE_ORDER_ENTRIES(m_arrButton, "UIRiseOrderButton"),
        RISE_ORDER_ENTRIES(m_arrTitle, "UIRiseOrderID"),
        RISE_ORDER_ENTRIES(m_arrIcon, "UIRiseOrderSC"),
        RISE_ORDER_ENTRIES(m_arrSelected, "UIRiseOrderSelected"),
        RISE_ORDER_ENTRIES(m_arrTips, "UIRiseOrderTips"),
        RISE_ORDER_ENTRIES(m_arrText, "UIRiseOrderTXT"),
        RISE_ORDER_ENTRIES(m_arrNode, "UIRiseOrderNode"),
    };
    return rows;
}
#undef RISE_ORDER_ENTRIES

const UILayoutButtons<UIRiseOrder>& UIRiseOrder::layoutButtons() {
    static const UILayoutButtons<UIRiseOrder> rows = {
        UI_BUTTON(UIRiseOrder, UIRiseOrderButton01), UI_BUTTON(UIRiseOrder, UIRiseOrderButton02),
        UI_BUTTON(UIRiseOrder, UIRiseOrderButton03), UI_BUTTON(UIRiseOrder, UIRiseOrderButton04),
        UI_BUTTON(UIRiseOrder, UIRiseOrderButton05),
    };
    return rows;
}

void UIRiseOrder::pressed(engine::Ref* sender) {
    // Both parts must be set. The callback was cast from a method of a derived class, so the
    // target has to be an object of that same class, or the call is undefined.
    if (m_pTarget && m_pCallback)
        (m_pTarget->*m_pCallback)(sender);
}

// Each handler drops the control event, since the receiver needs only the sender.
#define RISE_ORDER_STEP_BUTTON(Name)                                                                         \
    void UIRiseOrder::onClickButtonCallBack_##Name(engine::Ref* sender, engine::ControlEvent /*event*/) {    \
        pressed(sender);                                                                                     \
    }
RISE_ORDER_STEP_BUTTON(UIRiseOrderButton01)
RISE_ORDER_STEP_BUTTON(UIRiseOrderButton02)
RISE_ORDER_STEP_BUTTON(UIRiseOrderButton03)
RISE_ORDER_STEP_BUTTON(UIRiseOrderButton04)
RISE_ORDER_STEP_BUTTON(UIRiseOrderButton05)
#undef RISE_ORDER_STEP_BUTTON
