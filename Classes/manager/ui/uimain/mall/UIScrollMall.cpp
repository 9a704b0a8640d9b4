/*
 * Ties the layout's MallBar1 node to its member, offers no button rows, and has the shared layout
 * helper report unbound members once the node loads.
 */
#include "manager/ui/uimain/mall/UIScrollMall.h"

UI_LAYOUT_CREATE(UIScrollMall)

const UILayoutMembers<UIScrollMall>& UIScrollMall::layoutMembers() {
    static const UILayoutMembers<UIScrollMall> rows = {uiMember<&UIScrollMall::m_pMallBar1>("MallBar1")};
    return rows;
}

const UILayoutButtons<UIScrollMall>& UIScrollMall::layoutButtons() {
    static const UILayoutButtons<UIScrollMall> rows = {};
    return rows;
}

void UIScrollMall::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    uilayout::reportUnboundMembers(*this);
}
