/*
 * Runs a window of four tabs, where one tab number selects the button, the holder layer and the
 * scrolling page in three parallel arrays. Loading ends with the position permissions tab in
 * front, and showLayer moves the choice to another tab. Clicks go to a separate logic object,
 * which setUILogic links in both directions and the destructor unlinks. Three of the tabs also
 * answer a click with a notice that the function is not open yet. The four page classes below
 * supply only their layout tables.
 */
#include "manager/ui/uimain/faction/UIFactionInformation.h"

#include "data/faction/FactionTool.h"
#include "manager/UIManager.h"
#include "manager/ui/uimain/faction/UIFactionInformationLogic.h"

UI_LAYOUT_CREATE(UIFactionInformation)
UI_LAYOUT_CREATE(UIFactionInformation_01)
UI_LAYOUT_CREATE(UIFactionInformation_02)
UI_LAYOUT_CREATE(UIFactionInformation_03)
UI_LAYOUT_CREATE(UIFactionInformation_04)

namespace {
using Tab = UIFactionInformation::FactionInformationLayer;
} // namespace

// The logic was given this window in setUILogic and may outlive it, so it is told here, while the
// window's members still exist. The window passes itself to say which one is going.
UIFactionInformation::~UIFactionInformation() {
    if (m_pLogic)
        m_pLogic->forgetUI(this);
}

const UILayoutMembers<UIFactionInformation>& UIFactionInformation::layoutMembers() {
    using W = UIFactionInformation;
    // Each tab has three entries with the same enumerator: its button in m_tabs, its scrolling
    // page in m_pages and its layer in m_holders. A new tab needs all three, or the getters return
    // null for it.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pFactionInformationCloseBtn>("FactionInformationCloseBtn"),
        uiElement<&W::m_tabs, Tab::FactionInformationLayer_Relations>("FactionRelationsBtn"),
        uiElement<&W::m_tabs, Tab::FactionInformationLayer_Knowledge>("FactionKnowledgeBtn"),
        uiElement<&W::m_tabs, Tab::FactionInformationLayer_ChatInquiry>("FactionChatInquiryBtn"),
        uiElement<&W::m_tabs, Tab::FactionInformationLayer_PositionPermissions>(
            "FactionPositionPermissionsBtn"),
        uiMember<&W::m_pFactionInformationLeftNode>("FactionInformationLeftNode"),
        uiElement<&W::m_pages, Tab::FactionInformationLayer_Relations>("FactionRelationsScroll"),
        uiElement<&W::m_holders, Tab::FactionInformationLayer_Relations>("FactionRelationsLayer"),
        uiElement<&W::m_pages, Tab::FactionInformationLayer_Knowledge>("FactionKnowledgeScroll"),
        uiElement<&W::m_holders, Tab::FactionInformationLayer_Knowledge>("FactionKnowledgeLayer"),
        uiElement<&W::m_pages, Tab::FactionInformationLayer_ChatInquiry>("FactionChatInquiryScroll"),
        uiElement<&W::m_holders, Tab::FactionInformationLayer_ChatInquiry>("FactionChatInquiryLayer"),
        uiElement<&W::m_pages, Tab::FactionInformationLayer_PositionPermissions>(
            "FactionPositionPermissionsScroll"),
        uiElement<&W::m_holders, Tab::FactionInformationLayer_PositionPermissions>(
            "FactionPositionPermissionsLayer"),
    };
    return rows;
}

const UILayoutButtons<UIFactionInformation>& UIFactionInformation::layoutButtons() {
    // The close button and the four tabs; the names must match those in the layout, as the macros
    // build the handler names from them.
    static const UILayoutButtons<UIFactionInformation> rows = {
        UI_BUTTON(UIFactionInformation, FactionInformationCloseBtn),
        UI_BUTTON(UIFactionInformation, FactionRelationsBtn),
        UI_BUTTON(UIFactionInformation, FactionKnowledgeBtn),
        UI_BUTTON(UIFactionInformation, FactionChatInquiryBtn),
        UI_BUTTON(UIFactionInformation, FactionPositionPermissionsBtn),
    };
    return rows;
}

// These two clicks are only passed on. The other three tabs have handlers written out below,
// because they also show a notice.
UI_FORWARD_BUTTON(UIFactionInformation, FactionInformationCloseBtn)
UI_FORWARD_BUTTON(UIFactionInformation, FactionPositionPermissionsBtn)

void UIFactionInformation::onClickButtonCallBack_FactionRelationsBtn(engine::Ref* sender,
                                                                     engine::ControlEvent event) {
    // The logic gets the click first and the notice follows. The notice does not depend on the
    // logic, so it appears even when none is linked.
    if (m_pLogic)
        m_pLogic->onClickButtonCallBack_FactionRelationsBtn(sender, event);
    FactionTool::tipsFunctionNotYetOpen();
}

void UIFactionInformation::onClickButtonCallBack_FactionKnowledgeBtn(engine::Ref* sender,
                                                                     engine::ControlEvent event) {
    // Same order as for the relations tab: logic if present, then the notice in either case.
    if (m_pLogic)
        m_pLogic->onClickButtonCallBack_FactionKnowledgeBtn(sender, event);
    FactionTool::tipsFunctionNotYetOpen();
}

void UIFactionInformation::onClickButtonCallBack_FactionChatInquiryBtn(engine::Ref* sender,
                                                                       engine::ControlEvent event) {
    if (m_pLogic)
        m_pLogic->onClickButtonCallBack_FactionChatInquiryBtn(sender, event);
    FactionTool::tipsFunctionNotYetOpen();
}

// Only makes the logic and does not link it; the link is made when the object is passed to
// setUILogic.
engine::Ref* UIFactionInformation::createLogic() {
    return UIFactionInformationLogic::create();
}

