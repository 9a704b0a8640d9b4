/*
 * Binds a dungeon list item that carries three entries side by side in its arrays, and forwards
 * the press of each entry's button. An entry is one index across six arrays, and the macro below
 * produces the rows for it from its layout number.
 */
#include "manager/ui/uimain/instance/UIScrollInstance.h"

UI_LAYOUT_CREATE(UIScrollInstance)

// The six members of entry N (1 to 3), element N - 1 of each array.
#define INSTANCE_ENTRY_ROWS(N)                                                                               \
    uiElement<&W::m_arrBtn, N - 1>("InstanceNode" #N "Btn"),                                                 \
        uiElement<&W::m_arrIcon, N - 1>("InstanceNode" #N "Icon"),                                           \
        uiElement<&W::m_arrLabel1, N - 1>("InstanceNode" #N "Label1"),                                       \
        uiElement<&W::m_arrLabel2, N - 1>("InstanceNode" #N "Label2"),                                       \
        uiElement<&W::m_arrLabel3, N - 1>("InstanceNode" #N "Label3"),                                       \
        uiElement<&W::m_arrNode, N - 1>("InstanceNode" #N)

const UILayoutMembers<UIScrollInstance>& UIScrollInstance::layoutMembers() {
    using W = UIScrollInstance;
    // Three entries of six members make eighteen rows. INSTANCE_ENTRY_ROWS(2) fills element 1, for
    // instance m_arrBtn[1] from "InstanceNode2Btn" and m_arrNode[1] from "InstanceNode2".
    static const UILayoutMembers<W> rows = {INSTANCE_ENTRY_ROWS(1), INSTANCE_ENTRY_ROWS(2),
                                            INSTANCE_ENTRY_ROWS(3)};
    return rows;
}
#undef INSTANCE_ENTRY_ROWS

const UILayoutButtons<UIScrollInstance>& UIScrollInstance::layoutButtons() {
    using W = UIScrollInstance;
    static const UILayoutButtons<W> rows = {UI_BUTTON(W, InstanceNode1Btn), UI_BUTTON(W, InstanceNode2Btn),
                                            UI_BUTTON(W, InstanceNode3Btn)};
    return rows;
}

// One handler per entry, so the handler that runs already says which entry was pressed:
// InstanceNode3Btn stands for array index 2.
UI_FORWARD_BUTTON(UIScrollInstance, InstanceNode1Btn)
UI_FORWARD_BUTTON(UIScrollInstance, InstanceNode2Btn)
UI_FORWARD_BUTTON(UIScrollInstance, InstanceNode3Btn)
