/*
 * Binds the NPC list container's two layout members and hides the row button after loading,
 * leaving it available through getTemplate.
 */
#include "manager/ui/uimain/uimap0415/UIScrollCurrentlyMap.h"

UI_LAYOUT_CREATE(UIScrollCurrentlyMap)

UIScrollCurrentlyMap::~UIScrollCurrentlyMap() = default;

const UILayoutMembers<UIScrollCurrentlyMap>& UIScrollCurrentlyMap::layoutMembers() {
    static const UILayoutMembers<UIScrollCurrentlyMap> rows = {
        uiMember<&UIScrollCurrentlyMap::m_pCurrentlyMapNPCBtn>("CurrentlyMapNPCBtn"),
        uiMember<&UIScrollCurrentlyMap::m_pCurrentlyMapNPCNode>("CurrentlyMapNPCNode"),
    };
    return rows;
}

const UILayoutButtons<UIScrollCurrentlyMap>& UIScrollCurrentlyMap::layoutButtons() {
    // Deliberately without rows: this window itself handles no button.
    static const UILayoutButtons<UIScrollCurrentlyMap> rows;
    return rows;
}

void UIScrollCurrentlyMap::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
    // The button may be unbound, hence the check before it is used.
    if (m_pCurrentlyMapNPCBtn)
        m_pCurrentlyMapNPCBtn->setVisible(false);
}
