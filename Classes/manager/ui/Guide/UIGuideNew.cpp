/*
 * Feeds the layout code two tables for the welcome layer: one pairs node names with member
 * pointers, the other pairs button names with handlers. Both are function-local statics, built on
 * the first call and shared by every instance, so they hold pointers to members and never a
 * particular object. The forwarding macros at the end define the handlers of the buttons that have
 * an effect.
 */
#include "manager/ui/Guide/UIGuideNew.h"

#include "manager/ui/Guide/UIGuideLogic.h"

UI_LAYOUT_CREATE(UIGuideNew)

const UILayoutMembers<UIGuideNew>& UIGuideNew::layoutMembers() {
    using W = UIGuideNew;
    // Each name is the member's name without m_p. The compiler checks the member but not the
    // string, so a node renamed in the layout has to be renamed here too.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pXinshou0>("Xinshou0"),
        uiMember<&W::m_pUIXinshoutx0>("UIXinshoutx0"),
        uiMember<&W::m_pLayer0>("Layer0"),
        uiMember<&W::m_pXinshou01>("Xinshou01"),
        uiMember<&W::m_pXinshou02>("Xinshou02"),
        uiMember<&W::m_pXinshou03>("Xinshou03"),
        uiMember<&W::m_pXinshou04>("Xinshou04"),
        uiMember<&W::m_pUIbtnClick>("UIbtnClick"),
        uiMember<&W::m_pLayer01Btn01>("Layer01Btn01"),
        uiMember<&W::m_pUIXinshoutx01>("UIXinshoutx01"),
        uiMember<&W::m_pLayer1>("Layer1"),
        uiMember<&W::m_pXinshou0201>("Xinshou0201"),
        uiMember<&W::m_pXinshou0202>("Xinshou0202"),
        uiMember<&W::m_pXinshou0203>("Xinshou0203"),
        uiMember<&W::m_pXinshou0204>("Xinshou0204"),
        uiMember<&W::m_pUIbtnClick02>("UIbtnClick02"),
        uiMember<&W::m_pLayer2Btn01>("Layer2Btn01"),
        uiMember<&W::m_pUIXinshoutx02>("UIXinshoutx02"),
        uiMember<&W::m_pLayer2>("Layer2"),
        uiMember<&W::m_pUIXinshoutx03>("UIXinshoutx03"),
        uiMember<&W::m_pUIXinshouNext>("UIXinshouNext"),
        uiMember<&W::m_pLayer3>("Layer3"),
        uiMember<&W::m_pUIXinshoutx04>("UIXinshoutx04"),
        uiMember<&W::m_pUIXinshouStart>("UIXinshouStart"),
        uiMember<&W::m_pLayer4>("Layer4"),
        uiMember<&W::m_pXinshou0503>("Xinshou0503"),
        uiMember<&W::m_pGuideNewArrow>("GuideNewArrow"),
        uiMember<&W::m_pLayer5ani01>("Layer5ani01"),
        uiMember<&W::m_pTask115ani01>("Task115ani01"),
        uiMember<&W::m_pLayer5>("Layer5"),
    };
    return rows;
}

const UILayoutButtons<UIGuideNew>& UIGuideNew::layoutButtons() {
    using W = UIGuideNew;
    // Eight rows lead to onClickButtonCallBack_none, whose body is empty, so pressing those
    // buttons changes nothing; the other six each match a forwarding line at the bottom.
    static const UILayoutButtons<W> rows = {
        UI_BUTTON(W, Xinshou0),
        {"Xinshou01", &W::onClickButtonCallBack_none},
        {"Xinshou02", &W::onClickButtonCallBack_none},
        {"Xinshou03", &W::onClickButtonCallBack_none},
        {"Xinshou04", &W::onClickButtonCallBack_none},
        {"Xinshou0201", &W::onClickButtonCallBack_none},
        {"Xinshou0202", &W::onClickButtonCallBack_none},
        {"Xinshou0203", &W::onClickButtonCallBack_none},
        {"Xinshou0204", &W::onClickButtonCallBack_none},
        UI_BUTTON(W, Layer01Btn01),
        UI_BUTTON(W, Layer2Btn01),
        UI_BUTTON(W, UIXinshouNext),
        UI_BUTTON(W, UIXinshouStart),
        UI_BUTTON(W, Xinshou0503),
    };
    return rows;
}

// A further active button needs its UI_BUTTON_HANDLER in the class, a UI_BUTTON row above and a
// line here.
GUIDE_FORWARD_BUTTON(UIGuideNew, Xinshou0)
GUIDE_FORWARD_BUTTON(UIGuideNew, Layer01Btn01)
GUIDE_FORWARD_BUTTON(UIGuideNew, Layer2Btn01)
GUIDE_FORWARD_BUTTON(UIGuideNew, UIXinshouNext)
GUIDE_FORWARD_BUTTON(UIGuideNew, UIXinshouStart)
GUIDE_FORWARD_BUTTON(UIGuideNew, Xinshou0503)
