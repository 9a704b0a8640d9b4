/*
 * Binds the widgets of a scrolling skill page to arrays and hands the presses of its 19 skill
 * buttons to the window's logic. A skill slot is an icon, a button over the same name with btn
 * added, and a level label, all three stored at one index. The member table places the widgets,
 * the button table connects the presses, and the forwarding lines at the end supply the handlers
 * that the button table refers to. Nothing here decides what a slot shows or what a press does.
 */
#include "manager/ui/uimain/skill0327/UIScrollSkillMid.h"

#include "manager/ui/uimain/skill0327/UISkillLogic.h"

UI_LAYOUT_CREATE(UIScrollSkillMid)

const UILayoutMembers<UIScrollSkillMid>& UIScrollSkillMid::layoutMembers() {
    // Slots run from 0 to 18, while the layout names count from 1, so a name's number is always
    // one above its index. The names keep a leading zero even past nine: index 8 is
    // UIScrollSkillIcon09 with SkillLv09, and index 9 is UIScrollSkillIcon010 with SkillLv010, not
    // UIScrollSkillIcon10. The three SkillTxt labels have an index of their own, 0 to 2, and stand
    // after slots 4, 9 and 14, which parts the slots into groups of five, five, five and four. A
    // row with the wrong index would put a widget in another slot's place.
    static const UILayoutMembers<UIScrollSkillMid> rows = {
        uiElement<&UIScrollSkillMid::m_arrIcon, 0>("UIScrollSkillIcon01"),
        uiElement<&UIScrollSkillMid::m_arrIconBtn, 0>("UIScrollSkillIcon01btn"),
        uiElement<&UIScrollSkillMid::m_arrLevel, 0>("SkillLv01"),
        uiElement<&UIScrollSkillMid::m_arrIcon, 1>("UIScrollSkillIcon02"),
        uiElement<&UIScrollSkillMid::m_arrIconBtn, 1>("UIScrollSkillIcon02btn"),
        uiElement<&UIScrollSkillMid::m_arrLevel, 1>("SkillLv02"),
        uiElement<&UIScrollSkillMid::m_arrIcon, 2>("UIScrollSkillIcon03"),
        uiElement<&UIScrollSkillMid::m_arrIconBtn, 2>("UIScrollSkillIcon03btn"),
        uiElement<&UIScrollSkillMid::m_arrLevel, 2>("SkillLv03"),
        uiElement<&UIScrollSkillMid::m_arrIcon, 3>("UIScrollSkillIcon04"),
        uiElement<&UIScrollSkillMid::m_arrIconBtn, 3>("UIScrollSkillIcon04btn"),
        uiElement<&UIScrollSkillMid::m_arrLevel, 3>("SkillLv04"),
        uiElement<&UIScrollSkillMid::m_arrIcon, 4>("UIScrollSkillIcon05"),
        uiElement<&UIScrollSkillMid::m_arrIconBtn, 4>("UIScrollSkillIcon05btn"),
        uiElement<&UIScrollSkillMid::m_arrLevel, 4>("SkillLv05"),
        uiElement<&UIScrollSkillMid::m_arrTxt, 0>("SkillTxt001"),
        uiElement<&UIScrollSkillMid::m_arrIcon, 5>("UIScrollSkillIcon06"),
        uiElement<&UIScrollSkillMid::m_arrIconBtn, 5>("UIScrollSkillIcon06btn"),
        uiElement<&UIScrollSkillMid::m_arrLevel, 5>("SkillLv06"),
        uiElement<&UIScrollSkillMid::m_arrIcon, 6>("UIScrollSkillIcon07"),
        uiElement<&UIScrollSkillMid::m_arrIconBtn, 6>("UIScrollSkillIcon07btn"),
        uiElement<&UIScrollSkillMid::m_arrLevel, 6>("SkillLv07"),
        uiElement<&UIScrollSkillMid::m_arrIcon, 7>("UIScrollSkillIcon08"),
        uiElement<&UIScrollSkillMid::m_arrIconBtn, 7>("UIScrollSkillIcon08btn"),
        uiElement<&UIScrollSkillMid::m_arrLevel, 7>("SkillLv08"),
        uiElement<&UIScrollSkillMid::m_arrIcon, 8>("UIScrollSkillIcon09"),
        uiElement<&UIScrollSkillMid::m_arrIconBtn, 8>("UIScrollSkillIcon09btn"),
        uiElement<&UIScrollSkillMid::m_arrLevel, 8>("SkillLv09"),
        uiElement<&UIScrollSkillMid::m_arrIcon, 9>("UIScrollSkillIcon010"),
        uiElement<&UIScrollSkillMid::m_arrIconBtn, 9>("UIScrollSkillIcon010btn"),
        uiElement<&UIScrollSkillMid::m_arrLevel, 9>("SkillLv010"),
        uiElement<&UIScrollSkillMid::m_arrTxt, 1>("SkillTxt002"),
        uiElement<&UIScrollSkillMid::m_arrIcon, 10>("UIScrollSkillIcon011"),
        uiElement<&UIScrollSkillMid::m_arrIconBtn, 10>("UIScrollSkillIcon011btn"),
        uiElement<&UIScrollSkillMid::m_arrLevel, 10>("SkillLv011"),
        uiElement<&UIScrollSkillMid::m_arrIcon, 11>("UIScrollSkillIcon012"),
        uiElement<&UIScrollSkillMid::m_arrIconBtn, 11>("UIScrollSkillIcon012btn"),
        uiElement<&UIScrollSkillMid::m_arrLevel, 11>("SkillLv012"),
        uiElement<&UIScrollSkillMid::m_arrIcon, 12>("UIScrollSkillIcon013"),
        uiElement<&UIScrollSkillMid::m_arrIconBtn, 12>("UIScrollSkillIcon013btn"),
        uiElement<&UIScrollSkillMid::m_arrLevel, 12>("SkillLv013"),
        uiElement<&UIScrollSkillMid::m_arrIcon, 13>("UIScrollSkillIcon014"),
        uiElement<&UIScrollSkillMid::m_arrIconBtn, 13>("UIScrollSkillIcon014btn"),
        uiElement<&UIScrollSkillMid::m_arrLevel, 13>("SkillLv014"),
        uiElement<&UIScrollSkillMid::m_arrIcon, 14>("UIScrollSkillIcon015"),
        uiElement<&UIScrollSkillMid::m_arrIconBtn, 14>("UIScrollSkillIcon015btn"),
        uiElement<&UIScrollSkillMid::m_arrLevel, 14>("SkillLv015"),
        uiElement<&UIScrollSkillMid::m_arrTxt, 2>("SkillTxt003"),
        uiElement<&UIScrollSkillMid::m_arrIcon, 15>("UIScrollSkillIcon016"),
        uiElement<&UIScrollSkillMid::m_arrIconBtn, 15>("UIScrollSkillIcon016btn"),
        uiElement<&UIScrollSkillMid::m_arrLevel, 15>("SkillLv016"),
        uiElement<&UIScrollSkillMid::m_arrIcon, 16>("UIScrollSkillIcon017"),
        uiElement<&UIScrollSkillMid::m_arrIconBtn, 16>("UIScrollSkillIcon017btn"),
        uiElement<&UIScrollSkillMid::m_arrLevel, 16>("SkillLv017"),
        uiElement<&UIScrollSkillMid::m_arrIcon, 17>("UIScrollSkillIcon018"),
        uiElement<&UIScrollSkillMid::m_arrIconBtn, 17>("UIScrollSkillIcon018btn"),
        uiElement<&UIScrollSkillMid::m_arrLevel, 17>("SkillLv018"),
        uiElement<&UIScrollSkillMid::m_arrIcon, 18>("UIScrollSkillIcon019"),
        uiElement<&UIScrollSkillMid::m_arrIconBtn, 18>("UIScrollSkillIcon019btn"),
        uiElement<&UIScrollSkillMid::m_arrLevel, 18>("SkillLv019"),
    };
    // Returning a reference is sound because the table is a function-local static: it is built on
    // the first call, lives until the program ends and is shared by every page of this class.
    return rows;
}

