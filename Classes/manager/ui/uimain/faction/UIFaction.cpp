/*
 * Binds the guild main window's layout nodes and buttons to members and handlers, and links the
 * window with its UIFactionLogic. Button presses and the returned notice text go out to the logic;
 * the logic's side reaches the window's labels, notice and enabled states through the setters and
 * getters. The window and the logic point at each other, so whichever goes first has to tell the
 * other: the destructor calls forgetUI, and detachLogic serves the opposite direction. Which
 * buttons are enabled comes from one table of posts, read by setButtonState.
 */
#include "manager/ui/uimain/faction/UIFaction.h"

#include "manager/ui/uimain/faction/FactionWindowSupport.h"
#include "manager/ui/uimain/faction/UIFactionLogic.h"

UI_LAYOUT_CREATE(UIFaction)

namespace {

// Which posts of the own guild enable a control: a bit per post (0 to 5);
// 0 stands for any post. Another guild's page never enables them.
constexpr unsigned kAnyPost = 0;
// Bit n stands for post n: kMaster is 2 and admits post 1 alone, while kOfficer is 6 and admits
// posts 1 and 2.
constexpr unsigned kMaster = 1u << 1;
constexpr unsigned kOfficer = (1u << 1) | (1u << 2);

// The name has to match an entry in getControl; setButtonState passes over a name that is not
// found there without any report.
struct StateRow {
    const char* name;
    unsigned posts;
};

// The controls the page's post decides; the close, member list, guild lists,
// city war and banner buttons are never disabled here.
const StateRow kStateRows[] = {
    {"FactionQuitBtn", kAnyPost},       {"FactionDismissBtn", kMaster},
    {"FactionInputNotice", kMaster},    {"FactionChangeNoticeBtn", kMaster},
    {"FactionInfoLookBtn", kAnyPost},   {"FactionTaskLookBtn", kAnyPost},
    {"FactionUpgradeLookBtn", kMaster}, {"FactionDonateLookBtn", kAnyPost},
    {"FactionMijingSetBtn", kOfficer},  {"FactionWorshipBtn", kAnyPost},
};

// For post 2, kOfficer gives 6 >> 2 = 1 and enables, while kMaster gives 2 >> 2 = 0 and disables.
// The range check comes before the shift because shifting by a negative amount or by 32 and more
// is undefined. kAnyPost is tested earlier, so such a control is enabled in the own guild even for
// a post outside the range.
bool enabledFor(unsigned posts, bool ownFaction, int post) {
    if (!ownFaction)
        return false;
    if (posts == kAnyPost)
        return true;
    return post >= 0 && post < 32 && ((posts >> post) & 1u) != 0;
}

} // namespace

// Keeps the logic from holding a pointer to a destroyed window. After detachLogic the pointer is
// null and there is nobody to tell.
UIFaction::~UIFaction() {
    if (m_pLogic)
        m_pLogic->forgetUI(this);
}

