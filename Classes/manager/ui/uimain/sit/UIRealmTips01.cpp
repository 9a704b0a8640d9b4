/*
 * Binds the meditation panel's labels and buttons, passes its three presses to the meditation
 * logic, and looks after that logic's lifetime: initLogic makes it, and the destructor tells it
 * that the panel is gone.
 */
#include "manager/ui/uimain/sit/UIRealmTips01.h"

#include "manager/ui/uimain/sit/UISitLogic.h"

UI_LAYOUT_CREATE(UIRealmTips01)

UIRealmTips01::~UIRealmTips01() {
    // The logic is reference counted and may outlive the panel, and its pointer back is a plain
    // one. Without this call a later event could reach a destroyed panel.
    if (m_pLogic)
        m_pLogic->forgetPanel(this);
}

const UILayoutMembers<UIRealmTips01>& UIRealmTips01::layoutMembers() {
    static const UILayoutMembers<UIRealmTips01> rows = {
        uiMember<&UIRealmTips01::m_pUIRTNode01>("UIRTNode01"),
        uiMember<&UIRealmTips01::m_pUIRTNode02>("UIRTNode02"),
        uiElement<&UIRealmTips01::m_pUIRTNum, 0>("UIRTNum01"),
        uiElement<&UIRealmTips01::m_pUIRTNum, 1>("UIRTNum02"),
        uiElement<&UIRealmTips01::m_pUIRTNum, 2>("UIRTNum03"),
        uiElement<&UIRealmTips01::m_pUIRTNum, 3>("UIRTNum04"),
        uiElement<&UIRealmTips01::m_pUIRTNum, 4>("UIRTNum05"),
        uiElement<&UIRealmTips01::m_pUIRTNum, 5>("UIRTNum06"),
        uiMember<&UIRealmTips01::m_pUIRTPlayersID>("UIRTPlayersID"),
        uiMember<&UIRealmTips01::m_pUIRTBtn01>("UIRTBtn01"),
        uiMember<&UIRealmTips01::m_pUIRTBtn02>("UIRTBtn02"),
        uiMember<&UIRealmTips01::m_pUIRTBtn03>("UIRTBtn03"),
    };
    return rows;
}

const UILayoutButtons<UIRealmTips01>& UIRealmTips01::layoutButtons() {
    static const UILayoutButtons<UIRealmTips01> rows = {UI_BUTTON(UIRealmTips01, UIRTBtn01),
                                                        UI_BUTTON(UIRealmTips01, UIRTBtn02),
                                                        UI_BUTTON(UIRealmTips01, UIRTBtn03)};
    return rows;
}

UI_FORWARD_BUTTON(UIRealmTips01, UIRTBtn01)
UI_FORWARD_BUTTON(UIRealmTips01, UIRTBtn02)
UI_FORWARD_BUTTON(UIRealmTips01, UIRTBtn03)

void UIRealmTips01::initLogic() {
    // A second call must not make another logic, since each one registers for the events and makes
    // its own chooser.
    if (!m_pLogic)
        holdLogic(UISitLogic::create(this));
}

// Numbers count from 1 and elements from 0: 4 gives element 3, while 0 and 7 give null.
engine::LabelTTF* UIRealmTips01::getNumber(int number) const {
    return number >= 1 && number <= 6 ? m_pUIRTNum[number - 1].get() : nullptr;
}
