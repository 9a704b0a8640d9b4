/*
 * Supplies the binding tables and press forwarders of the refinery page. The member table fills
 * three parallel arrays of eight for the skills, one flat array for the condition labels, and
 * single members for the description, the other buttons and a node. The button table then lists
 * the eight skill buttons and the three others, and each of these eleven has a forwarder at the
 * end. The names here are not uniform between widgets and handlers, so the tables have to be read
 * row by row and not derived from a pattern.
 */
#include "manager/ui/uimain/skill0327/UIScrollSkillMid3.h"

#include "manager/ui/uimain/skill0327/UISkillLogic.h"

UI_LAYOUT_CREATE(UIScrollSkillMid3)

const UILayoutMembers<UIScrollSkillMid3>& UIScrollSkillMid3::layoutMembers() {
    // Rows are grouped by kind, not by skill, so one skill is spread over three blocks: skill 03
    // has its sprite, button and name in slot 2 of each. The sprite's name carries "pic" and the
    // button's has no suffix, so UISSMSkillIconpic03 is the picture and UISSMSkillIcon03 the
    // button. The condition labels alternate: condition k puts ItemID in slot 2*(k-1) and Result
    // in the slot after it, so UIScrollSkillMid3ItemID03 is slot 4 and UIScrollSkillMid3Result03
    // slot 5.
    static const UILayoutMembers<UIScrollSkillMid3> rows = {
        uiElement<&UIScrollSkillMid3::m_arrPic, 0>("UISSMSkillIconpic01"),
        uiElement<&UIScrollSkillMid3::m_arrPic, 1>("UISSMSkillIconpic02"),
        uiElement<&UIScrollSkillMid3::m_arrPic, 2>("UISSMSkillIconpic03"),
        uiElement<&UIScrollSkillMid3::m_arrPic, 3>("UISSMSkillIconpic04"),
        uiElement<&UIScrollSkillMid3::m_arrPic, 4>("UISSMSkillIconpic05"),
        uiElement<&UIScrollSkillMid3::m_arrPic, 5>("UISSMSkillIconpic06"),
        uiElement<&UIScrollSkillMid3::m_arrPic, 6>("UISSMSkillIconpic07"),
        uiElement<&UIScrollSkillMid3::m_arrPic, 7>("UISSMSkillIconpic08"),
        uiElement<&UIScrollSkillMid3::m_arrButton, 0>("UISSMSkillIcon01"),
        uiElement<&UIScrollSkillMid3::m_arrButton, 1>("UISSMSkillIcon02"),
        uiElement<&UIScrollSkillMid3::m_arrButton, 2>("UISSMSkillIcon03"),
        uiElement<&UIScrollSkillMid3::m_arrButton, 3>("UISSMSkillIcon04"),
        uiElement<&UIScrollSkillMid3::m_arrButton, 4>("UISSMSkillIcon05"),
        uiElement<&UIScrollSkillMid3::m_arrButton, 5>("UISSMSkillIcon06"),
        uiElement<&UIScrollSkillMid3::m_arrButton, 6>("UISSMSkillIcon07"),
        uiElement<&UIScrollSkillMid3::m_arrButton, 7>("UISSMSkillIcon08"),
        uiElement<&UIScrollSkillMid3::m_arrName, 0>("UISSMSkillName01"),
        uiElement<&UIScrollSkillMid3::m_arrName, 1>("UISSMSkillName02"),
        uiElement<&UIScrollSkillMid3::m_arrName, 2>("UISSMSkillName03"),
        uiElement<&UIScrollSkillMid3::m_arrName, 3>("UISSMSkillName04"),
        uiElement<&UIScrollSkillMid3::m_arrName, 4>("UISSMSkillName05"),
        uiElement<&UIScrollSkillMid3::m_arrName, 5>("UISSMSkillName06"),
        uiElement<&UIScrollSkillMid3::m_arrName, 6>("UISSMSkillName07"),
        uiElement<&UIScrollSkillMid3::m_arrName, 7>("UISSMSkillName08"),
        uiMember<&UIScrollSkillMid3::m_pUISSMMSTxt>("UISSMMSTxt"),
        uiMember<&UIScrollSkillMid3::m_pUIScrollSkillMid3RefineryBtn>("UIScrollSkillMid3RefineryBtn"),
        uiMember<&UIScrollSkillMid3::m_pUIScrollSkillMid3RefineryBtn2>("UIScrollSkillMid3RefineryBtn2"),
        uiMember<&UIScrollSkillMid3::m_pUIScrollSkillMid3PlayBtn>("UIScrollSkillMid3PlayBtn"),
        uiElement<&UIScrollSkillMid3::m_arrCondition, 0>("UIScrollSkillMid3ItemID01"),
        uiElement<&UIScrollSkillMid3::m_arrCondition, 1>("UIScrollSkillMid3Result01"),
        uiElement<&UIScrollSkillMid3::m_arrCondition, 2>("UIScrollSkillMid3ItemID02"),
        uiElement<&UIScrollSkillMid3::m_arrCondition, 3>("UIScrollSkillMid3Result02"),
        uiElement<&UIScrollSkillMid3::m_arrCondition, 4>("UIScrollSkillMid3ItemID03"),
        uiElement<&UIScrollSkillMid3::m_arrCondition, 5>("UIScrollSkillMid3Result03"),
        uiElement<&UIScrollSkillMid3::m_arrCondition, 6>("UIScrollSkillMid3ItemID04"),
        uiElement<&UIScrollSkillMid3::m_arrCondition, 7>("UIScrollSkillMid3Result04"),
        uiElement<&UIScrollSkillMid3::m_arrCondition, 8>("UIScrollSkillMid3ItemID05"),
        uiElement<&UIScrollSkillMid3::m_arrCondition, 9>("UIScrollSkillMid3Result05"),
        uiMember<&UIScrollSkillMid3::m_pUIScrollSkillMid3Node02>("UIScrollSkillMid3Node02"),
    };
    // Returns a reference to the one static table, so callers share it and no rows are built again
    // on later calls.
    return rows;
}

