/*
 * Binds the realm panel to its layout, forwards its buttons and accepts the logic that drives it.
 * The six buttons are written once, in the header's REALM_BUTTONS list, and that list is expanded
 * here three times: into member rows, button rows and forwards. The logic arrives through
 * setLogic, or through setUILogic when the caller knows only the base type.
 */
#include "manager/ui/uimain/realm/UIRealm.h"

#include "manager/ui/uimain/attribute/UIPlayerAttributeLogic.h"

UI_LAYOUT_CREATE(UIRealm)

namespace {
using W = UIRealm;
} // namespace

const UILayoutMembers<UIRealm>& UIRealm::layoutMembers() {
// For RealmBtn this gives uiMember<&W::m_pRealmBtn>("RealmBtn"), so the field's name must be the
// layout name with m_p in front.
#define BUTTON(Name) uiMember<&W::m_p##Name>(#Name),
    // Layout names count from 1 and the arrays from 0: "RealmBar9" is element 8, the last of
    // kBars, and "RealmLine6" is element 5, the last of kLines. A line and its number share an
    // index.
    static const UILayoutMembers<W> rows = {uiMember<&W::m_pUIRealmbg>("UIRealmbg"),
                                            uiElement<&W::m_pRealmBar, 0>("RealmBar1"),
                                            uiElement<&W::m_pRealmBar, 1>("RealmBar2"),
                                            uiElement<&W::m_pRealmBar, 2>("RealmBar3"),
                                            uiElement<&W::m_pRealmBar, 3>("RealmBar4"),
                                            uiElement<&W::m_pRealmBar, 4>("RealmBar5"),
                                            uiElement<&W::m_pRealmBar, 5>("RealmBar6"),
                                            uiElement<&W::m_pRealmBar, 6>("RealmBar7"),
                                            uiElement<&W::m_pRealmBar, 7>("RealmBar8"),
                                            uiElement<&W::m_pRealmBar, 8>("RealmBar9"),
                                            uiMember<&W::m_pRealmName>("RealmName"),
                                            uiMember<&W::m_pRealmAvatar>("RealmAvatar"),
                                            uiElement<&W::m_pRealmLine, 0>("RealmLine1"),
                                            uiElement<&W::m_pRealmLine, 1>("RealmLine2"),
                                            uiElement<&W::m_pRealmLine, 2>("RealmLine3"),
                                            uiElement<&W::m_pRealmLine, 3>("RealmLine4"),
                                            uiElement<&W::m_pRealmLine, 4>("RealmLine5"),
                                            uiElement<&W::m_pRealmLine, 5>("RealmLine6"),
                                            uiElement<&W::m_pRealmNum, 0>("RealmNum1"),
                                            uiElement<&W::m_pRealmNum, 1>("RealmNum2"),
                                            uiElement<&W::m_pRealmNum, 2>("RealmNum3"),
                                            uiElement<&W::m_pRealmNum, 3>("RealmNum4"),
                                            uiElement<&W::m_pRealmNum, 4>("RealmNum5"),
                                            uiElement<&W::m_pRealmNum, 5>("RealmNum6"),
                                            uiMember<&W::m_pRealmPopupIcon>("RealmPopupIcon"),
                                            uiMember<&W::m_pRealmPopupLabel2>("RealmPopupLabel2"),
                                            uiMember<&W::m_pRealmPopupLabel4>("RealmPopupLabel4"),
                                            uiMember<&W::m_pRealmPopupLabel5>("RealmPopupLabel5"),
                                            uiMember<&W::m_pRealmPopupLabel6>("RealmPopupLabel6"),
                                            uiMember<&W::m_pRealmPopupLabel7>("RealmPopupLabel7"),
                                            uiMember<&W::m_pUIRealmXHNumber>("UIRealmXHNumber"),
                                            REALM_BUTTONS(BUTTON)};
#undef BUTTON
    return rows;
}

// Adding a name to REALM_BUTTONS gives it a field, a handler, both table rows and a forward in one
// go; the logic must then have the handler the forward calls.
const UILayoutButtons<UIRealm>& UIRealm::layoutButtons() {
#define ROW(Name) UI_BUTTON(W, Name),
    static const UILayoutButtons<W> rows = {REALM_BUTTONS(ROW)};
#undef ROW
    return rows;
}

// Expands to one handler definition per button, matching the declarations REALM_BUTTONS makes in
// the class.
#define FORWARD(Name) UI_FORWARD_BUTTON(UIRealm, Name)
REALM_BUTTONS(FORWARD)
#undef FORWARD

void UIRealm::setLogic(UIPlayerAttributeLogic* logic) {
    // Setting the logic already held does nothing, so repeated calls don't take hold of it again.
    // Null isn't filtered out: it counts as a change when a logic is held.
    if (logic != m_pLogic)
        holdLogic(logic);
}

// A logic of another type turns into null in the cast and is treated just like a null argument.
// The cast needs the full class, which the include of UIPlayerAttributeLogic.h provides.
void UIRealm::setUILogic(UIBaseLogic* logic) {
    setLogic(dynamic_cast<UIPlayerAttributeLogic*>(logic));
}
