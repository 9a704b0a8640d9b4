/*
 * Binds the nodes of one equipment row to its members by their names in the layout, and hands the
 * row's press on to the forge controller. The row takes no decision itself: its texts, icon and
 * selection mark are set from outside through the getters.
 */
#include "manager/ui/uimain/equipstrengthen/new/UIEquipStrengthScroll.h"

UI_LAYOUT_CREATE(UIEquipStrengthScroll)

const UILayoutMembers<UIEquipStrengthScroll>& UIEquipStrengthScroll::layoutMembers() {
    using W = UIEquipStrengthScroll;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pEquipStrengthScrollBtn>("EquipStrengthScrollBtn"),
        uiMember<&W::m_pEquipStrengthScrollIcon>("EquipStrengthScrollIcon"),
        uiMember<&W::m_pEquipStrengthScrollName>("EquipStrengthScrollName"),
        uiMember<&W::m_pEquipStrengthScrollFlag>("EquipStrengthScrollFlag"),
        uiMember<&W::m_pEquipStrengthScrollPosition>("EquipStrengthScrollPosition"),
        uiMember<&W::m_pEquipStrengthScrollSelect>("EquipStrengthScrollSelect"),
    };
    return rows;
}

const UILayoutButtons<UIEquipStrengthScroll>& UIEquipStrengthScroll::layoutButtons() {
    static const UILayoutButtons<UIEquipStrengthScroll> rows = {
        UI_BUTTON(UIEquipStrengthScroll, EquipStrengthScrollBtn)};
    return rows;
}

void UIEquipStrengthScroll::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
    // The check waits for this callback because the members are bound while the layout is being
    // loaded.
    uilayout::reportUnboundMembers(*this);
}

void UIEquipStrengthScroll::onClickButtonCallBack_EquipStrengthScrollBtn(engine::Ref* sender,
                                                                         engine::ControlEvent event) {
    // A press before the controller is set is dropped. The sender is passed on unchanged, since
    // its tag tells which row was pressed.
    if (m_pEquipStrengthNewLogic)
        m_pEquipStrengthNewLogic->onClickButtonCallBack_EquipStrengthScrollBtn(sender, event);
}
