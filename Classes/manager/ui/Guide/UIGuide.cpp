/*
 * Binds the weapon panel's layout names to its members and its two buttons to their handlers, then
 * passes each press on. Closing hides the panel and informs the guide controller, while the other
 * button asks the HUD logic to put the weapon on.
 */
#include "manager/ui/Guide/UIGuide.h"

#include "manager/ui/Guide/UIGuideLogic.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"

UI_LAYOUT_CREATE(UIGuide)

const UILayoutMembers<UIGuide>& UIGuide::layoutMembers() {
    using W = UIGuide;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pGuideTitle1>("GuideTitle1"), uiMember<&W::m_pUIGuideCloseBtn>("UIGuideCloseBtn"),
        uiMember<&W::m_pGuideTitle2>("GuideTitle2"), uiMember<&W::m_pGuideTitle3>("GuideTitle3"),
        uiMember<&W::m_pGuideIcon>("GuideIcon"),     uiMember<&W::m_pGuideName>("GuideName"),
        uiMember<&W::m_pGuideBtn>("GuideBtn"),       uiMember<&W::m_pGuideLabel>("GuideLabel"),
    };
    return rows;
}

const UILayoutButtons<UIGuide>& UIGuide::layoutButtons() {
    static const UILayoutButtons<UIGuide> rows = {UI_BUTTON(UIGuide, UIGuideCloseBtn),
                                                  UI_BUTTON(UIGuide, GuideBtn)};
    return rows;
}

// Titles count from 1, matching the layout names. An index such as 0 or 4 gives null, so a caller
// has to test the result.
engine::Node* UIGuide::getGuideTitle(int index) const {
    switch (index) {
    case 1:
        return m_pGuideTitle1.get();
    case 2:
        return m_pGuideTitle2.get();
    case 3:
        return m_pGuideTitle3.get();
    default:
        return nullptr;
    }
}

void UIGuide::onClickButtonCallBack_UIGuideCloseBtn(engine::Ref* sender, engine::ControlEvent event) {
    setVisible(false);
    UIGuideLogic::getInstance()->onClickButtonCallBack_UIGuideCloseBtn(sender, event);
}

void UIGuide::onClickButtonCallBack_GuideBtn(engine::Ref* sender, engine::ControlEvent) {
    // Without a HUD, or with a HUD that has no logic, the press does nothing. The pressed node
    // goes along so that the HUD logic knows which button asked.
    UIMain_0316* hud = UIMain_0316::getExistingInstance();
    if (UIMainLogic* logic = hud ? hud->getUIMainLogic() : nullptr)
        logic->autoSetWeapon(dynamic_cast<engine::Node*>(sender));
}
