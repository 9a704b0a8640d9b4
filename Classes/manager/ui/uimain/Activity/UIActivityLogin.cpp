/*
 * Ties the login board's layout to its members and starts its logic. The loader fills members by
 * node name from the tables, onNodeLoaded paints the markers, and bindHosted reaches initLogic,
 * which creates the logic from a board whose cards it reads at once.
 */
#include "manager/ui/uimain/Activity/UIActivityLogin.h"

#include "manager/ui/uimain/Activity/UIActivityLoginLogic.h"

UI_LAYOUT_CREATE(UIActivityLogin)

const UILayoutMembers<UIActivityLogin>& UIActivityLogin::layoutMembers() {
    using W = UIActivityLogin;
    // Element indexes start at 0 while the getters count from 1, so "fanpai1" lands in element 0
    // and is returned by getCard(1).
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIActivityLoginCloseBtn>("UIActivityLoginCloseBtn"),
        uiElement<&W::m_arrMarkers, 0>("UIALNumTxt01"),
        uiElement<&W::m_arrMarkers, 1>("UIALNumTxt02"),
        uiElement<&W::m_arrMarkers, 2>("UIALNumTxt03"),
        uiMember<&W::m_pUIALNumTxt04>("UIALNumTxt04"),
        uiElement<&W::m_arrCards, 0>("fanpai1"),
        uiElement<&W::m_arrCards, 1>("fanpai2"),
        uiElement<&W::m_arrCards, 2>("fanpai3"),
        uiElement<&W::m_arrCards, 3>("fanpai4"),
        uiElement<&W::m_arrCards, 4>("fanpai5"),
        uiElement<&W::m_arrCards, 5>("fanpai6"),
        uiElement<&W::m_arrCards, 6>("fanpai7"),
        uiElement<&W::m_arrCards, 7>("fanpai8"),
        uiElement<&W::m_arrCards, 8>("fanpai9"),
    };
    return rows;
}

const UILayoutButtons<UIActivityLogin>& UIActivityLogin::layoutButtons() {
    static const UILayoutButtons<UIActivityLogin> rows = {
        UI_BUTTON(UIActivityLogin, UIActivityLoginCloseBtn)};
    return rows;
}

void UIActivityLogin::bindHosted(UIMainLogic& /*hud*/, UIBaseLayer& window) {
    if (auto* board = dynamic_cast<UIActivityLogin*>(&window))
        board->initLogic();
}

void UIActivityLogin::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    for (const auto& marker : m_arrMarkers)
        if (marker)
            marker->setColor(UIActivityLoginLogic::kGold);
}

// createLogic registers an event callback and tags the cards, so a second call on a board that has
// its logic does nothing.
void UIActivityLogin::initLogic() {
    if (!m_pLogic)
        holdLogic(UIActivityLoginLogic::createLogic(this));
}

UI_FORWARD_BUTTON(UIActivityLogin, UIActivityLoginCloseBtn)
