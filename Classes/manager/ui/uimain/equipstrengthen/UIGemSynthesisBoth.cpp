/*
 * Ties three layout windows to the named nodes of their layout files and routes their button
 * presses. Each window gives the loader two tables: one pairs child names with the fields that
 * hold them, the other lists the buttons it handles. The popup's eight gem buttons are reduced to
 * one slot number for the controller, and the other presses are forwarded by macro. The gem page
 * makes its own controller in initLogic, while the popup and the shell are handed theirs from
 * outside.
 */
#include "manager/ui/uimain/equipstrengthen/UIGemSynthesisBoth.h"

#include "manager/ui/uimain/equipstrengthen/UIGemSynthesisBothLogic.h"
#include "manager/ui/uimain/equipstrengthen/UIGemSynthesisLogic.h"

UI_LAYOUT_CREATE(UIGemSynthesisPopup)
UI_LAYOUT_CREATE(UIGemSynthesis)
UI_LAYOUT_CREATE(UIGemSynthesisBoth)

// ---- the popup ----

const UILayoutMembers<UIGemSynthesisPopup>& UIGemSynthesisPopup::layoutMembers() {
    using W = UIGemSynthesisPopup;
    // Built on the first call and shared by every popup, so the rows may hold only member pointers
    // and names, nothing that belongs to one instance. Layout names count from 1 and array
    // elements from 0: GemSynthesisBtn3 lands in m_buttons[2], next to m_nums[2] and m_icons[2].
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pGemSynthesisPopupCloseBtn>("GemSynthesisPopupCloseBtn"),
        uiElement<&W::m_buttons, 0>("GemSynthesisBtn1"),
        uiElement<&W::m_buttons, 1>("GemSynthesisBtn2"),
        uiElement<&W::m_buttons, 2>("GemSynthesisBtn3"),
        uiElement<&W::m_buttons, 3>("GemSynthesisBtn4"),
        uiElement<&W::m_buttons, 4>("GemSynthesisBtn5"),
        uiElement<&W::m_buttons, 5>("GemSynthesisBtn6"),
        uiElement<&W::m_buttons, 6>("GemSynthesisBtn7"),
        uiElement<&W::m_buttons, 7>("GemSynthesisBtn8"),
        uiMember<&W::m_pGemSynthesisLeftBtn>("GemSynthesisLeftBtn"),
        uiMember<&W::m_pGemSynthesisRightBtn>("GemSynthesisRightBtn"),
        uiElement<&W::m_nums, 0>("GemSynthesisNum1"),
        uiElement<&W::m_nums, 1>("GemSynthesisNum2"),
        uiElement<&W::m_nums, 2>("GemSynthesisNum3"),
        uiElement<&W::m_nums, 3>("GemSynthesisNum4"),
        uiElement<&W::m_nums, 4>("GemSynthesisNum5"),
        uiElement<&W::m_nums, 5>("GemSynthesisNum6"),
        uiElement<&W::m_nums, 6>("GemSynthesisNum7"),
        uiElement<&W::m_nums, 7>("GemSynthesisNum8"),
        uiElement<&W::m_icons, 0>("GemSynthesisIcon1"),
        uiElement<&W::m_icons, 1>("GemSynthesisIcon2"),
        uiElement<&W::m_icons, 2>("GemSynthesisIcon3"),
        uiElement<&W::m_icons, 3>("GemSynthesisIcon4"),
        uiElement<&W::m_icons, 4>("GemSynthesisIcon5"),
        uiElement<&W::m_icons, 5>("GemSynthesisIcon6"),
        uiElement<&W::m_icons, 6>("GemSynthesisIcon7"),
        uiElement<&W::m_icons, 7>("GemSynthesisIcon8"),
    };
    return rows;
}

const UILayoutButtons<UIGemSynthesisPopup>& UIGemSynthesisPopup::layoutButtons() {
    using W = UIGemSynthesisPopup;
    // The numbered buttons get their handlers from GEM_SLOT_BUTTON below, the close button and the
    // two paging buttons from UI_FORWARD_BUTTON.
    static const UILayoutButtons<W> rows = {
        UI_BUTTON(W, GemSynthesisPopupCloseBtn), UI_BUTTON(W, GemSynthesisBtn1),
        UI_BUTTON(W, GemSynthesisBtn2),          UI_BUTTON(W, GemSynthesisBtn3),
        UI_BUTTON(W, GemSynthesisBtn4),          UI_BUTTON(W, GemSynthesisBtn5),
        UI_BUTTON(W, GemSynthesisBtn6),          UI_BUTTON(W, GemSynthesisBtn7),
        UI_BUTTON(W, GemSynthesisBtn8),          UI_BUTTON(W, GemSynthesisLeftBtn),
        UI_BUTTON(W, GemSynthesisRightBtn)};
    return rows;
}

// k stays a slot number of 1-8 here; the controller combines it with its current page to find the
// gem. Without a controller the press is dropped.
void UIGemSynthesisPopup::choose(int k) {
    if (m_pLogic)
        m_pLogic->chooseGem(k);
}

// Each button needs a handler of its own name, so the macro pastes K into the name and also passes
// it on: GEM_SLOT_BUTTON(3) defines onClickButtonCallBack_GemSynthesisBtn3, which calls choose(3).
#define GEM_SLOT_BUTTON(K)                                                                                   \
    void UIGemSynthesisPopup::onClickButtonCallBack_GemSynthesisBtn##K(engine::Ref*, engine::ControlEvent) { \
        choose(K);                                                                                           \
    }
