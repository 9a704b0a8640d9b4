/*
 * Binds the popup's nodes and its one button by layout name and hands each press to the guide
 * logic, keeping no decisions here.
 */
#include "manager/ui/Guide/UISkillGuide.h"

#include "manager/ui/Guide/UIGuideLogic.h"

UI_LAYOUT_CREATE(UISkillGuide)

const UILayoutMembers<UISkillGuide>& UISkillGuide::layoutMembers() {
    using W = UISkillGuide;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pSkillGuideBtn>("SkillGuideBtn"), uiMember<&W::m_pnewsill>("newsill"),
        uiMember<&W::m_pnewfunction>("newfunction"),     uiMember<&W::m_pSkillGuideIcon>("SkillGuideIcon"),
        uiMember<&W::m_pnewskilltx>("newskilltx"),
    };
    return rows;
}

const UILayoutButtons<UISkillGuide>& UISkillGuide::layoutButtons() {
    static const UILayoutButtons<UISkillGuide> rows = {UI_BUTTON(UISkillGuide, SkillGuideBtn)};
    return rows;
}

// The control event is dropped; the sender is enough, since its tag carries the popup's kind.
void UISkillGuide::onClickButtonCallBack_SkillGuideBtn(engine::Ref* sender, engine::ControlEvent) {
    UIGuideLogic::getInstance()->onClickButtonCallBack_SkillGuideBtn(sender);
}
