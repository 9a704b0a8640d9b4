/*
 * Binds three digit sprites and a text sprite to the layout's names and answers no presses, since
 * its button table stays empty; both tables are built once and shared.
 */
#include "manager/ui/UI_Num_ani.h"

UI_LAYOUT_CREATE(UI_Num_ani)

UI_Num_ani::~UI_Num_ani() = default;

const UILayoutMembers<UI_Num_ani>& UI_Num_ani::layoutMembers() {
    static const UILayoutMembers<UI_Num_ani> rows = {
        uiMember<&UI_Num_ani::m_pUINumani1>("UINumani1"),
        uiMember<&UI_Num_ani::m_pUINumani2>("UINumani2"),
        uiMember<&UI_Num_ani::m_pUINumani3>("UINumani3"),
        uiMember<&UI_Num_ani::m_pUINumaniTXT>("UINumaniTXT"),
    };
    return rows;
}

const UILayoutButtons<UI_Num_ani>& UI_Num_ani::layoutButtons() {
    static const UILayoutButtons<UI_Num_ani> rows;
    return rows;
}