GEM_SLOT_BUTTON(1)
GEM_SLOT_BUTTON(2)
GEM_SLOT_BUTTON(3)
GEM_SLOT_BUTTON(4)
GEM_SLOT_BUTTON(5)
GEM_SLOT_BUTTON(6)
GEM_SLOT_BUTTON(7)
GEM_SLOT_BUTTON(8)
#undef GEM_SLOT_BUTTON

UI_FORWARD_BUTTON(UIGemSynthesisPopup, GemSynthesisPopupCloseBtn)
UI_FORWARD_BUTTON(UIGemSynthesisPopup, GemSynthesisLeftBtn)
UI_FORWARD_BUTTON(UIGemSynthesisPopup, GemSynthesisRightBtn)

// ---- the gem synthesis page ----

const UILayoutMembers<UIGemSynthesis>& UIGemSynthesis::layoutMembers() {
    using W = UIGemSynthesis;
    // The popup is bound like any other child, so it comes with the page's layout, and getPopup()
    // has it ready when the controller is made.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pGemSynthesisCloseBtn>("GemSynthesisCloseBtn"),
        uiMember<&W::m_pGemSynthesisElementary>("GemSynthesisElementary"),
        uiMember<&W::m_pGemSynthesisInputBtn>("GemSynthesisInputBtn"),
        uiMember<&W::m_pGemSynthesisSenior>("GemSynthesisSenior"),
        uiMember<&W::m_pGemSynthesisConsuming2>("GemSynthesisConsuming2"),
        uiMember<&W::m_pGemSynthesisStartBtn>("GemSynthesisStartBtn"),
        uiMember<&W::m_pGemSynthesisSuccess>("GemSynthesisSuccess"),
        uiMember<&W::m_pGemSynthesisReturn>("GemSynthesisReturn"),
        uiMember<&W::m_pGemSynthesisSurplus>("GemSynthesisSurplus"),
        uiMember<&W::m_pGemSynthesisElementaryNum>("GemSynthesisElementaryNum"),
        uiMember<&W::m_pGemSynthesisSuccessNum>("GemSynthesisSuccessNum"),
        uiMember<&W::m_pGemSynthesisReturnNum>("GemSynthesisReturnNum"),
        uiMember<&W::m_pGemSynthesisSurplusNum>("GemSynthesisSurplusNum"),
        uiMember<&W::m_pGemSynthesisPopup>("GemSynthesisPopup"),
    };
    return rows;
}

const UILayoutButtons<UIGemSynthesis>& UIGemSynthesis::layoutButtons() {
    // All three presses end in the handlers of the same names in UIGemSynthesisLogic.
    static const UILayoutButtons<UIGemSynthesis> rows = {UI_BUTTON(UIGemSynthesis, GemSynthesisCloseBtn),
                                                         UI_BUTTON(UIGemSynthesis, GemSynthesisInputBtn),
                                                         UI_BUTTON(UIGemSynthesis, GemSynthesisStartBtn)};
    return rows;
}

// Call it once the layout is bound, because the new controller reads getPopup() a single time in
// its init. A repeated call keeps the existing controller together with its gem list and chosen
// cell. createLogic returns an autoreleased object, so holdLogic has to keep it.
void UIGemSynthesis::initLogic() {
    if (!m_pLogic)
        holdLogic(UIGemSynthesisLogic::createLogic(this));
}

UI_FORWARD_BUTTON(UIGemSynthesis, GemSynthesisCloseBtn)
UI_FORWARD_BUTTON(UIGemSynthesis, GemSynthesisInputBtn)
UI_FORWARD_BUTTON(UIGemSynthesis, GemSynthesisStartBtn)

// ---- the shell ----

const UILayoutMembers<UIGemSynthesisBoth>& UIGemSynthesisBoth::layoutMembers() {
    using W = UIGemSynthesisBoth;
    // Both pages are whole windows nested in the shell's layout. Their names end in 01 and 02,
    // while the tab numbers used in code are 0 and 1.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pBtn1>("UIGemSynthesisBothBtn1"),
        uiMember<&W::m_pBtn2>("UIGemSynthesisBothBtn2"),
        uiMember<&W::m_pGemPage>("UIGemSynthesisBoth_01"),
        uiMember<&W::m_pUnitePage>("UIGemSynthesisBoth_02"),
    };
    return rows;
}

const UILayoutButtons<UIGemSynthesisBoth>& UIGemSynthesisBoth::layoutButtons() {
    // The first button leads to the gem page, the second to the item unite page.
    static const UILayoutButtons<UIGemSynthesisBoth> rows = {
        UI_BUTTON(UIGemSynthesisBoth, UIGemSynthesisBothBtn1),
        UI_BUTTON(UIGemSynthesisBoth, UIGemSynthesisBothBtn2)};
    return rows;
}

// Setting the same controller again returns early; otherwise setUI would run once more and throw
// the user back to the gem tab.
void UIGemSynthesisBoth::setLogic(UIGemSynthesisBothLogic* logic) {
    if (logic == m_pLogic)
        return;
    // Stored before setUI runs, so the shell already knows its controller while that sets up the
    // pages.
    m_pLogic = logic;
    if (logic)
        logic->setUI(this);
}

// Entry for callers that only know the base type. A controller of another class casts to null,
// which setLogic takes as having none.
void UIGemSynthesisBoth::setUILogic(UIBaseLogic* logic) {
    setLogic(dynamic_cast<UIGemSynthesisBothLogic*>(logic));
}

UI_FORWARD_BUTTON(UIGemSynthesisBoth, UIGemSynthesisBothBtn1)
UI_FORWARD_BUTTON(UIGemSynthesisBoth, UIGemSynthesisBothBtn2)
