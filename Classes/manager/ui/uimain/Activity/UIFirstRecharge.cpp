/*
 * Ties the named nodes and buttons of a layout to the window's members and links the window to its
 * logic. Loading hides all the gift cells, then bindHosted makes the logic, lets it fill the
 * window and gives it to the window to hold. Button presses are forwarded to that logic.
 */
#include "manager/ui/uimain/Activity/UIFirstRecharge.h"

#include "manager/ui/uimain/Activity/UIFirstRechargeLogic.h"

UI_LAYOUT_CREATE(UIFirstRecharge)

const UILayoutMembers<UIFirstRecharge>& UIFirstRecharge::layoutMembers() {
    using W = UIFirstRecharge;
    static const UILayoutMembers<W> rows = {
        uiElement<&W::m_arrItems, 0>("UIFirstRechargeItemIcon01"),
        uiElement<&W::m_arrItems, 1>("UIFirstRechargeItemIcon02"),
        uiElement<&W::m_arrItems, 2>("UIFirstRechargeItemIcon03"),
        uiElement<&W::m_arrItems, 3>("UIFirstRechargeItemIcon04"),
        uiElement<&W::m_arrItems, 4>("UIFirstRechargeItemIcon05"),
        uiElement<&W::m_arrItems, 5>("UIFirstRechargeItemIcon06"),
        uiMember<&W::m_pUIFirstRechargeBtn01>("UIFirstRechargeBtn01"),
        uiMember<&W::m_pUIFirstRechargeBtn02>("UIFirstRechargeBtn02"),
        uiMember<&W::m_pUIFirstRechargeCloseBtn>("UIFirstRechargeCloseBtn"),
    };
    return rows;
}

const UILayoutButtons<UIFirstRecharge>& UIFirstRecharge::layoutButtons() {
    static const UILayoutButtons<UIFirstRecharge> rows = {
        UI_BUTTON(UIFirstRecharge, UIFirstRechargeBtn01), UI_BUTTON(UIFirstRecharge, UIFirstRechargeBtn02),
        UI_BUTTON(UIFirstRecharge, UIFirstRechargeCloseBtn)};
    return rows;
}

void UIFirstRecharge::bindHosted(UIMainLogic& /*hud*/, UIBaseLayer& window) {
    auto* gift = dynamic_cast<UIFirstRecharge*>(&window);
    // A window that already has logic is left as it is, so a repeated call neither fills it nor
    // registers for events twice.
    if (!gift || gift->getLogic())
        return;
    UIFirstRechargeLogic* logic = UIFirstRechargeLogic::create();
    if (!logic)
        return;
    logic->initView(gift);
    // The logic is auto-released; it lives on only because the window takes hold of it here.
    gift->setUIFirstRechargeLogic(logic);
}

void UIFirstRecharge::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // A cell the layout did not bind is null and is skipped.
    for (const auto& cell : m_arrItems)
        if (cell)
            cell->setVisible(false);
}

void UIFirstRecharge::setUIFirstRechargeLogic(UIFirstRechargeLogic* logic) {
    holdLogic(logic);
}

UI_FORWARD_BUTTON(UIFirstRecharge, UIFirstRechargeBtn01)
UI_FORWARD_BUTTON(UIFirstRecharge, UIFirstRechargeBtn02)
UI_FORWARD_BUTTON(UIFirstRecharge, UIFirstRechargeCloseBtn)
