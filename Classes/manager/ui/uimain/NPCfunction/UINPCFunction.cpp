/*
 * Pairs the NPC dialog's layout names with members and press handlers in two static tables, and
 * joins the window to the logic that fills it. Loading leaves the list and reward area hidden
 * until the logic shows them; before initEquipStrengLogic has run there is no logic, and
 * guideOpenShop does nothing.
 */
#include "manager/ui/uimain/NPCfunction/UINPCFunction.h"

#include "manager/ui/uimain/NPCfunction/UINPCFunctionLogic.h"

UI_LAYOUT_CREATE(UINPCFunction)

const UILayoutMembers<UINPCFunction>& UINPCFunction::layoutMembers() {
    using W = UINPCFunction;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pNPCFunctionCloseBtn>("NPCFunctionCloseBtn"),
        uiMember<&W::m_pNPCFunctionAvatar>("NPCFunctionAvatar"),
        uiMember<&W::m_pNPCFunctionName>("NPCFunctionName"),
        uiMember<&W::m_pNPCFunctionDialog>("NPCFunctionDialog"),
        uiMember<&W::m_pScrollNPCFunction1>("ScrollNPCFunction1"),
        uiMember<&W::m_pNPCFunctionTaskConfirmBtn>("NPCFunctionTaskConfirmBtn"),
        uiElement<&W::m_arrItemIcon, 0>("UINPCItemIcon01"),
        uiElement<&W::m_arrItemIcon, 1>("UINPCItemIcon02"),
        uiElement<&W::m_arrItemIcon, 2>("UINPCItemIcon03"),
        uiElement<&W::m_arrItemIcon, 3>("UINPCItemIcon04"),
        uiMember<&W::m_pNPCItemNode01>("NPCItemNode01"),
    };
    return rows;
}

const UILayoutButtons<UINPCFunction>& UINPCFunction::layoutButtons() {
    using W = UINPCFunction;
    // NPCuitaskcloudbtn01 has a handler here but no row in the member table, so the window keeps
    // no pointer to that button.
    static const UILayoutButtons<W> rows = {UI_BUTTON(W, NPCFunctionCloseBtn),
                                            UI_BUTTON(W, NPCFunctionTaskConfirmBtn),
                                            UI_BUTTON(W, NPCuitaskcloudbtn01)};
    return rows;
}

void UINPCFunction::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    uilayout::reportUnboundMembers(*this);
    if (m_pScrollNPCFunction1)
        m_pScrollNPCFunction1->setVisible(false);
    if (m_pNPCItemNode01)
        m_pNPCItemNode01->setVisible(false);
}

void UINPCFunction::initEquipStrengLogic() {
    // A second call keeps the logic already held, along with its current quest and page.
    if (!m_pLogic)
        setUINPCFunctionLogic(UINPCFunctionLogic::create());
}

void UINPCFunction::setUINPCFunctionLogic(UINPCFunctionLogic* logic) {
    // The link runs both ways: the window holds the logic, and the logic gets the window back to
    // reach its labels and slots.
    holdLogic(logic);
    if (logic)
        logic->setUINPCFunction(this);
}

void UINPCFunction::guideOpenShop() {
    if (m_pLogic)
        m_pLogic->guideOpenShop();
}

UI_FORWARD_BUTTON(UINPCFunction, NPCFunctionCloseBtn)
UI_FORWARD_BUTTON(UINPCFunction, NPCFunctionTaskConfirmBtn)
UI_FORWARD_BUTTON(UINPCFunction, NPCuitaskcloudbtn01)