// Names the 19 widgets that answer a press; the icons and labels are display only and do not
// appear. Each btn name is also in the member table above, once to store the button and here to
// connect it, so a renamed button must be changed in both tables.
const UILayoutButtons<UIScrollSkillMid>& UIScrollSkillMid::layoutButtons() {
    // The order of these rows follows the slot order but carries no index: each press is told
    // apart by the name of its handler alone.
    static const UILayoutButtons<UIScrollSkillMid> rows = {
        UI_BUTTON(UIScrollSkillMid, UIScrollSkillIcon01btn),
        UI_BUTTON(UIScrollSkillMid, UIScrollSkillIcon02btn),
        UI_BUTTON(UIScrollSkillMid, UIScrollSkillIcon03btn),
        UI_BUTTON(UIScrollSkillMid, UIScrollSkillIcon04btn),
        UI_BUTTON(UIScrollSkillMid, UIScrollSkillIcon05btn),
        UI_BUTTON(UIScrollSkillMid, UIScrollSkillIcon06btn),
        UI_BUTTON(UIScrollSkillMid, UIScrollSkillIcon07btn),
        UI_BUTTON(UIScrollSkillMid, UIScrollSkillIcon08btn),
        UI_BUTTON(UIScrollSkillMid, UIScrollSkillIcon09btn),
        UI_BUTTON(UIScrollSkillMid, UIScrollSkillIcon010btn),
        UI_BUTTON(UIScrollSkillMid, UIScrollSkillIcon011btn),
        UI_BUTTON(UIScrollSkillMid, UIScrollSkillIcon012btn),
        UI_BUTTON(UIScrollSkillMid, UIScrollSkillIcon013btn),
        UI_BUTTON(UIScrollSkillMid, UIScrollSkillIcon014btn),
        UI_BUTTON(UIScrollSkillMid, UIScrollSkillIcon015btn),
        UI_BUTTON(UIScrollSkillMid, UIScrollSkillIcon016btn),
        UI_BUTTON(UIScrollSkillMid, UIScrollSkillIcon017btn),
        UI_BUTTON(UIScrollSkillMid, UIScrollSkillIcon018btn),
        UI_BUTTON(UIScrollSkillMid, UIScrollSkillIcon019btn),
    };
    return rows;
}