const UILayoutButtons<UIScrollSkillMid3>& UIScrollSkillMid3::layoutButtons() {
    // Two forms are mixed. The skill buttons give only their name; the last three also pass a
    // selector string, because theirs is written out separately from the handler name. That string
    // is plain data the compiler does not check, so keep it letter for letter, "onClikc" and the
    // closing colon included, unless the layout that refers to it changes as well.
    static const UILayoutButtons<UIScrollSkillMid3> rows = {
        UI_BUTTON(UIScrollSkillMid3, UISSMSkillIcon01),
        UI_BUTTON(UIScrollSkillMid3, UISSMSkillIcon02),
        UI_BUTTON(UIScrollSkillMid3, UISSMSkillIcon03),
        UI_BUTTON(UIScrollSkillMid3, UISSMSkillIcon04),
        UI_BUTTON(UIScrollSkillMid3, UISSMSkillIcon05),
        UI_BUTTON(UIScrollSkillMid3, UISSMSkillIcon06),
        UI_BUTTON(UIScrollSkillMid3, UISSMSkillIcon07),
        UI_BUTTON(UIScrollSkillMid3, UISSMSkillIcon08),
        UI_BUTTON_SELECTOR(UIScrollSkillMid3, UIScrollSkillMid3RefineryBtn,
                           "onClikcUIScrollSkillMid3RefineryBtn:"),
        UI_BUTTON_SELECTOR(UIScrollSkillMid3, UIScrollSkillMid3RefineryBtn2,
                           "onClikcUIScrollSkillMid3RefineryBtn2:"),
        UI_BUTTON_SELECTOR(UIScrollSkillMid3, UIScrollSkillMid3PlayBtn, "onClikcUIScrollSkillMid3PlayBtn:"),
    };
    return rows;
}

// The forwarders use the widget names, not the selector strings, so the last three lines look like
// the first eight. The set has to match the handlers declared in the header.
UI_FORWARD_BUTTON(UIScrollSkillMid3, UISSMSkillIcon01)
UI_FORWARD_BUTTON(UIScrollSkillMid3, UISSMSkillIcon02)
UI_FORWARD_BUTTON(UIScrollSkillMid3, UISSMSkillIcon03)
UI_FORWARD_BUTTON(UIScrollSkillMid3, UISSMSkillIcon04)
UI_FORWARD_BUTTON(UIScrollSkillMid3, UISSMSkillIcon05)
UI_FORWARD_BUTTON(UIScrollSkillMid3, UISSMSkillIcon06)
UI_FORWARD_BUTTON(UIScrollSkillMid3, UISSMSkillIcon07)
UI_FORWARD_BUTTON(UIScrollSkillMid3, UISSMSkillIcon08)
UI_FORWARD_BUTTON(UIScrollSkillMid3, UIScrollSkillMid3RefineryBtn)
UI_FORWARD_BUTTON(UIScrollSkillMid3, UIScrollSkillMid3RefineryBtn2)
UI_FORWARD_BUTTON(UIScrollSkillMid3, UIScrollSkillMid3PlayBtn)
