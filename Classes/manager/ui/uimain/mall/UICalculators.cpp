/*
 * Binds the keypad's layout to its class: the number label to a member, and the buttons to
 * handlers that pass the press on to the logic. No typing rule lives here; UICalculatorsLogic
 * keeps the text and writes it through getNumberLabel(). The logic therefore has to be set before
 * the keys are of use.
 */
#include "manager/ui/uimain/mall/UICalculators.h"

UI_LAYOUT_CREATE(UICalculators)

UICalculators::~UICalculators() = default;

const UILayoutMembers<UICalculators>& UICalculators::layoutMembers() {
    static const UILayoutMembers<UICalculators> rows = {
        uiMember<&UICalculators::m_pUICalculatorsNumberTxt01>("UICalculatorsNumberTxt01"),
    };
    return rows;
}

const UILayoutButtons<UICalculators>& UICalculators::layoutButtons() {
    // The key numbers are not all digits: 01 to 09 type 1 to 9, 10 types 0, 11 deletes a character
    // and 12 confirms.
    static const UILayoutButtons<UICalculators> rows = {
        UI_BUTTON(UICalculators, UICalculatorsNumBtn01), UI_BUTTON(UICalculators, UICalculatorsNumBtn02),
        UI_BUTTON(UICalculators, UICalculatorsNumBtn03), UI_BUTTON(UICalculators, UICalculatorsNumBtn04),
        UI_BUTTON(UICalculators, UICalculatorsNumBtn05), UI_BUTTON(UICalculators, UICalculatorsNumBtn06),
        UI_BUTTON(UICalculators, UICalculatorsNumBtn07), UI_BUTTON(UICalculators, UICalculatorsNumBtn08),
        UI_BUTTON(UICalculators, UICalculatorsNumBtn09), UI_BUTTON(UICalculators, UICalculatorsNumBtn10),
        UI_BUTTON(UICalculators, UICalculatorsNumBtn11), UI_BUTTON(UICalculators, UICalculatorsNumBtn12),
        UI_BUTTON(UICalculators, UICalculatorsCloseBtn),
    };
    return rows;
}

void UICalculators::setUICalculatorsLogic(UICalculatorsLogic* logic) {
    if (logic)
        holdLogic(logic);
}

// Each button listed in layoutButtons() has its forward here and a handler of the same name in
// UICalculatorsLogic.
UI_FORWARD_BUTTON(UICalculators, UICalculatorsNumBtn01)
UI_FORWARD_BUTTON(UICalculators, UICalculatorsNumBtn02)
UI_FORWARD_BUTTON(UICalculators, UICalculatorsNumBtn03)
UI_FORWARD_BUTTON(UICalculators, UICalculatorsNumBtn04)
UI_FORWARD_BUTTON(UICalculators, UICalculatorsNumBtn05)
UI_FORWARD_BUTTON(UICalculators, UICalculatorsNumBtn06)
UI_FORWARD_BUTTON(UICalculators, UICalculatorsNumBtn07)
UI_FORWARD_BUTTON(UICalculators, UICalculatorsNumBtn08)
UI_FORWARD_BUTTON(UICalculators, UICalculatorsNumBtn09)
UI_FORWARD_BUTTON(UICalculators, UICalculatorsNumBtn10)
UI_FORWARD_BUTTON(UICalculators, UICalculatorsNumBtn11)
UI_FORWARD_BUTTON(UICalculators, UICalculatorsNumBtn12)
UI_FORWARD_BUTTON(UICalculators, UICalculatorsCloseBtn)
