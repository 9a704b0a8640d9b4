/*
 * Supplies the lookup tables and click handlers for the eight mount popups. A member table pairs a
 * node name with the field that receives the node, and a button table pairs a button with its
 * handler. A click runs the handler made by the forward line, which passes it on to the
 * controller. Four hints share one macro because their buttons are named alike; the other four
 * popups are written out. A new button therefore needs a member row, a button row and a forward
 * line here, besides its handler and field in the header.
 */
#include "manager/ui/uimain/horse/UIHorsePopups.h"

#include "manager/ui/uimain/horse/HorseWindowButtons.h"
#include "manager/ui/uimain/horse/UIHorseLogic.h"

// One line per popup class, matching the UI_LAYOUT_CREATOR inside that class.
UI_LAYOUT_CREATE(UIHorsePopup1)
UI_LAYOUT_CREATE(UIHorsePopup2)
UI_LAYOUT_CREATE(UIHorseHint1)
UI_LAYOUT_CREATE(UIHorseHint2)
UI_LAYOUT_CREATE(UIHorseHint3)
UI_LAYOUT_CREATE(UIHorseHint4)
UI_LAYOUT_CREATE(UIHorseHint5)
UI_LAYOUT_CREATE(UIHorseHint6)

// Each popup's button rows, bound as its members and forwarded.
#define HORSE_POPUP_TABLES(W, ...)                                                                           \
    const UILayoutButtons<W>& W::layoutButtons() {                                                           \
        static const UILayoutButtons<W> rows = {__VA_ARGS__};                                                \
        return rows;                                                                                         \
    }
#define HORSE_MEMBER(W, Name) uiMember<&W::m_p##Name>(#Name)

const UILayoutMembers<UIHorsePopup1>& UIHorsePopup1::layoutMembers() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. The name is used twice: HorsePopup1Btn1 becomes the field m_pHorsePopup1Btn1
    // and the string "HorsePopup1Btn1", so renaming a field also changes the node name it is bound
    // to.
    static const UILayoutMembers<UIHorsePopup1> rows = {HORSE_MEMBER(UIHorsePopup1, HorsePopup1Btn1),
                                                        HORSE_MEMBER(UIHorsePopup1, HorsePopup1Btn2),
                                                        HORSE_MEMBER(UIHorsePopup1, HorsePopup1Btn3)};
    return rows;
}
// The rows travel through the macro's variable arguments, commas included, and land between the
// braces of the table, so a popup may list as many as it has.
HORSE_POPUP_TABLES(UIHorsePopup1, UI_BUTTON(UIHorsePopup1, HorsePopup1Btn1),
                   UI_BUTTON(UIHorsePopup1, HorsePopup1Btn2), UI_BUTTON(UIHorsePopup1, HorsePopup1Btn3))
HORSE_FORWARD_BUTTON(UIHorsePopup1, HorsePopup1Btn1)
HORSE_FORWARD_BUTTON(UIHorsePopup1, HorsePopup1Btn2)
HORSE_FORWARD_BUTTON(UIHorsePopup1, HorsePopup1Btn3)

const UILayoutMembers<UIHorsePopup2>& UIHorsePopup2::layoutMembers() {
    static const UILayoutMembers<UIHorsePopup2> rows = {HORSE_MEMBER(UIHorsePopup2, HorsePopup2Btn1),
                                                        HORSE_MEMBER(UIHorsePopup2, HorsePopup2Btn2)};
    return rows;
}
HORSE_POPUP_TABLES(UIHorsePopup2, UI_BUTTON(UIHorsePopup2, HorsePopup2Btn1),
                   UI_BUTTON(UIHorsePopup2, HorsePopup2Btn2))
HORSE_FORWARD_BUTTON(UIHorsePopup2, HorsePopup2Btn1)
HORSE_FORWARD_BUTTON(UIHorsePopup2, HorsePopup2Btn2)

// The confirmations with an action button and a close button.
#define HORSE_HINT(N)                                                                                        \
    const UILayoutMembers<UIHorseHint##N>& UIHorseHint##N::layoutMembers() {                                 \
        static const UILayoutMembers<UIHorseHint##N> rows = {                                                \
            HORSE_MEMBER(UIHorseHint##N, HorseHint##N##Btn1),                                                \
            HORSE_MEMBER(UIHorseHint##N, HorseHint##N##CloseBtn)};                                           \
        return rows;                                                                                         \
    }                                                                                                        \
    HORSE_POPUP_TABLES(UIHorseHint##N, UI_BUTTON(UIHorseHint##N, HorseHint##N##Btn1),                        \
                       UI_BUTTON(UIHorseHint##N, HorseHint##N##CloseBtn))                                    \
    HORSE_FORWARD_BUTTON(UIHorseHint##N, HorseHint##N##Btn1)                                                 \
    HORSE_FORWARD_BUTTON(UIHorseHint##N, HorseHint##N##CloseBtn)

HORSE_HINT(1)
HORSE_HINT(3)
HORSE_HINT(4)
HORSE_HINT(5)

const UILayoutMembers<UIHorseHint2>& UIHorseHint2::layoutMembers() {
    // Written out because HORSE_HINT makes rows for Btn1 and CloseBtn alone, and this popup has a
    // third button, Btn2.
    static const UILayoutMembers<UIHorseHint2> rows = {HORSE_MEMBER(UIHorseHint2, HorseHint2Btn1),
                                                       HORSE_MEMBER(UIHorseHint2, HorseHint2CloseBtn),
                                                       HORSE_MEMBER(UIHorseHint2, HorseHint2Btn2)};
    return rows;
}
HORSE_POPUP_TABLES(UIHorseHint2, UI_BUTTON(UIHorseHint2, HorseHint2Btn1),
                   UI_BUTTON(UIHorseHint2, HorseHint2CloseBtn), UI_BUTTON(UIHorseHint2, HorseHint2Btn2))
HORSE_FORWARD_BUTTON(UIHorseHint2, HorseHint2Btn1)
HORSE_FORWARD_BUTTON(UIHorseHint2, HorseHint2CloseBtn)
HORSE_FORWARD_BUTTON(UIHorseHint2, HorseHint2Btn2)

// The release confirmation: its confirm selector ends in "1", its node name does not.
const UILayoutMembers<UIHorseHint6>& UIHorseHint6::layoutMembers() {
    // HORSE_HINT(6) would ask for m_pHorseHint6Btn1 and m_pHorseHint6CloseBtn, which this class
    // does not have, so its rows are written out too.
    static const UILayoutMembers<UIHorseHint6> rows = {HORSE_MEMBER(UIHorseHint6, HorseFreeConfirmBtn),
                                                       HORSE_MEMBER(UIHorseHint6, HorseFreeCloseBtn)};
    return rows;
}
// UI_BUTTON_SELECTOR takes the selector text separately, trailing colon included. The field and
// the handler keep the plain name HorseFreeConfirmBtn, which the forward line below uses.
HORSE_POPUP_TABLES(UIHorseHint6,
                   UI_BUTTON_SELECTOR(UIHorseHint6, HorseFreeConfirmBtn, "onClickHorseFreeConfirmBtn1:"),
                   UI_BUTTON(UIHorseHint6, HorseFreeCloseBtn))
HORSE_FORWARD_BUTTON(UIHorseHint6, HorseFreeConfirmBtn)
HORSE_FORWARD_BUTTON(UIHorseHint6, HorseFreeCloseBtn)
