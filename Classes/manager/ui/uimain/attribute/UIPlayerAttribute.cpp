/*
 * Ties the character window's layout names to its members and button handlers, and links the
 * window with its logic in both directions. The two tables serve the layout loading, while
 * setLogic swaps the logic and lets the new one bind the window. The logic can outlive the window,
 * so both a swap and the destructor tell it to forget this window.
 */
#include "manager/ui/uimain/attribute/UIPlayerAttribute.h"

#include "manager/ui/uimain/attribute/UIPlayerAttributeLogic.h"

UI_LAYOUT_CREATE(UIPlayerAttribute)

namespace {
using W = UIPlayerAttribute;
} // namespace

UIPlayerAttribute::UIPlayerAttribute() {
    setTouchEnabled(true);
}

UIPlayerAttribute::~UIPlayerAttribute() {
    // The logic outlives the window in the HUD's registry.
    if (m_pLogic)
        m_pLogic->forgetWindow(this);
}

const UILayoutMembers<UIPlayerAttribute>& UIPlayerAttribute::layoutMembers() {
    // Built once and shared by all windows of this class; each string must equal the node's name
    // in the layout.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIAttribute_Quelvor>("UIAttribute_Quelvor"),
        uiMember<&W::m_pUIAttribute_xianfa>("UIAttribute_xianfa"),
        uiMember<&W::m_pUIAttribute_shenqi>("UIAttribute_shenqi"),
        uiElement<&W::m_pPlayerAttributeName, 0>("PlayerAttributeName1"),
        uiElement<&W::m_pPlayerAttributeName, 1>("PlayerAttributeName2"),
        uiElement<&W::m_pPlayerAttributeName, 2>("PlayerAttributeName3"),
        uiElement<&W::m_pPlayerAttributeName, 3>("PlayerAttributeName4"),
        uiElement<&W::m_pPlayerAttributeName, 4>("PlayerAttributeName5"),
        uiMember<&W::m_pUIAttribute_close>("UIAttribute_close"),
        uiMember<&W::m_pleftarrow>("leftarrow"),
        uiMember<&W::m_prightarrow>("rightarrow"),
        uiMember<&W::m_pUIScrollPlayerAttributeLeft>("UIScrollPlayerAttributeLeft"),
        uiMember<&W::m_pUIScrollPlayerAttributeLeft02>("UIScrollPlayerAttributeLeft02"),
        uiMember<&W::m_pUIScrollPlayerAttributeLeft03>("UIScrollPlayerAttributeLeft03"),
        uiMember<&W::m_puparrow>("uparrow"),
        uiMember<&W::m_pDownarrow>("Downarrow"),
    };
    return rows;
}

const UILayoutButtons<UIPlayerAttribute>& UIPlayerAttribute::layoutButtons() {
#define ROW(Name, Selector, Logged) UI_BUTTON_SELECTOR(W, Name, Selector),
    static const UILayoutButtons<W> rows = {PA_FRAME_SELECTORS(ROW)};
#undef ROW
    return rows;
}

// The same selector list produces the table above and these handler bodies, so a button added to
// the list gets both.
#define FORWARD(Name, Selector, Logged) PA_FORWARD(UIPlayerAttribute, Name, Selector, Logged)
PA_FRAME_SELECTORS(FORWARD)
#undef FORWARD

void UIPlayerAttribute::setLogic(UIPlayerAttributeLogic* logic) {
    if (logic == m_pLogic)
        return;
    // The old logic lets go first, so two logics never point at this window.
    if (m_pLogic)
        m_pLogic->forgetWindow(this);
    // The new logic is held before setUI runs.
    holdLogic(logic);
    if (logic)
        logic->setUI(this);
}

// A logic of another type casts to null, which detaches the current one and binds none.
void UIPlayerAttribute::setUILogic(UIBaseLogic* logic) {
    setLogic(dynamic_cast<UIPlayerAttributeLogic*>(logic));
}
