/*
 * Ties the level-up panel's members and buttons to the names used in its layout. The member table
 * pairs a layout name with the field that receives the node, the button table pairs a selector
 * with a handler, and the forwarding macros at the end pass those presses on.
 */
#include "manager/ui/uimain/skill0327/UISkillDescription.h"

#include "manager/ui/uimain/skill0327/UISkillLogic.h"

UI_LAYOUT_CREATE(UISkillDescription)

const UILayoutMembers<UISkillDescription>& UISkillDescription::layoutMembers() {
    static const UILayoutMembers<UISkillDescription> rows = {
        uiMember<&UISkillDescription::m_pUISkillDescriptionCloseBtn>("UISkillDescriptionCloseBtn"),
        uiMember<&UISkillDescription::m_pSkillUpNeedLevel>("SkillUpNeedLevel"),
        uiMember<&UISkillDescription::m_pSkillUpNeedCopper>("SkillUpNeedCopper"),
        uiMember<&UISkillDescription::m_pSkillUpNeedMp>("SkillUpNeedMp"),
        uiMember<&UISkillDescription::m_pSkillUpName>("SkillUpName"),
        uiMember<&UISkillDescription::m_pSkillUpLevel>("SkillUpLevel"),
        uiMember<&UISkillDescription::m_pUISkillDescription_ani>("UISkillDescription_ani"),
        uiMember<&UISkillDescription::m_pSkillUpIcon>("SkillUpIcon"),
        uiMember<&UISkillDescription::m_ppUIScrollSkillRight>("pUIScrollSkillRight"),
        uiMember<&UISkillDescription::m_puiskilllevelupbtn>("uiskilllevelupbtn"),
    };
    return rows;
}

const UILayoutButtons<UISkillDescription>& UISkillDescription::layoutButtons() {
    // The selectors are plain strings, so the compiler does not catch a changed letter; the first
    // one keeps its own spelling, which differs from the handler's name.
    static const UILayoutButtons<UISkillDescription> rows = {
        UI_BUTTON_SELECTOR(UISkillDescription, uiskilllevelupbtn, "onClikcuiskilllevelupbtn:"),
        UI_BUTTON_SELECTOR(UISkillDescription, UISkillDescriptionCloseBtn, "UISkillDescriptionCloseBtn:"),
    };
    return rows;
}

UI_FORWARD_BUTTON(UISkillDescription, uiskilllevelupbtn)
UI_FORWARD_BUTTON(UISkillDescription, UISkillDescriptionCloseBtn)
