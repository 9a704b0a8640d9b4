/*
 * Binds the attribute sub-page's nodes and buttons to its layout by name and forwards its presses
 * to the shared UIArtifactLogic, using the UIARTIFACTCK lists for each table.
 */
#include "manager/ui/uimain/Artifact/UIArtifactCK.h"

#include "manager/ui/uimain/Artifact/UIArtifactLogic.h"

UI_LAYOUT_CREATE(UIArtifactCK)

using W = UIArtifactCK;

const UILayoutMembers<UIArtifactCK>& UIArtifactCK::layoutMembers() {
// One token gives both the member and the layout name, so they must stay identical.
#define ROW(Name) uiMember<&W::m_p##Name>(#Name),
    static const UILayoutMembers<W> rows = {UIARTIFACTCK_MEMBERS(ROW, ROW)};
#undef ROW
    return rows;
}

const UILayoutButtons<UIArtifactCK>& UIArtifactCK::layoutButtons() {
#define ROW(Name, Selector) UI_BUTTON_SELECTOR(W, Name, Selector),
    static const UILayoutButtons<W> rows = {UIARTIFACTCK_SELECTORS(ROW)};
#undef ROW
    return rows;
}

#define FORWARD(Name, Selector) UI_FORWARD_BUTTON(UIArtifactCK, Name)
UIARTIFACTCK_SELECTORS(FORWARD)
#undef FORWARD

void UIArtifactCK::setUIArtifactLogic(UIArtifactLogic* logic) {
    if (logic)
        m_pLogic = logic;
}