// Pairs each layout node name with the member that holds it. The table is built on the first call
// and shared by all windows of the class. A new control that is to be found by name also needs a
// row in getControl.
const UILayoutMembers<UIFaction>& UIFaction::layoutMembers() {
    static const UILayoutMembers<UIFaction> rows = {
        uiMember<&UIFaction::m_pFactionCloseBtn>("FactionCloseBtn"),
        uiMember<&UIFaction::m_pFactionFlag>("FactionFlag"),
        uiMember<&UIFaction::m_pFactionName>("FactionName"),
        uiMember<&UIFaction::m_pFactionLevel>("FactionLevel"),
        uiMember<&UIFaction::m_pFactionMasterName>("FactionMasterName"),
        uiMember<&UIFaction::m_pFactionMemberNum>("FactionMemberNum"),
        uiMember<&UIFaction::m_pFactionCopper>("FactionCopper"),
        uiMember<&UIFaction::m_pFactionBoom>("FactionBoom"),
        uiMember<&UIFaction::m_pFactionItem2Num>("FactionItem2Num"),
        uiMember<&UIFaction::m_pFactionAttack>("FactionAttack"),
        uiMember<&UIFaction::m_pFactionDefence>("FactionDefence"),
        uiMember<&UIFaction::m_pFactionHp>("FactionHp"),
        uiMember<&UIFaction::m_pFactionQuitBtn>("FactionQuitBtn"),
        uiMember<&UIFaction::m_pFactionDismissBtn>("FactionDismissBtn"),
        uiMember<&UIFaction::m_pFactionInputNotice>("FactionInputNotice"),
        uiMember<&UIFaction::m_pFactionChangeNoticeBtn>("FactionChangeNoticeBtn"),
        uiMember<&UIFaction::m_pFactionMemberListLookBtn>("FactionMemberListLookBtn"),
        uiMember<&UIFaction::m_pFactionListLookBtn>("FactionListLookBtn"),
        uiMember<&UIFaction::m_pFactionInfoLookBtn>("FactionInfoLookBtn"),
        uiMember<&UIFaction::m_pFactionTaskLookBtn>("FactionTaskLookBtn"),
        uiMember<&UIFaction::m_pFactionUpgradeLookBtn>("FactionUpgradeLookBtn"),
        uiMember<&UIFaction::m_pFactionDonateLookBtn>("FactionDonateLookBtn"),
        uiMember<&UIFaction::m_pFactionCityMasterBtn>("FactionCityMasterBtn"),
        uiMember<&UIFaction::m_pFactionMijingSetBtn>("FactionMijingSetBtn"),
        uiMember<&UIFaction::m_pFactionFlagLookBtn>("FactionFlagLookBtn"),
        uiMember<&UIFaction::m_pFactionWorshipBtn>("FactionWorshipBtn"),
    };
    return rows;
}

// The names here agree with the UI_BUTTON_HANDLER list in the class and the UI_FORWARD_BUTTON
// lines below, so a new button is added in all three places.
const UILayoutButtons<UIFaction>& UIFaction::layoutButtons() {
    // The add-member selector resolves although no node is bound for it.
    static const UILayoutButtons<UIFaction> rows = {
        UI_BUTTON(UIFaction, FactionCloseBtn),          UI_BUTTON(UIFaction, FactionQuitBtn),
        UI_BUTTON(UIFaction, FactionDismissBtn),        UI_BUTTON(UIFaction, FactionChangeNoticeBtn),
        UI_BUTTON(UIFaction, FactionMemberListLookBtn), UI_BUTTON(UIFaction, FactionListLookBtn),
        UI_BUTTON(UIFaction, FactionInfoLookBtn),       UI_BUTTON(UIFaction, FactionTaskLookBtn),
        UI_BUTTON(UIFaction, FactionUpgradeLookBtn),    UI_BUTTON(UIFaction, FactionDonateLookBtn),
        UI_BUTTON(UIFaction, FactionAddMemberBtn),      UI_BUTTON(UIFaction, FactionCityMasterBtn),
        UI_BUTTON(UIFaction, FactionMijingSetBtn),      UI_BUTTON(UIFaction, FactionFlagLookBtn),
        UI_BUTTON(UIFaction, FactionWorshipBtn),
    };
    return rows;
}

UI_FORWARD_BUTTON(UIFaction, FactionCloseBtn)
UI_FORWARD_BUTTON(UIFaction, FactionQuitBtn)
UI_FORWARD_BUTTON(UIFaction, FactionDismissBtn)
UI_FORWARD_BUTTON(UIFaction, FactionChangeNoticeBtn)
UI_FORWARD_BUTTON(UIFaction, FactionMemberListLookBtn)
UI_FORWARD_BUTTON(UIFaction, FactionListLookBtn)
UI_FORWARD_BUTTON(UIFaction, FactionInfoLookBtn)
UI_FORWARD_BUTTON(UIFaction, FactionTaskLookBtn)
UI_FORWARD_BUTTON(UIFaction, FactionUpgradeLookBtn)
UI_FORWARD_BUTTON(UIFaction, FactionDonateLookBtn)
UI_FORWARD_BUTTON(UIFaction, FactionAddMemberBtn)
UI_FORWARD_BUTTON(UIFaction, FactionCityMasterBtn)
UI_FORWARD_BUTTON(UIFaction, FactionMijingSetBtn)
UI_FORWARD_BUTTON(UIFaction, FactionFlagLookBtn)
UI_FORWARD_BUTTON(UIFaction, FactionWorshipBtn)