// One line for each button in the table above, giving it a handler that passes the press to the
// logic. No slot number is handed over, unlike the row buttons of the partner chooser, so the
// logic must know the slot from which of its handlers is called. A further slot needs three rows
// in the member table at a new index, a button row, a line here, room in the arrays, and the
// matching handler declared by the window and present in the logic.
UI_FORWARD_BUTTON(UIScrollSkillMid, UIScrollSkillIcon01btn)
UI_FORWARD_BUTTON(UIScrollSkillMid, UIScrollSkillIcon02btn)
UI_FORWARD_BUTTON(UIScrollSkillMid, UIScrollSkillIcon03btn)
UI_FORWARD_BUTTON(UIScrollSkillMid, UIScrollSkillIcon04btn)
UI_FORWARD_BUTTON(UIScrollSkillMid, UIScrollSkillIcon05btn)
UI_FORWARD_BUTTON(UIScrollSkillMid, UIScrollSkillIcon06btn)
UI_FORWARD_BUTTON(UIScrollSkillMid, UIScrollSkillIcon07btn)
UI_FORWARD_BUTTON(UIScrollSkillMid, UIScrollSkillIcon08btn)
UI_FORWARD_BUTTON(UIScrollSkillMid, UIScrollSkillIcon09btn)
UI_FORWARD_BUTTON(UIScrollSkillMid, UIScrollSkillIcon010btn)
UI_FORWARD_BUTTON(UIScrollSkillMid, UIScrollSkillIcon011btn)
UI_FORWARD_BUTTON(UIScrollSkillMid, UIScrollSkillIcon012btn)
UI_FORWARD_BUTTON(UIScrollSkillMid, UIScrollSkillIcon013btn)
UI_FORWARD_BUTTON(UIScrollSkillMid, UIScrollSkillIcon014btn)
UI_FORWARD_BUTTON(UIScrollSkillMid, UIScrollSkillIcon015btn)
UI_FORWARD_BUTTON(UIScrollSkillMid, UIScrollSkillIcon016btn)
UI_FORWARD_BUTTON(UIScrollSkillMid, UIScrollSkillIcon017btn)
UI_FORWARD_BUTTON(UIScrollSkillMid, UIScrollSkillIcon018btn)
UI_FORWARD_BUTTON(UIScrollSkillMid, UIScrollSkillIcon019btn)
