/*
 * Builds the forge window from its layout and ties it to its controller: two tables bind layout
 * names to members and buttons, and presses are forwarded to the logic that initLogic makes. Tabs
 * are asked for by number from 1 and page layers by kind from 0, with null for anything out of
 * range.
 */
#include "manager/ui/uimain/equipstrengthen/new/UIEquipStrengthNew.h"

UI_LAYOUT_CREATE(UIEquipStrengthNew)

const UILayoutMembers<UIEquipStrengthNew>& UIEquipStrengthNew::layoutMembers() {
    using W = UIEquipStrengthNew;
    // A layer's position is its page kind, a tab's position is its number less one. The two do not
    // run in step at the end: the controller's page table opens layer index 4 with tab 6 and layer
    // index 5 with tab 5.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pEquipStrengthNewCloseBtn>("EquipStrengthNewCloseBtn"),
        uiMember<&W::m_pEquipStrengthScroll>("EquipStrengthScroll"),
        uiElement<&W::m_arrTabs, 0>("EquipStrengthNewBtn1"),
        uiElement<&W::m_arrTabs, 1>("EquipStrengthNewBtn2"),
        uiElement<&W::m_arrTabs, 2>("EquipStrengthNewBtn3"),
        uiElement<&W::m_arrTabs, 3>("EquipStrengthNewBtn4"),
        uiElement<&W::m_arrTabs, 4>("EquipStrengthNewBtn5"),
        uiElement<&W::m_arrTabs, 5>("EquipStrengthNewBtn6"),
        uiMember<&W::m_pEquipStrengthDownFlag>("EquipStrengthDownFlag"),
        uiElement<&W::m_arrPageLayers, 0>("UIEquipStrengthLayer1New"),
        uiElement<&W::m_arrPageLayers, 1>("UIEquipStrengthLayer2New"),
        uiElement<&W::m_arrPageLayers, 2>("UIEquipStrengthLayer3New"),
        uiElement<&W::m_arrPageLayers, 3>("UIEquipStrengthLayer4New"),
        uiElement<&W::m_arrPageLayers, 4>("UIEquipStrengthLayer5New"),
        uiElement<&W::m_arrPageLayers, 5>("UIEquipStrengthLayer6New"),
    };
    return rows;
}

const UILayoutButtons<UIEquipStrengthNew>& UIEquipStrengthNew::layoutButtons() {
    using W = UIEquipStrengthNew;
    static const UILayoutButtons<W> rows = {
        UI_BUTTON(W, EquipStrengthNewCloseBtn), UI_BUTTON(W, EquipStrengthNewBtn1),
        UI_BUTTON(W, EquipStrengthNewBtn2),     UI_BUTTON(W, EquipStrengthNewBtn3),
        UI_BUTTON(W, EquipStrengthNewBtn4),     UI_BUTTON(W, EquipStrengthNewBtn5),
        UI_BUTTON(W, EquipStrengthNewBtn6),
    };
    return rows;
}

// The controller keeps a pointer to this window and can outlive it if something else holds a
// reference, so it is told before the window is gone.
UIEquipStrengthNew::~UIEquipStrengthNew() {
    if (m_pLogic)
        m_pLogic->forgetWindow();
}

void UIEquipStrengthNew::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
    uilayout::reportUnboundMembers(*this);
}

void UIEquipStrengthNew::initLogic() {
    if (!m_pLogic)
        holdLogic(UIEquipStrengthNewLogic::CreateLogic(this));
}

engine::ControlButton* UIEquipStrengthNew::getTab(int tab) const {
    // Tabs count from 1 and the array from 0: tab 6 is element 5, and tab 0 or 7 gives null.
    return tab >= 1 && tab <= kPages ? m_arrTabs[tab - 1].get() : nullptr;
}

engine::Node* UIEquipStrengthNew::getPageLayer(int kind) const {
    return kind >= 0 && kind < kPages ? m_arrPageLayers[kind].get() : nullptr;
}

UI_FORWARD_BUTTON(UIEquipStrengthNew, EquipStrengthNewCloseBtn)
UI_FORWARD_BUTTON(UIEquipStrengthNew, EquipStrengthNewBtn1)
UI_FORWARD_BUTTON(UIEquipStrengthNew, EquipStrengthNewBtn2)
UI_FORWARD_BUTTON(UIEquipStrengthNew, EquipStrengthNewBtn3)
UI_FORWARD_BUTTON(UIEquipStrengthNew, EquipStrengthNewBtn4)
UI_FORWARD_BUTTON(UIEquipStrengthNew, EquipStrengthNewBtn5)
UI_FORWARD_BUTTON(UIEquipStrengthNew, EquipStrengthNewBtn6)
