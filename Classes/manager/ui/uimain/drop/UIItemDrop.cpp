/*
 * Ties the drop notice to its layout: one table maps three node names to the fields that hold
 * them, and the button table stays empty.
 */
#include "manager/ui/uimain/drop/UIItemDrop.h"

UI_LAYOUT_CREATE(UIItemDrop)

UIItemDrop::~UIItemDrop() = default;

const UILayoutMembers<UIItemDrop>& UIItemDrop::layoutMembers() {
    static const UILayoutMembers<UIItemDrop> rows = {
        uiMember<&UIItemDrop::m_pUIItemDropIcon>("UIItemDropIcon"),
        uiMember<&UIItemDrop::m_pUIItemDropName>("UIItemDropName"),
        uiMember<&UIItemDrop::m_pUIItemDropNum>("UIItemDropNum"),
    };
    return rows;
}

const UILayoutButtons<UIItemDrop>& UIItemDrop::layoutButtons() {
    static const UILayoutButtons<UIItemDrop> rows;
    return rows;
}

// Does nothing until a logic has been set.
void UIItemDrop::onClickButtonCallBack_UIItemDropLookupBtn(engine::Ref* sender) {
    if (m_pLogic)
        m_pLogic->onClickButtonCallBack_UIItemDropLookupBtn(sender);
}
