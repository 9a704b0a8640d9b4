/*
 * Binds the chat window's layout nodes and passes button presses on to its UIChatLogic. A tab
 * press runs through pressTab, which looks up the tab's row in chatchannels, moves the disabled
 * state to that tab, gives the logic the row's channel and sets the input row. The insert, send
 * and close buttons go to the logic, and without a logic they do no chat work. The logic is made
 * at the end of onNodeLoaded, when the nodes are bound and the text box is set up.
 */
#include "manager/ui/uimain/uichat/UIChat.h"

#include "common/utils/Language.h"
#include "engine/base/Log.h"

UI_LAYOUT_CREATE(UIChat)

using chatchannels::InputRow;

const UILayoutMembers<UIChat>& UIChat::layoutMembers() {
    // The index in m_arrTabs is the tab number less one, and the index in m_arrViews follows the
    // channels 0 to 4. The view names skip 02, so the order must match the view names in
    // chatchannels' channel table.
    static const UILayoutMembers<UIChat> rows = {
        uiMember<&UIChat::m_pCloseButton>("UIChatCloseButton"),
        uiElement<&UIChat::m_arrTabs, 0>("UIChatLeftButton01"),
        uiElement<&UIChat::m_arrTabs, 1>("UIChatLeftButton02"),
        uiElement<&UIChat::m_arrTabs, 2>("UIChatLeftButton03"),
        uiElement<&UIChat::m_arrTabs, 3>("UIChatLeftButton04"),
        uiElement<&UIChat::m_arrTabs, 4>("UIChatLeftButton05"),
        uiElement<&UIChat::m_arrTabs, 5>("UIChatLeftButton06"),
        uiElement<&UIChat::m_arrTabs, 6>("UIChatLeftButton07"),
        uiMember<&UIChat::m_pInsertButton>("UIChatInsertButton"),
        uiMember<&UIChat::m_pSendButton>("UIChatSendButton"),
        uiElement<&UIChat::m_arrViews, 0>("UIChatRightScrollView01"),
        uiElement<&UIChat::m_arrViews, 1>("UIChatRightScrollView03"),
        uiElement<&UIChat::m_arrViews, 2>("UIChatRightScrollView04"),
        uiElement<&UIChat::m_arrViews, 3>("UIChatRightScrollView05"),
        uiElement<&UIChat::m_arrViews, 4>("UIChatRightScrollView06"),
        uiMember<&UIChat::m_pTextBox>("UIChatTextBox"),
    };
    return rows;
}

const UILayoutButtons<UIChat>& UIChat::layoutButtons() {
    // The layout names the three row buttons' selectors without a colon.
    static const UILayoutButtons<UIChat> rows = {
        UI_BUTTON(UIChat, UIChatLeftButton01),
        UI_BUTTON(UIChat, UIChatLeftButton02),
        UI_BUTTON(UIChat, UIChatLeftButton03),
        UI_BUTTON(UIChat, UIChatLeftButton04),
        UI_BUTTON(UIChat, UIChatLeftButton05),
        UI_BUTTON(UIChat, UIChatLeftButton06),
        UI_BUTTON(UIChat, UIChatLeftButton07),
        UI_BUTTON_SELECTOR(UIChat, UIChatCloseButton, "onClickUIChatCloseButton"),
        UI_BUTTON_SELECTOR(UIChat, UIChatInsertButton, "onClickUIChatInsertButton"),
        UI_BUTTON_SELECTOR(UIChat, UIChatSendButton, "onClickUIChatSendButton"),
    };
    return rows;
}

UIChat::~UIChat() {
    if (m_pTextBox)
        m_pTextBox->setDelegate(nullptr);
}

void UIChat::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
    // Tab 1 starts out looking selected. Tab 7 is turned off here for good, since setBtnEnable
    // enables only tabs 1 to 6.
    for (int tab : {1, 7})
        if (engine::Control* button = getTab(tab))
            button->setEnabled(false);
    if (m_pTextBox) {
        m_pTextBox->setText("");
        const std::string placeholder = Language::GetText(kPlaceholderText);
        m_pTextBox->initString(UIChatLogic::kInputMax, placeholder.c_str());
        m_pTextBox->setTextAlignment(engine::kTextAlignmentLeft);
    }
    initUIChatLogic();
}

