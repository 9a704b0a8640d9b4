/*
 * Ties the window's layout to its fields and its buttons to the controller. The two tables name
 * layout nodes and buttons for the UILayoutWindow base, and the forwarding lines at the end pass
 * presses on to UIActivityCorvaneLogic. The controller enters through setUILogic, which checks its
 * type, stores it and then gives it this window. That last step reads the tabs, layers and grade
 * list, so the members must be bound before it.
 */
#include "manager/ui/uimain/Activity/UIActivityCorvane.h"

#include "manager/ui/uimain/Activity/UIActivityCorvaneLogic.h"

UI_LAYOUT_CREATE(UIActivityCorvane)

const UILayoutMembers<UIActivityCorvane>& UIActivityCorvane::layoutMembers() {
    using W = UIActivityCorvane;
    // Layout names count from 01 while the arrays count from 0, so UIAQPartBtn03 lands in
    // m_arrTabs[2]. The names are lookup keys and must match the layout. The names ending in Txt01
    // to Txt04 carry Item01 in them, yet serve newcomer items 0 to 3.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIACorvaneCloseButton>("UIACorvaneCloseButton"),
        uiElement<&W::m_arrTabs, 0>("UIAQPartBtn01"),
        uiElement<&W::m_arrTabs, 1>("UIAQPartBtn02"),
        uiElement<&W::m_arrTabs, 2>("UIAQPartBtn03"),
        uiElement<&W::m_arrTabs, 3>("UIAQPartBtn04"),
        uiElement<&W::m_arrLayers, 0>("UIAQPartLayer01"),
        uiElement<&W::m_arrLayers, 1>("UIAQPartLayer02"),
        uiElement<&W::m_arrLayers, 2>("UIAQPartLayer03"),
        uiElement<&W::m_arrLayers, 3>("UIAQPartLayer04"),
        uiElement<&W::m_arrNewHandItems, 0>("UIAQPart01Item01"),
        uiElement<&W::m_arrNewHandItems, 1>("UIAQPart01Item02"),
        uiElement<&W::m_arrNewHandItems, 2>("UIAQPart01Item03"),
        uiElement<&W::m_arrNewHandItems, 3>("UIAQPart01Item04"),
        uiElement<&W::m_arrNewHandTexts, 0>("UIAQPart01Item01Txt01"),
        uiElement<&W::m_arrNewHandTexts, 1>("UIAQPart01Item01Txt02"),
        uiElement<&W::m_arrNewHandTexts, 2>("UIAQPart01Item01Txt03"),
        uiElement<&W::m_arrNewHandTexts, 3>("UIAQPart01Item01Txt04"),
        uiMember<&W::m_pGetRewardBtn>("GetRewardBtn"),
        uiElement<&W::m_arrDayItems, 0>("UIAQPart02Item01"),
        uiElement<&W::m_arrDayItems, 1>("UIAQPart02Item02"),
        uiElement<&W::m_arrDayItems, 2>("UIAQPart02Item03"),
        uiMember<&W::m_pUIAQPart02Item05>("UIAQPart02Item05"),
        uiMember<&W::m_pUIAQPart02AllBtn>("UIAQPart02AllBtn"),
        uiMember<&W::m_pUIAQPart02LvupBtn>("UIAQPart02LvupBtn"),
        uiMember<&W::m_pUIAQPart02BotnBtn>("UIAQPart02BotnBtn"),
        uiElement<&W::m_arrDayTexts, 0>("UIAQPart02Number01"),
        uiElement<&W::m_arrDayTexts, 1>("UIAQPart02Number02"),
        uiElement<&W::m_arrDayTexts, 2>("UIAQPart02Number03"),
        uiElement<&W::m_arrDayTexts, 3>("UIAQPart02Number04"),
        uiElement<&W::m_arrDayTexts, 4>("UIAQPart02Number05"),
        uiMember<&W::m_pUIAQPart02List>("UIAQPart02List"),
        uiMember<&W::m_pUIAQPart03UseLine>("UIAQPart03UseLine"),
        uiMember<&W::m_pUIAQPart03Useup>("UIAQPart03Useup"),
        uiElement<&W::m_arrOtherTexts, 0>("UIAQPart04txt01"),
        uiElement<&W::m_arrOtherTexts, 1>("UIAQPart04txt02"),
        uiElement<&W::m_arrOtherTexts, 2>("UIAQPart04txt03"),
        uiElement<&W::m_arrOtherTexts, 3>("UIAQPart04txt04"),
        uiElement<&W::m_arrOtherTexts, 4>("UIAQPart04txt05"),
        uiElement<&W::m_arrOtherTexts, 5>("UIAQPart04txt06"),
        uiElement<&W::m_arrOtherTexts, 6>("UIAQPart04txt07"),
        uiElement<&W::m_arrOtherTexts, 7>("UIAQPart04txt08"),
        uiElement<&W::m_arrOtherTexts, 8>("UIAQPart04txt09"),
    };
    return rows;
}

const UILayoutButtons<UIActivityCorvane>& UIActivityCorvane::layoutButtons() {
    using W = UIActivityCorvane;
    // A button listed here also has its UI_BUTTON_HANDLER in the header and its UI_FORWARD_BUTTON
    // line below, under the same name.
    static const UILayoutButtons<W> rows = {
        UI_BUTTON(W, UIACorvaneCloseButton), UI_BUTTON(W, UIAQPartBtn01),
        UI_BUTTON(W, UIAQPartBtn02),         UI_BUTTON(W, UIAQPartBtn03),
        UI_BUTTON(W, UIAQPartBtn04),         UI_BUTTON(W, GetRewardBtn),
        UI_BUTTON(W, UIAQPart02AllBtn),      UI_BUTTON(W, UIAQPart02LvupBtn),
        UI_BUTTON(W, UIAQPart02BotnBtn)};
    return rows;
}

engine::Ref* UIActivityCorvane::createLogic() {
    return retainedLogic<UIActivityCorvaneLogic>();
}

void UIActivityCorvane::setUILogic(UIBaseLogic* logic) {
    // A logic of another class casts to null; null still goes on to holdLogic, but no window is
    // handed over.
    setUIActivityCorvaneLogic(dynamic_cast<UIActivityCorvaneLogic*>(logic));
}

void UIActivityCorvane::setUIActivityCorvaneLogic(UIActivityCorvaneLogic* logic) {
    // The controller is held before it gets the window, because setUIActivityCorvane calls
    // straight back into the getters and builds the grade cells.
    holdLogic(logic);
    if (logic)
        logic->setUIActivityCorvane(this);
}

UI_FORWARD_BUTTON(UIActivityCorvane, UIACorvaneCloseButton)
UI_FORWARD_BUTTON(UIActivityCorvane, UIAQPartBtn01)
UI_FORWARD_BUTTON(UIActivityCorvane, UIAQPartBtn02)
UI_FORWARD_BUTTON(UIActivityCorvane, UIAQPartBtn03)
UI_FORWARD_BUTTON(UIActivityCorvane, UIAQPartBtn04)
UI_FORWARD_BUTTON(UIActivityCorvane, GetRewardBtn)
UI_FORWARD_BUTTON(UIActivityCorvane, UIAQPart02AllBtn)
UI_FORWARD_BUTTON(UIActivityCorvane, UIAQPart02LvupBtn)
UI_FORWARD_BUTTON(UIActivityCorvane, UIAQPart02BotnBtn)