engine::Ref* UIFaction::createLogic() {
    return UIFactionLogic::create();
}

// The cast gives null both for no logic and for a logic of another class, so either leaves the
// present binding untouched.
void UIFaction::setUILogic(UIBaseLogic* logic) {
    if (auto* faction = dynamic_cast<UIFactionLogic*>(logic))
        setUIFactionLogic(faction);
}

// Null does not unbind; detachLogic is the way to clear the pointer. Both directions are set here,
// so a caller need not call setUI as well.
void UIFaction::setUIFactionLogic(UIFactionLogic* logic) {
    if (!logic)
        return;
    m_pLogic = logic;
    logic->setUI(this);
}

// Works on the bound member, not on the node passed in, and a layout without the notice box is
// accepted. The delegate set here is what makes editBoxReturn reach this window.
void UIFaction::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (!m_pFactionInputNotice)
        return;
    m_pFactionInputNotice->initString(kNoticeMaxLength, "");
    m_pFactionInputNotice->setDelegate(this);
}

// Showing the window again does not restart the flag's actions; whoever shows it has to run them
// anew.
void UIFaction::setVisible(bool visible) {
    UIBaseLayer::setVisible(visible);
    if (!visible && m_pFactionFlag)
        m_pFactionFlag->stopAllActions();
}

// Takes the text from the box that reports the return. With no logic bound the text goes nowhere.
void UIFaction::editBoxReturn(engine::EditBox* editBox) {
    if (editBox && m_pLogic)
        m_pLogic->editBoxReturn(editBox->getText());
}

// When nobody is typing, applyReturn calls the box's delegate, which is this window, so the text
// arrives through editBoxReturn. A missing box is handled there too.
void UIFaction::applyNoticeReturn() {
    faction_ui::applyReturn(m_pFactionInputNotice.get());
}

// The array is rebuilt on each call, so it shows the members as they are now. Null therefore has
// two meanings: an unknown name, or a known one whose node the layout did not supply. Labels and
// the flag are not listed, as they are not controls.
engine::Control* UIFaction::getControl(const std::string& name) const {
    const struct {
        const char* name;
        engine::Control* control;
    } controls[] = {
        {"FactionCloseBtn", m_pFactionCloseBtn.get()},
        {"FactionQuitBtn", m_pFactionQuitBtn.get()},
        {"FactionDismissBtn", m_pFactionDismissBtn.get()},
        {"FactionInputNotice", m_pFactionInputNotice.get()},
        {"FactionChangeNoticeBtn", m_pFactionChangeNoticeBtn.get()},
        {"FactionMemberListLookBtn", m_pFactionMemberListLookBtn.get()},
        {"FactionListLookBtn", m_pFactionListLookBtn.get()},
        {"FactionInfoLookBtn", m_pFactionInfoLookBtn.get()},
        {"FactionTaskLookBtn", m_pFactionTaskLookBtn.get()},
        {"FactionUpgradeLookBtn", m_pFactionUpgradeLookBtn.get()},
        {"FactionDonateLookBtn", m_pFactionDonateLookBtn.get()},
        {"FactionCityMasterBtn", m_pFactionCityMasterBtn.get()},
        {"FactionMijingSetBtn", m_pFactionMijingSetBtn.get()},
        {"FactionFlagLookBtn", m_pFactionFlagLookBtn.get()},
        {"FactionWorshipBtn", m_pFactionWorshipBtn.get()},
    };
    for (const auto& row : controls)
        if (name == row.name)
            return row.control;
    return nullptr;
}

// Sets every listed control both ways, so nothing is left over from the guild shown before. In the
// own guild with post 2, FactionMijingSetBtn is enabled and FactionDismissBtn disabled; for
// another guild all the listed controls are disabled, whatever the post.
void UIFaction::setButtonState(bool ownFaction, int post) {
    for (const StateRow& row : kStateRows)
        if (engine::Control* control = getControl(row.name))
            control->setEnabled(enabledFor(row.posts, ownFaction, post));
}

void UIFaction::setText(engine::LabelTTF* label, const std::string& text) {
    if (label)
        label->setString(text);
}

void UIFaction::setNotice(const std::string& text) {
    if (m_pFactionInputNotice)
        m_pFactionInputNotice->setText(text);
}
