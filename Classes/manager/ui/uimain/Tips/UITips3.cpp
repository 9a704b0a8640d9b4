/*
 * Binds the prompt panel to its layout and its logic; presses on its two buttons are handed on to
 * that logic.
 */
#include "manager/ui/uimain/Tips/UITips3.h"

#include "data/RecordCreate.h"

UI_LAYOUT_CREATE(UITips3)

const UILayoutMembers<UITips3>& UITips3::layoutMembers() {
    static const UILayoutMembers<UITips3> rows = {
        uiMember<&UITips3::m_pCloseBtn>("Tips3CloseBtn"),
        uiMember<&UITips3::m_pTitleLabel>("Tips3Label01"),
        uiMember<&UITips3::m_pContentLabel>("Tips3Label02"),
        uiMember<&UITips3::m_pRouteBtn>("Tips3Btn1"),
    };
    return rows;
}

const UILayoutButtons<UITips3>& UITips3::layoutButtons() {
    static const UILayoutButtons<UITips3> rows = {UI_BUTTON(UITips3, Tips3CloseBtn),
                                                  UI_BUTTON(UITips3, Tips3Btn1)};
    return rows;
}

void UITips3::initLogic() {
    setUITips3Logic(createRecord<UITips3Logic>());
}

void UITips3::setUITips3Logic(UITips3Logic* logic) {
    if (!logic)
        return;
    // The panel takes hold of the logic first; the pointer the logic gets back is a plain one, so
    // ownership runs one way.
    holdLogic(logic);
    logic->setUITips3(this);
}

void UITips3::setContent(const char* text) {
    // Null is turned into an empty text, which clears the label.
    if (m_pContentLabel)
        m_pContentLabel->setString(text ? text : "");
}

UI_FORWARD_BUTTON(UITips3, Tips3CloseBtn)
UI_FORWARD_BUTTON(UITips3, Tips3Btn1)
