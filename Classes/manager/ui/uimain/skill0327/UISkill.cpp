/*
 * Binds the frame of the skill window: the tabs, the close and arrow buttons, and the three scroll
 * pages, which are bound by name like any other widget. Presses on the frame's own buttons go
 * through the forwarders at the end, while each page has its own tables and handlers.
 */
#include "manager/ui/uimain/skill0327/UISkill.h"

#include "manager/ui/uimain/skill0327/UISkillLogic.h"

UI_LAYOUT_CREATE(UISkill)

const UILayoutMembers<UISkill>& UISkill::layoutMembers() {
    // Tab names count from 0, so the digit is the slot itself, unlike the icon names on the pages,
    // which start at 01.
    static const UILayoutMembers<UISkill> rows = {
        uiElement<&UISkill::m_arrTab, 0>("uiskillleftbtn0"),
        uiElement<&UISkill::m_arrTab, 1>("uiskillleftbtn1"),
        uiElement<&UISkill::m_arrTab, 2>("uiskillleftbtn2"),
        uiMember<&UISkill::m_pSkillMiddleCloseBtn>("SkillMiddleCloseBtn"),
        uiMember<&UISkill::m_pUIScrollSkillMid>("UIScrollSkillMid"),
        uiMember<&UISkill::m_pUISkillLeftarrowBtn>("UISkillLeftarrowBtn"),
        uiMember<&UISkill::m_pUISkillRightarrowBtn>("UISkillRightarrowBtn"),
        uiMember<&UISkill::m_pUIScrollSkillMid2>("UIScrollSkillMid2"),
        uiMember<&UISkill::m_pUIScrollSkillMid3>("UIScrollSkillMid3"),
    };
    return rows;
}

const UILayoutButtons<UISkill>& UISkill::layoutButtons() {
    // The tabs and the close button pass a selector that is just their name plus a colon; the
    // arrows use the short form without one.
    static const UILayoutButtons<UISkill> rows = {
        UI_BUTTON_SELECTOR(UISkill, uiskillleftbtn0, "uiskillleftbtn0:"),
        UI_BUTTON_SELECTOR(UISkill, uiskillleftbtn1, "uiskillleftbtn1:"),
        UI_BUTTON_SELECTOR(UISkill, uiskillleftbtn2, "uiskillleftbtn2:"),
        UI_BUTTON_SELECTOR(UISkill, SkillMiddleCloseBtn, "SkillMiddleCloseBtn:"),
        UI_BUTTON(UISkill, UISkillLeftarrowBtn),
        UI_BUTTON(UISkill, UISkillRightarrowBtn),
    };
    return rows;
}

UI_FORWARD_BUTTON(UISkill, uiskillleftbtn0)
UI_FORWARD_BUTTON(UISkill, uiskillleftbtn1)
UI_FORWARD_BUTTON(UISkill, uiskillleftbtn2)
UI_FORWARD_BUTTON(UISkill, SkillMiddleCloseBtn)
UI_FORWARD_BUTTON(UISkill, UISkillLeftarrowBtn)
UI_FORWARD_BUTTON(UISkill, UISkillRightarrowBtn)
