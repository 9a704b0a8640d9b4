/*
 * Shows and hides the item mall on two events and binds its tabs, lists and labels. Loading hides
 * the lists and registers for the events; the open event makes the logic if there is none and
 * calls its initView(), which asks for the first tab's goods. The hide event keeps the window, its
 * logic and the loaded lists. Goods and amounts are filled in by UIMallLogic through the getters.
 */
#include "manager/ui/uimain/mall/UIMall.h"

#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "manager/ui/uimain/mall/UIMallLogic.h"

UI_LAYOUT_CREATE(UIMall)

const UILayoutMembers<UIMall>& UIMall::layoutMembers() {
    using W = UIMall;
    // The index in m_arrTabs has to follow the order of kMallTabs, since the logic looks buttons
    // up by that index. Lists are counted from 1 outside: getItemShow(5) gives m_arrShows[4],
    // bound to "MallItemShow5".
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pMallCloseBtn>("MallCloseBtn"),
        uiElement<&W::m_arrTabs, 0>("MallCYBtn"),
        uiElement<&W::m_arrTabs, 1>("MallZQBtn"),
        uiElement<&W::m_arrTabs, 2>("MallZBBtn"),
        uiElement<&W::m_arrTabs, 3>("MallLJBtn"),
        uiElement<&W::m_arrTabs, 4>("MallDYBtn"),
        uiElement<&W::m_arrTabs, 5>("MallBSBtn"),
        uiElement<&W::m_arrTabs, 6>("MallXQBtn"),
        uiElement<&W::m_arrTabs, 7>("MallXJFFBtn"),
        uiElement<&W::m_arrTabs, 8>("MallSZBtn"),
        uiElement<&W::m_arrShows, 0>("MallItemShow1"),
        uiElement<&W::m_arrShows, 1>("MallItemShow2"),
        uiElement<&W::m_arrShows, 2>("MallItemShow3"),
        uiElement<&W::m_arrShows, 3>("MallItemShow4"),
        uiElement<&W::m_arrShows, 4>("MallItemShow5"),
        uiElement<&W::m_arrShows, 5>("MallItemShow6"),
        uiElement<&W::m_arrShows, 6>("MallItemShow7"),
        uiElement<&W::m_arrShows, 7>("MallItemShow8"),
        uiElement<&W::m_arrShows, 8>("MallItemShow9"),
        uiMember<&W::m_pMallItemBuyYBBtn>("MallItemBuyYBBtn"),
        uiMember<&W::m_pMallItemYBFlag>("MallItemYBFlag"),
        uiMember<&W::m_pMallItemYBFlag1>("MallItemYBFlag1"),
        uiMember<&W::m_pMallItemYBNum>("MallItemYBNum"),
        uiMember<&W::m_pMallItemYYFlag>("MallItemYYFlag"),
        uiMember<&W::m_pMallItemYYNum>("MallItemYYNum"),
    };
    return rows;
}

const UILayoutButtons<UIMall>& UIMall::layoutButtons() {
    using W = UIMall;
    static const UILayoutButtons<W> rows = {
        UI_BUTTON(W, MallCloseBtn), UI_BUTTON(W, MallItemBuyYBBtn), UI_BUTTON(W, MallCYBtn),
        UI_BUTTON(W, MallZQBtn),    UI_BUTTON(W, MallZBBtn),        UI_BUTTON(W, MallLJBtn),
        UI_BUTTON(W, MallDYBtn),    UI_BUTTON(W, MallBSBtn),        UI_BUTTON(W, MallXQBtn),
        UI_BUTTON(W, MallXJFFBtn),  UI_BUTTON(W, MallSZBtn),
    };
    return rows;
}

UIMall::~UIMall() {
    // The registrations name this object, so they have to go with it, or a later event would be
    // delivered to a destroyed window.
    Events::EventInterface::DelCallbackEventByObject(this);
}

void UIMall::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    uilayout::reportUnboundMembers(*this);
    // The disabled tab is the selected one, and the logic's initView() opens the mall on tab 0.
    if (m_arrTabs[0])
        m_arrTabs[0]->setEnabled(false);
    for (auto& view : m_arrShows)
        if (view)
            view->setVisible(false);
    if (m_pMallItemYBFlag1)
        m_pMallItemYBFlag1->setVisible(false);
    // Stays off until a list arrives; showList() then sets it from StaticVariable::s_bChongZhi.
    if (m_pMallItemBuyYBBtn)
        m_pMallItemBuyYBBtn->setEnabled(false);
    registerEvent();
}

void UIMall::registerEvent() {
    for (int event : {Events::CE_UI_MALL_OPEN, Events::CE_UI_MALL_CLOSE})
        Events::EventInterface::PushCallbackEvent(event, this,
                                                  static_cast<Events::EVENT_EXE>(&UIMall::onEvent));
}

int UIMall::onEvent(Events::EventInfo& info) {
    if (info.eventID == Events::CE_UI_MALL_OPEN) {
        setIsClickAndVisible(true, true);
        if (!m_pLogic)
            setUIMallLogic(UIMallLogic::create());
        // Runs on each opening, so the mall comes back on the first tab whatever was selected
        // before.
        if (m_pLogic)
            m_pLogic->initView();
    } else if (info.eventID == Events::CE_UI_MALL_CLOSE) {
        setIsClickAndVisible(false, true);
    }
    return 1;
}

void UIMall::setUIMallLogic(UIMallLogic* logic) {
    // Held first, then given its way back to this window, through which it reaches the labels and
    // lists.
    holdLogic(logic);
    if (logic)
        logic->setUIMall(this);
}

UI_FORWARD_BUTTON(UIMall, MallCloseBtn)
UI_FORWARD_BUTTON(UIMall, MallItemBuyYBBtn)
#define UIMALL_FORWARD_TAB(Name) UI_FORWARD_BUTTON(UIMall, Name)
MALL_TAB_BUTTONS(UIMALL_FORWARD_TAB)
#undef UIMALL_FORWARD_TAB
