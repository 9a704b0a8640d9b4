/*
 * Pairs the title popup's members with node names in its layout and sends each button press to the
 * character window's logic. The button table and the handlers both expand from SPACE_NAME_BUTTONS,
 * so they cannot drift apart.
 */
#include "manager/ui/uimain/attribute/UIPlayerSpaceName.h"

#include "manager/ui/uimain/attribute/UIPlayerAttributeLogic.h"

UI_LAYOUT_CREATE(UIPlayerSpaceName)

const UILayoutMembers<UIPlayerSpaceName>& UIPlayerSpaceName::layoutMembers() {
    using W = UIPlayerSpaceName;
    // Written by hand: a button added to SPACE_NAME_BUTTONS still needs its own row here and a
    // member in the class.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIPlayerSNCloseBtn>("UIPlayerSNCloseBtn"),
        uiMember<&W::m_pUIScrollPlayerSpaceName>("UIScrollPlayerSpaceName"),
        uiMember<&W::m_pUIPlayerSNLeftarrow>("UIPlayerSNLeftarrow"),
        uiMember<&W::m_pUIPlayerSNRightarrow>("UIPlayerSNRightarrow"),
    };
    return rows;
}

const UILayoutButtons<UIPlayerSpaceName>& UIPlayerSpaceName::layoutButtons() {
#define ROW(Name) UI_BUTTON(UIPlayerSpaceName, Name),
    static const UILayoutButtons<UIPlayerSpaceName> rows = {SPACE_NAME_BUTTONS(ROW)};
#undef ROW
    return rows;
}

#define FORWARD(Name) UI_FORWARD_BUTTON(UIPlayerSpaceName, Name)
SPACE_NAME_BUTTONS(FORWARD)
#undef FORWARD
