/*
 * Binds the close button, the six numbered buttons and the six icons of the tiered window, and
 * forwards presses to its logic. When the HUD hosts the window, bindHosted calls initLogic, which
 * creates the logic on the first call and keeps it.
 */
#include "manager/ui/uimain/Activity/UIFirstRechargeNew.h"

#include "manager/ui/uimain/Activity/UIFirstRechargeNewLogic.h"

UI_LAYOUT_CREATE(UIFirstRechargeNew)

const UILayoutMembers<UIFirstRechargeNew>& UIFirstRechargeNew::layoutMembers() {
    using W = UIFirstRechargeNew;
    // Array slots are one less than the numbers in the layout names: FirstRechargeNewBtn4 lands in
    // slot 3 and is read back with getButton(4). A changed order here would make the logic act on
    // the wrong button or icon.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIFirstRechargeNewCloseBtn>("UIFirstRechargeNewCloseBtn"),
        uiElement<&W::m_arrButtons, 0>("FirstRechargeNewBtn1"),
        uiElement<&W::m_arrButtons, 1>("FirstRechargeNewBtn2"),
        uiElement<&W::m_arrButtons, 2>("FirstRechargeNewBtn3"),
        uiElement<&W::m_arrButtons, 3>("FirstRechargeNewBtn4"),
        uiElement<&W::m_arrButtons, 4>("FirstRechargeNewBtn5"),
        uiElement<&W::m_arrButtons, 5>("FirstRechargeNewBtn6"),
        uiElement<&W::m_arrIcons, 0>("FirstRechargeNewIcon1"),
        uiElement<&W::m_arrIcons, 1>("FirstRechargeNewIcon2"),
        uiElement<&W::m_arrIcons, 2>("FirstRechargeNewIcon3"),
        uiElement<&W::m_arrIcons, 3>("FirstRechargeNewIcon4"),
        uiElement<&W::m_arrIcons, 4>("FirstRechargeNewIcon5"),
        uiElement<&W::m_arrIcons, 5>("FirstRechargeNewIcon6"),
    };
    return rows;
}

const UILayoutButtons<UIFirstRechargeNew>& UIFirstRechargeNew::layoutButtons() {
    using W = UIFirstRechargeNew;
    static const UILayoutButtons<W> rows = {
        UI_BUTTON(W, UIFirstRechargeNewCloseBtn), UI_BUTTON(W, FirstRechargeNewBtn1),
        UI_BUTTON(W, FirstRechargeNewBtn2),       UI_BUTTON(W, FirstRechargeNewBtn3),
        UI_BUTTON(W, FirstRechargeNewBtn4),       UI_BUTTON(W, FirstRechargeNewBtn5),
        UI_BUTTON(W, FirstRechargeNewBtn6)};
    return rows;
}

void UIFirstRechargeNew::bindHosted(UIMainLogic& /*hud*/, UIBaseLayer& window) {
    // A window of another type fails the cast and is left untouched.
    if (auto* tiers = dynamic_cast<UIFirstRechargeNew*>(&window))
        tiers->initLogic();
}

void UIFirstRechargeNew::initLogic() {
    // The layout members must be bound by now, because createLogic reads the icons from the
    // window. Later calls keep the existing logic and its selected tier.
    if (!m_pLogic)
        holdLogic(UIFirstRechargeNewLogic::createLogic(this));
}

UI_FORWARD_BUTTON(UIFirstRechargeNew, UIFirstRechargeNewCloseBtn)
UI_FORWARD_BUTTON(UIFirstRechargeNew, FirstRechargeNewBtn1)
UI_FORWARD_BUTTON(UIFirstRechargeNew, FirstRechargeNewBtn2)
UI_FORWARD_BUTTON(UIFirstRechargeNew, FirstRechargeNewBtn3)
UI_FORWARD_BUTTON(UIFirstRechargeNew, FirstRechargeNewBtn4)
UI_FORWARD_BUTTON(UIFirstRechargeNew, FirstRechargeNewBtn5)
UI_FORWARD_BUTTON(UIFirstRechargeNew, FirstRechargeNewBtn6)