void UIChat::initUIChatLogic() {
    // A second call keeps the logic already held, together with its state.
    if (m_pLogic)
        return;
    if (UIChatLogic* logic = UIChatLogic::createUIChatLogic(this))
        holdLogic(logic);
}

void UIChat::refreshUIChat() {
    if (!m_pLogic)
        return;
    // The tab goes back to the first one before the redraw, because pressTab changes the channel
    // through the logic. The null name keeps this press out of the log.
    if (m_pLogic->getResetTab()) {
        pressTab(1, nullptr);
        m_pLogic->setResetTab(false);
    }
    // The shown channel is read after the possible tab change, and it is marked before the update
    // that follows.
    m_pLogic->setChannelDirty(m_pLogic->getShownChannel());
    m_pLogic->updateChatInfoInView(true);
}

void UIChat::setBtnEnable(int tab) {
    // Enabling everything first means the former selection need not be remembered. For tab 3, tabs
    // 1 to 6 are enabled and then 3 is disabled; a number outside 1 to 7 would leave all six
    // enabled.
    for (int i = 1; i <= 6; ++i)
        if (engine::Control* button = getTab(i))
            button->setEnabled(true);
    if (engine::Control* selected = getTab(tab))
        selected->setEnabled(false);
}

void UIChat::setInputEnabled(bool enabled) {
    for (engine::Control* control :
         {m_pInsertButton.get(), m_pSendButton.get(), static_cast<engine::Control*>(m_pTextBox.get())})
        if (control)
            control->setEnabled(enabled);
}

void UIChat::openInput() {
    setInputEnabled(true);
}

void UIChat::closeInput() {
    setInputEnabled(false);
}

void UIChat::pressTab(int tab, const char* name) {
    if (name)
        engine::log("%s", name);
    // The tab indexes the table without a check, so it must be 1 to 7. Tab 2 reads row 1, which
    // selects channel 6 and enables the input; tab 6 reads row 5, which selects channel 4 and
    // disables it.
    const chatchannels::TabRow& row = chatchannels::tabRows()[tab - 1];
    setBtnEnable(tab);
    if (m_pLogic)
        m_pLogic->changeChatChannel(row.channel);
    // InputRow::Unchanged matches neither branch, so the row keeps the state the previous tab gave
    // it.
    if (row.input == InputRow::Enabled)
        openInput();
    else if (row.input == InputRow::Disabled)
        closeInput();
}

// Number is pasted behind a 0 in the handler's name and also passed as the tab, so it must be a
// plain single digit. UICHAT_TAB(3) defines the handler of UIChatLeftButton03, which presses tab
// 3.
#define UICHAT_TAB(Number)                                                                                   \
    void UIChat::onClickButtonCallBack_UIChatLeftButton0##Number(engine::Ref*, engine::ControlEvent) {       \
        pressTab(Number, "onClickButtonCallBack_UIChatLeftButton0" #Number);                                 \
    }
UICHAT_TAB(1)
UICHAT_TAB(2)
UICHAT_TAB(3)
UICHAT_TAB(4)
UICHAT_TAB(5)
UICHAT_TAB(6)
UICHAT_TAB(7)
#undef UICHAT_TAB

void UIChat::onClickButtonCallBack_UIChatCloseButton(engine::Ref*, engine::ControlEvent) {
    // Tab 6 may have left the input row disabled, so it is enabled again before the logic closes
    // the view.
    openInput();
    if (m_pLogic)
        m_pLogic->closeChatInfoView();
}

void UIChat::onClickButtonCallBack_UIChatInsertButton(engine::Ref*, engine::ControlEvent) {
    if (m_pLogic)
        m_pLogic->showChatInsertView();
}

void UIChat::onClickButtonCallBack_UIChatSendButton(engine::Ref*, engine::ControlEvent) {
    if (m_pLogic)
        m_pLogic->sendChatInfo();
}
