/*
 * Supplies the binding tables and press forwarders of the second icon page. The member table ties
 * each widget name of the layout to one array slot, the button table lists the pressable widgets,
 * and the forwarders at the end define the matching handlers declared in the header. One skill
 * therefore appears in five places here, three member rows, one button row and one forwarder, and
 * all five have to carry the same number. UISkillLogic.h is included because the header only
 * forward-declares that class.
 */
#include "manager/ui/uimain/skill0327/UIScrollSkillMid2.h"

#include "manager/ui/uimain/skill0327/UISkillLogic.h"

UI_LAYOUT_CREATE(UIScrollSkillMid2)

const UILayoutMembers<UIScrollSkillMid2>& UIScrollSkillMid2::layoutMembers() {
    // Rows come in threes: icon, button and level of one skill share a slot. The slot is the
    // number in the name minus 21, and the table index is the slot plus 20: UIScrollSkillIcon027
    // goes to slot 6, which is table index 26. The slot is a template argument and the name a
    // string, so the compiler cannot tell when the two disagree; a wrong pair would put one
    // skill's widget under another's index. The member pointers name private arrays, which works
    // because this function belongs to the class.
    static const UILayoutMembers<UIScrollSkillMid2> rows = {
        uiElement<&UIScrollSkillMid2::m_arrIcon, 0>("UIScrollSkillIcon021"),
        uiElement<&UIScrollSkillMid2::m_arrIconBtn, 0>("UIScrollSkillIcon021btn"),
        uiElement<&UIScrollSkillMid2::m_arrLevel, 0>("SkillLv021"),
        uiElement<&UIScrollSkillMid2::m_arrIcon, 1>("UIScrollSkillIcon022"),
        uiElement<&UIScrollSkillMid2::m_arrIconBtn, 1>("UIScrollSkillIcon022btn"),
        uiElement<&UIScrollSkillMid2::m_arrLevel, 1>("SkillLv022"),
        uiElement<&UIScrollSkillMid2::m_arrIcon, 2>("UIScrollSkillIcon023"),
        uiElement<&UIScrollSkillMid2::m_arrIconBtn, 2>("UIScrollSkillIcon023btn"),
        uiElement<&UIScrollSkillMid2::m_arrLevel, 2>("SkillLv023"),
        uiElement<&UIScrollSkillMid2::m_arrIcon, 3>("UIScrollSkillIcon024"),
        uiElement<&UIScrollSkillMid2::m_arrIconBtn, 3>("UIScrollSkillIcon024btn"),
        uiElement<&UIScrollSkillMid2::m_arrLevel, 3>("SkillLv024"),
        uiElement<&UIScrollSkillMid2::m_arrIcon, 4>("UIScrollSkillIcon025"),
        uiElement<&UIScrollSkillMid2::m_arrIconBtn, 4>("UIScrollSkillIcon025btn"),
        uiElement<&UIScrollSkillMid2::m_arrLevel, 4>("SkillLv025"),
        uiElement<&UIScrollSkillMid2::m_arrIcon, 5>("UIScrollSkillIcon026"),
        uiElement<&UIScrollSkillMid2::m_arrIconBtn, 5>("UIScrollSkillIcon026btn"),
        uiElement<&UIScrollSkillMid2::m_arrLevel, 5>("SkillLv026"),
        uiElement<&UIScrollSkillMid2::m_arrIcon, 6>("UIScrollSkillIcon027"),
        uiElement<&UIScrollSkillMid2::m_arrIconBtn, 6>("UIScrollSkillIcon027btn"),
        uiElement<&UIScrollSkillMid2::m_arrLevel, 6>("SkillLv027"),
        uiElement<&UIScrollSkillMid2::m_arrIcon, 7>("UIScrollSkillIcon028"),
        uiElement<&UIScrollSkillMid2::m_arrIconBtn, 7>("UIScrollSkillIcon028btn"),
        uiElement<&UIScrollSkillMid2::m_arrLevel, 7>("SkillLv028"),
        uiElement<&UIScrollSkillMid2::m_arrIcon, 8>("UIScrollSkillIcon029"),
        uiElement<&UIScrollSkillMid2::m_arrIconBtn, 8>("UIScrollSkillIcon029btn"),
        uiElement<&UIScrollSkillMid2::m_arrLevel, 8>("SkillLv029"),
        uiElement<&UIScrollSkillMid2::m_arrIcon, 9>("UIScrollSkillIcon030"),
        uiElement<&UIScrollSkillMid2::m_arrIconBtn, 9>("UIScrollSkillIcon030btn"),
        uiElement<&UIScrollSkillMid2::m_arrLevel, 9>("SkillLv030"),
        uiElement<&UIScrollSkillMid2::m_arrIcon, 10>("UIScrollSkillIcon031"),
        uiElement<&UIScrollSkillMid2::m_arrIconBtn, 10>("UIScrollSkillIcon031btn"),
        uiElement<&UIScrollSkillMid2::m_arrLevel, 10>("SkillLv031"),
    };
    // The table is a function-local static: it is built on the first call, shared by all instances
    // of the page, and lives on after the return, so handing out a reference is valid.
    return rows;
}

