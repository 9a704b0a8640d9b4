/*
 * Binds the member list layout to its window and passes the table's questions, touches and button
 * presses on to the logic. Once the layout has filled the member pointers, the window becomes the
 * table's data source and delegate, and setUILogic supplies the logic that gives the answers.
 * Window and logic point at each other, so whichever is destroyed first clears the other's
 * pointer.
 */
#include "manager/ui/uimain/faction/UIFactionMemberList.h"

#include "manager/ui/uimain/faction/UIFactionMemberListLogic.h"

UI_LAYOUT_CREATE(UIFactionMemberList)

UIFactionMemberList::~UIFactionMemberList() {
    // The table must not ask a window that is going.
    if (m_pScrollFactionMemberList) {
        m_pScrollFactionMemberList->setDataSource(nullptr);
        m_pScrollFactionMemberList->setDelegate(nullptr);
    }
    // The logic may outlive the window; with its pointer cleared, its later events find no window
    // instead of a destroyed one.
    if (m_pLogic)
        m_pLogic->forgetUI(this);
}

const UILayoutMembers<UIFactionMemberList>& UIFactionMemberList::layoutMembers() {
    using W = UIFactionMemberList;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pFactionMemberListCloseBtn>("FactionMemberListCloseBtn"),
        uiMember<&W::m_pFactionMemberListAddMemberBtn>("FactionMemberListAddMemberBtn"),
        uiMember<&W::m_pScrollFactionMemberList>("ScrollFactionMemberList"),
    };
    return rows;
}

const UILayoutButtons<UIFactionMemberList>& UIFactionMemberList::layoutButtons() {
    static const UILayoutButtons<UIFactionMemberList> rows = {
        UI_BUTTON(UIFactionMemberList, FactionMemberListCloseBtn),
        UI_BUTTON(UIFactionMemberList, FactionMemberListAddMemberBtn),
    };
    return rows;
}

UI_FORWARD_BUTTON(UIFactionMemberList, FactionMemberListCloseBtn)
UI_FORWARD_BUTTON(UIFactionMemberList, FactionMemberListAddMemberBtn)

engine::Ref* UIFactionMemberList::createLogic() {
    return UIFactionMemberListLogic::create();
}

void UIFactionMemberList::setUILogic(UIBaseLogic* logic) {
    // A logic of another kind is ignored and the window keeps the one it had.
    auto* members = dynamic_cast<UIFactionMemberListLogic*>(logic);
    if (!members)
        return;
    m_pLogic = members;
    forwardTableTo(members);
    members->setUI(this);
}

void UIFactionMemberList::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (!m_pScrollFactionMemberList)
        return;
    m_pScrollFactionMemberList->setDataSource(this);
    m_pScrollFactionMemberList->setDelegate(this);
    m_pScrollFactionMemberList->setVerticalFillOrder(engine::TableViewVerticalFillOrder::TopDown);
}

void UIFactionMemberList::updateView(bool fullReload) {
    if (m_pScrollFactionMemberList)
        m_pScrollFactionMemberList->updateViewContent(fullReload);
}

void UIFactionMemberList::setButtonState(bool ownFaction, int post) {
    // Post 1 is the master. A deputy master (post 2) gets a disabled button even in the own guild.
    if (m_pFactionMemberListAddMemberBtn)
        m_pFactionMemberListAddMemberBtn->setEnabled(ownFaction && post == 1);
}
