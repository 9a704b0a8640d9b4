/*
 * Binds the popup's close button, scroll list, line and marker to its fields and forwards the
 * close press to the controller, which also fills the list.
 */
#include "manager/ui/uimain/Activity/UIActivityCorvane01.h"

#include "manager/ui/uimain/Activity/UIActivityCorvaneLogic.h"

UI_LAYOUT_CREATE(UIActivityCorvane01)

const UILayoutMembers<UIActivityCorvane01>& UIActivityCorvane01::layoutMembers() {
    using W = UIActivityCorvane01;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIACorvane01CloseButton>("UIACorvane01CloseButton"),
        uiMember<&W::m_pUIAQ01List>("UIAQ01List"),
        uiMember<&W::m_pUIAQ01UseLine>("UIAQ01UseLine"),
        uiMember<&W::m_pUIAQ01Useup>("UIAQ01Useup"),
    };
    return rows;
}

const UILayoutButtons<UIActivityCorvane01>& UIActivityCorvane01::layoutButtons() {
    // The same name runs through this table, the header's handler and the forwarding line.
    static const UILayoutButtons<UIActivityCorvane01> rows = {
        UI_BUTTON(UIActivityCorvane01, UIACorvane01CloseButton)};
    return rows;
}

UI_FORWARD_BUTTON(UIActivityCorvane01, UIACorvane01CloseButton)
