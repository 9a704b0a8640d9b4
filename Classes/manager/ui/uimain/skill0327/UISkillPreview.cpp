/*
 * Supplies the two tables that tie the popup's fields and its close press to names in the layout,
 * plus the factory and forwarding code that the macros generate. There is no display logic here;
 * the popup's contents are set from outside through the getters.
 */
#include "manager/ui/uimain/skill0327/UISkillPreview.h"

#include "manager/ui/uimain/skill0327/UISkillLogic.h"

UI_LAYOUT_CREATE(UISkillPreview)

const UILayoutMembers<UISkillPreview>& UISkillPreview::layoutMembers() {
    // Built on the first call and shared by every later one, so it holds member pointers of the
    // class and nothing that belongs to one popup.
    static const UILayoutMembers<UISkillPreview> rows = {
        uiMember<&UISkillPreview::m_pUISkillPreviewCloseBtn>("UISkillPreviewCloseBtn"),
        uiMember<&UISkillPreview::m_pUISkillPreviewContent>("UISkillPreviewContent"),
        uiMember<&UISkillPreview::m_pUISkillPreviewChooseregion>("UISkillPreviewChooseregion"),
        uiMember<&UISkillPreview::m_pUISkillPreviewSkillbg01>("UISkillPreviewSkillbg01"),
        uiMember<&UISkillPreview::m_pUISkillPreviewSkillIcon>("UISkillPreviewSkillIcon"),
        uiMember<&UISkillPreview::m_pUISkillPreviewSkillbg02>("UISkillPreviewSkillbg02"),
        uiMember<&UISkillPreview::m_pUISkillPreviewSkillName>("UISkillPreviewSkillName"),
        uiMember<&UISkillPreview::m_pUISkillPreviewChancetotrigger>("UISkillPreviewChancetotrigger"),
        uiMember<&UISkillPreview::m_pUISkillPreviewDescription>("UISkillPreviewDescription"),
        uiMember<&UISkillPreview::m_pUISkillPreviewFrontNode>("UISkillPreviewFrontNode"),
    };
    return rows;
}

const UILayoutButtons<UISkillPreview>& UISkillPreview::layoutButtons() {
    // The close button is the only control with a selector.
    static const UILayoutButtons<UISkillPreview> rows = {
        UI_BUTTON_SELECTOR(UISkillPreview, UISkillPreviewCloseBtn, "SkillUISkillPreviewCloseBtn:"),
    };
    return rows;
}

UI_FORWARD_BUTTON(UISkillPreview, UISkillPreviewCloseBtn)