void UIFactionInformation::setUILogic(UIBaseLogic* logic) {
    // The cast gives null both for a null argument and for a logic of another class; in either
    // case the present link stays as it is.
    auto* information = dynamic_cast<UIFactionInformationLogic*>(logic);
    if (!information)
        return;
    // The window's own pointer is set before setUI, so a call back into the window from there
    // already finds the logic.
    m_pLogic = information;
    information->setUI(this);
}

void UIFactionInformation::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // showLayer switches holders and tab buttons but does not touch the scrolling pages, so the
    // pages of the tabs numbered below this one are hidden separately afterwards.
    showLayer(Tab::FactionInformationLayer_PositionPermissions);
    for (int tab = 0; tab < Tab::FactionInformationLayer_PositionPermissions; ++tab)
        if (m_pages[tab])
            m_pages[tab]->setVisible(false);
}

// Goes through every tab instead of tracking the previous one, so at most one is left on whatever
// the state was before. A number outside the range, such as -1, switches them all off.
void UIFactionInformation::showLayer(int tab) {
    for (int i = 0; i < Tab::FactionInformationLayer_Count; ++i) {
        // Visibility and touch handling change together, so a hidden layer does not take clicks
        // meant for the one in front.
        UIBaseLayer::setIsClickAndVisible(m_holders[i].get(), i == tab, true);
        if (m_tabs[i])
            m_tabs[i]->setHighlighted(i == tab);
    }
}

// Passes all four holders to the UI manager, not just the one in front, so the caller need not
// know which tab is open.
void UIFactionInformation::unstackLayers() {
    for (const engine::RefPtr<engine::Layer>& holder : m_holders)
        UIManager::getInstance()->removeUI(holder.get(), false);
}

// Null for a number outside the tab range as well as for a button that the layout did not bind, so
// one null check covers both.
engine::ControlButton* UIFactionInformation::getTab(int tab) const {
    return tab >= 0 && tab < Tab::FactionInformationLayer_Count ? m_tabs[tab].get() : nullptr;
}

// The layer that showLayer switches on and off; the range rule is that of getTab.
engine::Layer* UIFactionInformation::getHolder(int tab) const {
    return tab >= 0 && tab < Tab::FactionInformationLayer_Count ? m_holders[tab].get() : nullptr;
}

// The scrolling page, as distinct from the holder layer of the same tab; again null when out of
// range.
engine::ScrollView* UIFactionInformation::getPage(int tab) const {
    return tab >= 0 && tab < Tab::FactionInformationLayer_Count ? m_pages[tab].get() : nullptr;
}

// ---- the pages ----

const UILayoutMembers<UIFactionInformation_01>& UIFactionInformation_01::layoutMembers() {
    using W = UIFactionInformation_01;
    // Names count from 1 and slots from 0, so FactionInformation1 is m_labels[0] and
    // FactionInformation6 is m_labels[5].
    static const UILayoutMembers<W> rows = {
        uiElement<&W::m_labels, 0>("FactionInformation1"), uiElement<&W::m_labels, 1>("FactionInformation2"),
        uiElement<&W::m_labels, 2>("FactionInformation3"), uiElement<&W::m_labels, 3>("FactionInformation4"),
        uiElement<&W::m_labels, 4>("FactionInformation5"), uiElement<&W::m_labels, 5>("FactionInformation6"),
    };
    return rows;
}

const UILayoutButtons<UIFactionInformation_01>& UIFactionInformation_01::layoutButtons() {
    // Left empty because this page has no buttons of its own; the table is still supplied, as in
    // the other layout classes.
    static const UILayoutButtons<UIFactionInformation_01> rows;
    return rows;
}

const UILayoutMembers<UIFactionInformation_02>& UIFactionInformation_02::layoutMembers() {
    using W = UIFactionInformation_02;
    // Two single nodes, so they are bound as plain members and not as array slots.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pFactionKnowledgeTime>("FactionKnowledgeTime"),
        uiMember<&W::m_pFactionKnowledgeTxt>("FactionKnowledgeTxt"),
    };
    return rows;
}

const UILayoutButtons<UIFactionInformation_02>& UIFactionInformation_02::layoutButtons() {
    static const UILayoutButtons<UIFactionInformation_02> rows;
    return rows;
}

const UILayoutMembers<UIFactionInformation_03>& UIFactionInformation_03::layoutMembers() {
    using W = UIFactionInformation_03;
    // FactionKnowledgeTxt is also a name in the table of UIFactionInformation_02. The tables are
    // separate for each class, so each binds its own node.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pFactionChatInquiryID>("FactionChatInquiryID"),
        uiMember<&W::m_pFactionKnowledgeTxt>("FactionKnowledgeTxt"),
        uiMember<&W::m_pFactionChatInquiryTxt>("FactionChatInquiryTxt"),
        uiMember<&W::m_pFactionChatInquiryNode>("FactionChatInquiryNode"),
    };
    return rows;
}

const UILayoutButtons<UIFactionInformation_03>& UIFactionInformation_03::layoutButtons() {
    static const UILayoutButtons<UIFactionInformation_03> rows;
    return rows;
}

const UILayoutMembers<UIFactionInformation_04>& UIFactionInformation_04::layoutMembers() {
    // Both tables of this class are empty, so loading its layout fills no member and ties no click
    // to it.
    static const UILayoutMembers<UIFactionInformation_04> rows;
    return rows;
}

const UILayoutButtons<UIFactionInformation_04>& UIFactionInformation_04::layoutButtons() {
    static const UILayoutButtons<UIFactionInformation_04> rows;
    return rows;
}
