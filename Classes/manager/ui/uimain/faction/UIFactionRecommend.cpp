/*
 * Binds the guild window's layout names to its members, and its button names to handlers that pass
 * each press on. The two static tables are lookup data for the layout loader, so a name here has
 * to match the layout and the member's type. The window decides nothing about guilds: its logic
 * reads the bound nodes through the getters, and setUILogic, detachLogic and the destructor manage
 * the link between the two.
 */
#include "manager/ui/uimain/faction/UIFactionRecommend.h"

#include "manager/ui/uimain/faction/UIFactionRecommendLogic.h"

UI_LAYOUT_CREATE(UIFactionRecommend)

UIFactionRecommend::~UIFactionRecommend() {
    // The logic keeps raw pointers to this window's row nodes, so it has to drop them when the
    // window goes. After detachLogic the pointer is null and no call is made, which is the normal
    // path when the logic closes the window itself.
    if (m_pLogic)
        m_pLogic->forgetUI(this);
}

const UILayoutMembers<UIFactionRecommend>& UIFactionRecommend::layoutMembers() {
    using W = UIFactionRecommend;
    // Built on the first call and shared by every window of this class. The number in a layout
    // name starts at 1 and the array index at 0: "UIFactionRecommendLv02" fills m_arrLevel[1]. A
    // swapped index would put one guild's text in another guild's row.
    static const UILayoutMembers<W> rows = {
        uiElement<&W::m_arrRowButton, 0>("UIFactionRecommendList01"),
        uiElement<&W::m_arrRowButton, 1>("UIFactionRecommendList02"),
        uiElement<&W::m_arrRowButton, 2>("UIFactionRecommendList03"),
        uiElement<&W::m_arrName, 0>("UIFactionRecommendtxt01"),
        uiElement<&W::m_arrName, 1>("UIFactionRecommendtxt02"),
        uiElement<&W::m_arrName, 2>("UIFactionRecommendtxt03"),
        uiElement<&W::m_arrLevel, 0>("UIFactionRecommendLv01"),
        uiElement<&W::m_arrLevel, 1>("UIFactionRecommendLv02"),
        uiElement<&W::m_arrLevel, 2>("UIFactionRecommendLv03"),
        uiElement<&W::m_arrPower, 0>("UIFactionRecommendpower01"),
        uiElement<&W::m_arrPower, 1>("UIFactionRecommendpower02"),
        uiElement<&W::m_arrPower, 2>("UIFactionRecommendpower03"),
        uiElement<&W::m_arrRowNode, 0>("UIFRNode01"),
        uiElement<&W::m_arrRowNode, 1>("UIFRNode02"),
        uiElement<&W::m_arrRowNode, 2>("UIFRNode03"),
        uiElement<&W::m_arrArrow, 0>("UIFactionRecommendarrow01"),
        uiElement<&W::m_arrArrow, 1>("UIFactionRecommendarrow02"),
        uiElement<&W::m_arrArrow, 2>("UIFactionRecommendarrow03"),
        uiMember<&W::m_pUIFactionRecommendListBtn>("UIFactionRecommendListBtn"),
        uiMember<&W::m_pUIFRBoss01>("UIFRBoss01"),
        uiMember<&W::m_pUIFactionRecommendName01Icon>("UIFactionRecommendName01Icon"),
        uiMember<&W::m_pUIFRBoss01TitleIcon>("UIFRBoss01TitleIcon"),
        uiElement<&W::m_arrDetailFrame, 0>("UIFRItempic01"),
        uiElement<&W::m_arrDetailFrame, 1>("UIFRItempic02"),
        uiElement<&W::m_arrDetailFrame, 2>("UIFRItempic03"),
        uiElement<&W::m_arrDetailFrame, 3>("UIFRItempic04"),
        uiElement<&W::m_arrDetailIcon, 0>("UIFRecommendItemicon01"),
        uiElement<&W::m_arrDetailIcon, 1>("UIFRecommendItemicon02"),
        uiElement<&W::m_arrDetailIcon, 2>("UIFRecommendItemicon03"),
        uiElement<&W::m_arrDetailIcon, 3>("UIFRecommendItemicon04"),
        uiElement<&W::m_arrDetailText, 0>("UIFRecommendItemtxt01"),
        uiElement<&W::m_arrDetailText, 1>("UIFRecommendItemtxt02"),
        uiElement<&W::m_arrDetailText, 2>("UIFRecommendItemtxt03"),
        uiElement<&W::m_arrDetailText, 3>("UIFRecommendItemtxt04"),
        uiMember<&W::m_pUIFRMainBtn01>("UIFRMainBtn01"),
        uiMember<&W::m_pUIFRMainBtn02>("UIFRMainBtn02"),
        uiMember<&W::m_pUIFRCloseBtn>("UIFRCloseBtn"),
        uiMember<&W::m_pUIFactionRecommendCreateBtn>("UIFactionRecommendCreateBtn"),
    };
    return rows;
}

const UILayoutButtons<UIFactionRecommend>& UIFactionRecommend::layoutButtons() {
    // A button needs its row here as well as a UI_FORWARD_BUTTON line below and a
    // UI_BUTTON_HANDLER line in the class, all with the same name.
    static const UILayoutButtons<UIFactionRecommend> rows = {
        UI_BUTTON(UIFactionRecommend, UIFactionRecommendList01),
        UI_BUTTON(UIFactionRecommend, UIFactionRecommendList02),
        UI_BUTTON(UIFactionRecommend, UIFactionRecommendList03),
        UI_BUTTON(UIFactionRecommend, UIFactionRecommendListBtn),
        UI_BUTTON(UIFactionRecommend, UIFRMainBtn01),
        UI_BUTTON(UIFactionRecommend, UIFRMainBtn02),
        UI_BUTTON(UIFactionRecommend, UIFRCloseBtn),
        UI_BUTTON(UIFactionRecommend, UIFactionRecommendCreateBtn),
    };
    return rows;
}

UI_FORWARD_BUTTON(UIFactionRecommend, UIFactionRecommendList01)
UI_FORWARD_BUTTON(UIFactionRecommend, UIFactionRecommendList02)
UI_FORWARD_BUTTON(UIFactionRecommend, UIFactionRecommendList03)
UI_FORWARD_BUTTON(UIFactionRecommend, UIFactionRecommendListBtn)
UI_FORWARD_BUTTON(UIFactionRecommend, UIFRMainBtn01)
UI_FORWARD_BUTTON(UIFactionRecommend, UIFRMainBtn02)
UI_FORWARD_BUTTON(UIFactionRecommend, UIFRCloseBtn)
UI_FORWARD_BUTTON(UIFactionRecommend, UIFactionRecommendCreateBtn)

void UIFactionRecommend::setUILogic(UIBaseLogic* logic) {
    // A null logic or one of another type leaves m_pLogic null, so the destructor then has nothing
    // to notify.
    m_pLogic = dynamic_cast<UIFactionRecommendLogic*>(logic);
}