const UILayoutButtons<UIScrollSkillMid2>& UIScrollSkillMid2::layoutButtons() {
    // UI_BUTTON takes the bare widget name, here the same text as in the member rows, and no
    // selector string. Being bound as a member does not enter a button here; it needs a row in
    // each table.
    static const UILayoutButtons<UIScrollSkillMid2> rows = {
        UI_BUTTON(UIScrollSkillMid2, UIScrollSkillIcon021btn),
        UI_BUTTON(UIScrollSkillMid2, UIScrollSkillIcon022btn),
        UI_BUTTON(UIScrollSkillMid2, UIScrollSkillIcon023btn),
        UI_BUTTON(UIScrollSkillMid2, UIScrollSkillIcon024btn),
        UI_BUTTON(UIScrollSkillMid2, UIScrollSkillIcon025btn),
        UI_BUTTON(UIScrollSkillMid2, UIScrollSkillIcon026btn),
        UI_BUTTON(UIScrollSkillMid2, UIScrollSkillIcon027btn),
        UI_BUTTON(UIScrollSkillMid2, UIScrollSkillIcon028btn),
        UI_BUTTON(UIScrollSkillMid2, UIScrollSkillIcon029btn),
        UI_BUTTON(UIScrollSkillMid2, UIScrollSkillIcon030btn),
        UI_BUTTON(UIScrollSkillMid2, UIScrollSkillIcon031btn),
    };
    return rows;
}

// One forwarder for each UI_BUTTON_HANDLER in the header, 021 to 031. A new button needs the
// declaration, the row above and a line here.
UI_FORWARD_BUTTON(UIScrollSkillMid2, UIScrollSkillIcon021btn)
UI_FORWARD_BUTTON(UIScrollSkillMid2, UIScrollSkillIcon022btn)
UI_FORWARD_BUTTON(UIScrollSkillMid2, UIScrollSkillIcon023btn)
UI_FORWARD_BUTTON(UIScrollSkillMid2, UIScrollSkillIcon024btn)
UI_FORWARD_BUTTON(UIScrollSkillMid2, UIScrollSkillIcon025btn)
UI_FORWARD_BUTTON(UIScrollSkillMid2, UIScrollSkillIcon026btn)
UI_FORWARD_BUTTON(UIScrollSkillMid2, UIScrollSkillIcon027btn)
UI_FORWARD_BUTTON(UIScrollSkillMid2, UIScrollSkillIcon028btn)
UI_FORWARD_BUTTON(UIScrollSkillMid2, UIScrollSkillIcon029btn)
UI_FORWARD_BUTTON(UIScrollSkillMid2, UIScrollSkillIcon030btn)
UI_FORWARD_BUTTON(UIScrollSkillMid2, UIScrollSkillIcon031btn)
