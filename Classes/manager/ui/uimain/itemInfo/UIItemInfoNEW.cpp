/*
 * Ties the popup's layout names to slots in three arrays, one each for scrolls, buttons and
 * layers, and sends the button events on to the controller. The tables are static and shared by
 * all instances of the view. View and controller point at each other: setLogic sets both
 * directions, and the destructor clears the controller's side if it still names this view.
 */
#include "manager/ui/uimain/itemInfo/UIItemInfoNEW.h"

UI_LAYOUT_CREATE(UIItemInfoNEW)

namespace {
using W = UIItemInfoNEW;
} // namespace

// One token serves as both the array index from iteminfo and the layout name as a string, so an
// enumerator must be spelled exactly like its node. These short macros are undefined again right
// after the table.
#define S(Name) uiElement<&W::m_arrScrolls, iteminfo::Name>(#Name)
#define B(Name) uiElement<&W::m_arrButtons, iteminfo::Name>(#Name)
#define L(Name) uiElement<&W::m_arrLayers, iteminfo::Name>(#Name)

// Written out by hand, so a new node needs a row here besides its enumerator.
const UILayoutMembers<UIItemInfoNEW>& UIItemInfoNEW::layoutMembers() {
    // Layer by layer, as the view holds them.
    static const UILayoutMembers<W> rows = {
        S(UIInfoLayer01UIScroll01),
        S(UIInfoLayer01UIScroll02),
        B(UIInfoLayer01CloseBtn),
        S(UIInfoLayer01UIScroll03),
        L(UIInfoLayer01),

        S(UIInfoLayer02UIScroll01),
        B(UIInfoLayer02CloseBtn),
        B(UIInfoLayer02Btn01),
        B(UIInfoLayer02Btn02),
        B(UIInfoLayer02Btn04),
        L(UIInfoLayer02),

        S(UIInfoLayer03UIScroll01),
        S(UIInfoLayer03UIScroll02),
        B(UIInfoLayer03CloseBtn),
        B(UIInfoLayer03Btn01),
        L(UIInfoLayer03),

        S(UIInfoLayer04N1UIScroll01),
        B(UIInfoLayer04N1CloseBtn),
        B(UIInfoLayer04N1Btn01),
        B(UIInfoLayer04N1Btn02),
        B(UIInfoLayer04N1Btn03),
        B(UIInfoLayer04N1Btn04),
        B(UIInfoLayer04N1Btn05),
        L(UIInfoLayer04N1),

        S(UIInfoLayer04N2UIScroll01),
        B(UIInfoLayer04N2CloseBtn),
        B(UIInfoLayer04N2Btn01),
        B(UIInfoLayer04N2Btn02),
        B(UIInfoLayer04N2Btn03),
        B(UIInfoLayer04N2Btn04),
        B(UIInfoLayer04N2Btn05),
        B(UIInfoLayer04N2Btn06),
        L(UIInfoLayer04N2),

        L(UIInfoLayer04),

        S(UIInfoLayer05UIScroll01),
        S(UIInfoLayer05UIScroll02),
        B(UIInfoLayer05CloseBtn),
        B(UIInfoLayer05Btn01),
        B(UIInfoLayer05Btn02),
        B(UIInfoLayer05Btn05),
        B(UIInfoLayer05Btn06),
        B(UIInfoLayer05Btn03),
        B(UIInfoLayer05Btn04),
        L(UIInfoLayer05),

        S(UIInfoLayer06UIScroll01),
        S(UIInfoLayer06UIScroll02),
        B(UIInfoLayer06CloseBtn),
        L(UIInfoLayer06),
    };
    return rows;
}

#undef S
#undef B
#undef L

const UILayoutButtons<UIItemInfoNEW>& UIItemInfoNEW::layoutButtons() {
// ITEMINFO_BUTTONS applies a macro to each button name. The header uses it to declare the
// handlers, this table to list them and the forwarders below to define them, so the three stay in
// step. The trailing comma separates the table rows.
#define ITEMINFO_BUTTON_ROW(Name) UI_BUTTON(UIItemInfoNEW, Name),
    static const UILayoutButtons<UIItemInfoNEW> rows = {ITEMINFO_BUTTONS(ITEMINFO_BUTTON_ROW)};
#undef ITEMINFO_BUTTON_ROW
    return rows;
}

#define ITEMINFO_FORWARD(Name) UI_FORWARD_BUTTON(UIItemInfoNEW, Name)
ITEMINFO_BUTTONS(ITEMINFO_FORWARD)
#undef ITEMINFO_FORWARD

UIItemInfoNEW::~UIItemInfoNEW() {
    // The controller outlives the view in the HUD's registry.
    if (m_pLogic && m_pLogic->getUIItemInfoNew() == this)
        m_pLogic->setUIItemInfoNew(nullptr);
}

engine::Ref* UIItemInfoNEW::createLogic() {
    auto* logic = new UIItemInfoNEWLogic();
    logic->init();
    return logic;
}

void UIItemInfoNEW::setLogic(UIItemInfoNEWLogic* logic) {
    // The old controller has to be detached before holdLogic, while m_pLogic still points to it.
    // The comparison with this leaves it alone if it already serves another view.
    if (m_pLogic && m_pLogic != logic && m_pLogic->getUIItemInfoNew() == this)
        m_pLogic->setUIItemInfoNew(nullptr);
    holdLogic(logic);
    if (logic)
        logic->setUIItemInfoNew(this);
}

void UIItemInfoNEW::setUILogic(UIBaseLogic* logic) {
    // A controller of another type casts to null, so setLogic then detaches the current one and
    // passes null to holdLogic.
    setLogic(dynamic_cast<UIItemInfoNEWLogic*>(logic));
}
