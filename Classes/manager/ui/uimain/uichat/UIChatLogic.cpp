/*
 * Runs the chat window: it draws stored lines as bubbles, sends typed text, and handles taps on
 * names, items and portraits. Two channels are tracked apart, the one written to and the one
 * shown, because private chat has its own window and leaves the shown view alone. New lines are
 * drawn in when a channel's dirty flag is set, and drawing clears the flag. Other parts of the
 * game reach this code through events registered at the end of set-up and removed in
 * closeChatInfoView, which also drops the views, so drawing calls after that do nothing.
 */
#include "manager/ui/uimain/uichat/UIChatLogic.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Packets/BaiTanPacket/TOS/CGTanWeiPlayerList.h"
#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/UIShowMsg/UIShowMsg.h"
#include "common/custom/ui/CustomScrollView.h"
#include "common/utils/Decimal.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/chat/ChatData.h"
#include "data/chat/ChatInfo.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "manager/UIManager.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/uimain/social/PlayerActions.h"
#include "manager/ui/uimain/uichat/ChatInsertText.h"
#include "manager/ui/uimain/uichat/UIChat.h"
#include "manager/ui/uimain/uichat/UIChatDialogue.h"
#include "manager/ui/uimain/uichat/UIChatInteractive.h"

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/uichat/UIChatLogic";

// Events this logic handles.
constexpr int kTalkPrivately = 389;
constexpr int kRedrawShown = 390;
constexpr int kOpenWhisper = 432;
constexpr int kOpenPopup = 440;
constexpr int kOpenInsert = 442;
// Raised here.
constexpr int kAddresseeChosen = 441;

constexpr const char* kEquipOpen = "&equip{";
constexpr const char* kHeadOpen = "&head{";
constexpr const char* kHeadEnd = "}{/head}";
// The fourth number of an item link is optional and read as 0 when absent; with fewer than three
// the tap is ignored.
constexpr int kEquipNumbersNeeded = 3;

using chatinsert::chatStore;
using chatinsert::textAt;

// The lines run from oldest to newest, the reverse of the bubble arrays. Null when there is no
// store.
engine::Array* linesOf(int channel) {
    ChatData* store = chatStore();
    return store ? store->getChatInfoArray(static_cast<ChatChannel>(channel)) : nullptr;
}

// The popup's actions on its target.
void viewPlayer(int id, const std::string&) {
    // The sign is dropped, so -7 and 7 view the same player; the other actions pass the id
    // unchanged.
    playeractions::viewPlayer(std::abs(id));
}

void befriend(int id, const std::string&) {
    playeractions::befriend(id);
}

// The one action that uses the name. The others take it too, so that they all fit
// PopupAction::act.
void whisper(int id, const std::string& name) {
    playeractions::whisper(id, name);
}

void inviteToTeam(int id, const std::string&) {
    playeractions::inviteToTeam(id);
}

void inviteToGuild(int id, const std::string&) {
    playeractions::inviteToGuild(id);
}

void giveFlowers(int id, const std::string&) {
    playeractions::giveFlowers(id);
}

void askToTrade(int id, const std::string&) {
    playeractions::askToTrade(id);
}

// Builds and sends its packet here, where the other actions go through playeractions.
void visitStall(int id, const std::string&) {
    Packets::CGTanWeiPlayerList message;
    message.m_nOwnerID = id;
    SocketOutputStream::SendPacket(&message);
}

// One popup button's behaviour. The handler text is used for logging only; the row's position
// decides which button it serves.
struct PopupAction {
    const char* handler;
    // Null: the button only closes the popup.
    void (*act)(int id, const std::string& name);
    // True for trading and visiting a stall, where the chat window closes after the popup.
    bool closesChat;
};

// Index 0 is the close button, 1 to 8 the buttons of that number.
constexpr PopupAction kPopupActions[] = {
    {"onClickButtonCallBack_UIChatInteractiveCloseBtn", nullptr, false},
    {"onClickButtonCallBack_UIChatInteractiveBtn01", viewPlayer, false},
    {"onClickButtonCallBack_UIChatInteractiveBtn02", befriend, false},
    {"onClickButtonCallBack_UIChatInteractiveBtn03", whisper, false},
    {"onClickButtonCallBack_UIChatInteractiveBtn04", inviteToTeam, false},
    {"onClickButtonCallBack_UIChatInteractiveBtn05", inviteToGuild, false},
    {"onClickButtonCallBack_UIChatInteractiveBtn06", giveFlowers, false},
    {"onClickButtonCallBack_UIChatInteractiveBtn07", askToTrade, true},
    {"onClickButtonCallBack_UIChatInteractiveBtn08", visitStall, true},
};

} // namespace

// Gives null when there is no window. The result is autoreleased, so the caller has to retain it
// to keep it.
UIChatLogic* UIChatLogic::createUIChatLogic(UIChat* window) {
    auto* logic = new UIChatLogic();
    // A failed object has not been autoreleased yet, so it is deleted directly.
    if (!logic->initUIChatLogic(window)) {
        delete logic;
        return nullptr;
    }
    logic->autorelease();
    return logic;
}

// The steps build on each other: views and bubble arrays come first, then the flags, and only then
// a channel change that may draw.
bool UIChatLogic::initUIChatLogic(UIChat* window) {
    if (!window)
        return false;
    m_pUIChat = window;
    for (std::size_t i = 0; i < chatchannels::kViewCount; ++i) {
        m_arrViews[i] = window->getView(i);
        m_arrBubbles[i] = engine::Array::create();
    }
    // Every channel starts dirty, so the first time one is shown its view is built from the store.
    m_arrDirty.fill(1);
    m_pInsertMap = engine::Dictionary::create();
    // Sets the visibility of all views at once; later changes touch just the old and the new one.
    // The call after it does nothing if 0 is already the send channel.
    initChatInfoView(m_nShownChannel);
    changeChatChannel(0);
    if (CustomEditBox* box = window->getTextBox())
        box->setDelegate(this);
    // Last, so no event can arrive while the views or the insert map are still missing, and a
    // failed set-up leaves nothing registered.
    registerEvent();
    return true;
}

void UIChatLogic::editBoxReturn(engine::EditBox* /*editBox*/) {}

void UIChatLogic::scrollViewDidZoom(engine::ScrollView* /*view*/) {}

// Each id listed here needs a case in onEvent, or it falls through to the default and is ignored.
// closeChatInfoView undoes the registration by object, not by id.
void UIChatLogic::registerEvent() {
    for (int id :
         {kTalkPrivately, kRedrawShown, kOpenWhisper, static_cast<int>(Events::CE_UI_CHAT_INIT_REFRESH),
          kOpenPopup, kOpenInsert, static_cast<int>(Events::CE_UI_CHAT_CLOSE_UICHATWHISPER),
          static_cast<int>(Events::CE_UI_CHAT_INSERT_GOOD)})
        Events::EventInterface::PushCallbackEvent(id, this,
                                                  static_cast<Events::EVENT_EXE>(&UIChatLogic::onEvent));
}

// Returns 1 on each path, also after an exception. The person events carry the role id in
// nParam1[1] and the name in text slot 2.
int UIChatLogic::onEvent(Events::EventInfo& info) {
    try {
        const Events::EVENTPARAM* param = info.executeParam;
        switch (info.eventID) {
        case kTalkPrivately: {
            const std::string* name = param ? textAt(*param, 2) : nullptr;
            if (!name)
                return 1;
            // The chat window is brought up first, since choosing an addressee can open the
            // whisper window.
            if (m_pUIChat && !m_pUIChat->isVisible())
                m_pUIChat->setIsClickAndVisible(true, true);
            // A name can be found only when param is set, so param needs no second test.
            selectChatPrivate(param->nParam1[1], *name);
            return 1;
        }
        // The flag has to be set first, because a full update skips a clean channel. If the window
        // is hidden the flag stays set and a later update draws the lines.
        case kRedrawShown:
            setChannelDirty(m_nShownChannel);
            updateChatInfoInView(true);
            return 1;
        case kOpenWhisper:
            createUIChatWhisper();
            return 1;
        case Events::CE_UI_CHAT_INIT_REFRESH:
            engine::log("CE_UI_CHAT_INIT_REFRESH");
            // The tab is set separately: changeChatChannel does not touch the tabs, and returns
            // early when 0 is already the send channel.
            if (m_pUIChat)
                m_pUIChat->setBtnEnable(chatchannels::tabOfChannel(0));
            changeChatChannel(0);
            return 1;
        case kOpenPopup: {
            const std::string* name = param ? textAt(*param, 2) : nullptr;
            const int roleId = param ? param->nParam1[1] : 0;
            // Only another player: announcements and system lines have none.
            if (!name || roleId < 1 || Utils::isMyselfWithID(roleId))
                return 1;
            // Stored before the popup opens, as its buttons read the target when pressed. A
            // further event while the popup is up changes its target.
            m_nInteractiveRoleID = roleId;
            m_strInteractiveRoleName = *name;
            createUIChatInteractive();
            return 1;
        }
        case kOpenInsert:
            showChatInsertView();
            return 1;
        case Events::CE_UI_CHAT_INSERT_GOOD: {
            // While the whisper window is visible the item is not put into this window's text box.
            UIBaseLayer* whisperWindow = m_pUIChatWhisper.get();
            if (param && (!whisperWindow || !whisperWindow->isVisible()))
                selectChatItem(param->nParam1[1], param->nParam1[2], param->nParam1[3], param->nParam1[4],
                               param->nParam1[5]);
            return 1;
        }
        case Events::CE_UI_CHAT_CLOSE_UICHATWHISPER:
            if (UIBaseLayer* whisperWindow = m_pUIChatWhisper.get()) {
                whisperWindow->setIsClickAndVisible(false, true);
                // Comes before the removal and the clearing of the field, either of which could
                // give up the last reference to the window.
                chatinsert::keepForFrame(whisperWindow);
                whisperWindow->removeFromParent();
            }
            m_pUIChatWhisper = nullptr;
            return 1;
        default:
            return 1;
        }
    } catch (...) {
        // Exceptions end here, so one bad event does not break the caller that is handing out
        // events.
        MyAssert(kSource, __LINE__, "onEvent", "FALSE", "%s", "");
    }
    return 1;
}

// A channel without a view leaves every view hidden.
void UIChatLogic::initChatInfoView(int channel) {
    for (std::size_t i = 0; i < m_arrViews.size(); ++i)
        if (CustomScrollView* view = m_arrViews[i].get())
            view->setVisible(static_cast<int>(i) == channel);
}

// Sets where typed text goes. Choosing private opens the whisper window and leaves the shown view
// as it is: with channel 0 shown, text then goes to private while channel 0 stays on screen.
// Choosing the current send channel again does nothing, so a closed whisper window is reopened
// through its event instead.
void UIChatLogic::changeChatChannel(int channel) {
    if (channel == CHAT_CHANNEL_UNUSED || channel == m_nSendChannel)
        return;
    m_nSendChannel = channel;
    if (channel == CHAT_CHANNEL_PRIVATE) {
        createUIChatWhisper();
        m_bResetTab = false;
        return;
    }
    changeChatInfoView(channel);
}

// Private is turned away here, so it never becomes the shown channel through this method.
void UIChatLogic::changeChatInfoView(int channel) {
    if (channel == CHAT_CHANNEL_PRIVATE || channel == m_nShownChannel)
        return;
    if (CustomScrollView* shown = getView(m_nShownChannel))
        shown->setVisible(false);
    if (CustomScrollView* next = getView(channel))
        next->setVisible(true);
    // Must precede the update, which reads m_nShownChannel to find what to draw.
    m_nShownChannel = channel;
    updateChatInfoInView(true);
}

// A channel out of range is ignored here, and isChannelDirty reports it as clean.
void UIChatLogic::setChannelDirty(int channel) {
    if (channel >= 0 && channel < chatchannels::kChannelCount)
        m_arrDirty[channel] = 1;
}

bool UIChatLogic::isChannelDirty(int channel) const {
    return channel >= 0 && channel < chatchannels::kChannelCount && m_arrDirty[channel] != 0;
}

// Bounded by the number of views, not of channels, so a valid channel can still give null. It also
// gives null after closeChatInfoView has emptied the array.
CustomScrollView* UIChatLogic::getView(int channel) const {
    return channel >= 0 && channel < static_cast<int>(m_arrViews.size()) ? m_arrViews[channel].get()
                                                                         : nullptr;
}

engine::Array* UIChatLogic::getBubbles(int channel) const {
    return channel >= 0 && channel < static_cast<int>(m_arrBubbles.size()) ? m_arrBubbles[channel].get()
                                                                           : nullptr;
}

// Draws the shown channel if it is dirty. A full update rebuilds the view from the store and needs
// a visible window; the other kind adds a bubble for the newest line and reuses the rest. Other
// channels keep their flags until they are shown.
void UIChatLogic::updateChatInfoInView(bool full) {
    const int channel = m_nShownChannel;
    engine::Array* bubbles = getBubbles(channel);
    CustomScrollView* view = getView(channel);
    if (!bubbles || !view || !view->getContainer())
        return;
    if (full) {
        // Leaving before the flag is cleared keeps the work pending while the window is hidden.
        if (!m_pUIChat || !m_pUIChat->isVisible() || !m_arrDirty[channel])
            return;
        m_arrDirty[channel] = 0;
        rebuildView(channel);
        return;
    }
    if (!m_arrDirty[channel])
        return;
    m_arrDirty[channel] = 0;
    // placeBubbles adds the bubbles to the container again, so they must leave it first. The array
    // still holds them, so they survive the removal.
    for (engine::Ref* bubble : bubbles->data())
        static_cast<engine::Node*>(bubble)->removeFromParent();
    engine::Array* lines = linesOf(channel);
    const std::size_t stored = lines ? lines->count() : 0;
    // The short way suits one new line since the last pass. With 11 bubbles, 12 stored lines pass
    // (12 > 12 is false), while 13 force a rebuild, as one bubble could not close the gap.
    if (stored == 0 || bubbles->count() == 0 || stored > bubbles->count() + 1) {
        rebuildView(channel);
        return;
    }
    // The newest line is last in the store but first among the bubbles, hence index 0.
    if (UIBaseLayer* newest = createChatItem(dynamic_cast<ChatInfo*>(lines->lastObject()), engine::Size()))
        bubbles->insertObject(newest, 0);
    // Counts by stored lines, not bubbles. If the store dropped its oldest line to take a new one,
    // 20 lines meet 21 bubbles, and the oldest bubble stays out of the container.
    const float height = placeBubbles(channel, stored);
    // Removing one is enough, since a pass adds at most one bubble.
    if (bubbles->count() > kBubblesMax)
        bubbles->removeLastObject();
    fitContainer(channel, height);
}

// Discards the channel's bubbles and makes new ones, whatever the flag says; the caller clears the
// flag.
void UIChatLogic::rebuildView(int channel) {
    engine::Array* bubbles = getBubbles(channel);
    CustomScrollView* view = getView(channel);
    if (!bubbles || !view || !view->getContainer())
        return;
    view->getContainer()->removeAllChildren();
    bubbles->removeAllObjects();
    // Walks from the newest line to the oldest: for 3 lines i is 2, 1, 0, and for none the body
    // never runs. A line that gives no bubble is skipped, so the bubble count, not the line count,
    // goes to placeBubbles.
    if (engine::Array* lines = linesOf(channel))
        for (std::size_t i = lines->count(); i-- > 0;)
            if (UIBaseLayer* bubble =
                    createChatItem(dynamic_cast<ChatInfo*>(lines->objectAtIndex(i)), engine::Size()))
                bubbles->addObject(bubble);
    fitContainer(channel, placeBubbles(channel, bubbles->count()));
}

// Stacks up to count bubbles from y 0, newest first, and returns the total height. They must not
// be in a container already.
float UIChatLogic::placeBubbles(int channel, std::size_t count) {
    engine::Array* bubbles = getBubbles(channel);
    CustomScrollView* view = getView(channel);
    engine::Node* container = view ? view->getContainer() : nullptr;
    if (!bubbles || !container)
        return 0;
    float y = 0;
    for (std::size_t i = 0; i < count && i < bubbles->count(); ++i) {
        auto* bubble = static_cast<engine::Node*>(bubbles->objectAtIndex(i));
        bubble->setPosition(engine::Point(0, y));
        container->addChild(bubble);
        // Heights are cut to whole units: 40.6 and 30.2 put the second bubble at 40 and return 70.
        y += static_cast<float>(static_cast<int>(bubble->getContentSize().height));
        UIManager::getInstance()->setTouchPriority(bubble);
    }
    return y;
}

// Grows the content but never shrinks it: a height of 300 in a container of 400 changes nothing.
void UIChatLogic::fitContainer(int channel, float height) {
    CustomScrollView* view = getView(channel);
    engine::Node* container = view ? view->getContainer() : nullptr;
    if (!container || height < container->getContentSize().height)
        return;
    view->setContentSize(engine::Size(container->getContentSize().width, height));
    view->updateInset();
}

// Empty when the window or its box is absent, which sendChatInfo treats as nothing to send.
std::string UIChatLogic::inputText() const {
    CustomEditBox* box = m_pUIChat ? m_pUIChat->getTextBox() : nullptr;
    return box ? box->getText() : std::string();
}

void UIChatLogic::setInputText(const std::string& text) {
    if (CustomEditBox* box = m_pUIChat ? m_pUIChat->getTextBox() : nullptr)
        box->setText(text);
}

// Sends the typed text to the send channel, shows that channel and empties the box. An exception
// on the way skips the emptying, so the text is kept.
void UIChatLogic::sendChatInfo() {
    try {
        std::string text = inputText();
        if (text.empty())
            return;
        // size() counts bytes, so a character of several bytes counts several times. The limit
        // applies to the text as typed, before markup lengthens it, and text over the limit stays
        // in the box to be shortened.
        if (text.size() > kSendMax) {
            UIShowMsg msg(kTooLongText);
            msg.m_nShowType = 5;
            msg << UIShowMsg::SHOWMSG;
            return;
        }
        // Turns inserted items in the text into their markup with the help of the insert map.
        text = chatinsert::toMarkup(text, *m_pInsertMap);
        netSendChatInfo(m_nSendChannel, text, m_strPrivateRoleName);
        // Has no effect for private, which has no view to switch to.
        changeChatInfoView(m_nSendChannel);
        setInputText("");
    } catch (...) {
        MyAssert(kSource, __LINE__, "sendChatInfo", "FALSE", "%s", "");
    }
}

void UIChatLogic::netSendChatInfo(int channel, const std::string& text, const std::string& name) {
    // The server reads a line starting with "#" itself, whatever the channel.
    if (!text.empty() && text[0] == '#') {
        // Uses the private channel's sender, with the line itself passed as the name too.
        if (const chatchannels::ChannelRow* row = chatchannels::channelRow(CHAT_CHANNEL_PRIVATE))
            row->send(text, text);
        return;
    }
    // A channel without a row or a sender drops the text silently.
    const chatchannels::ChannelRow* row = chatchannels::channelRow(channel);
    if (row && row->send)
        row->send(text, name);
}

// Builds the bubble for one line, with one layout for the player's own lines and another for
// everybody else's. Null for a null line or when the layout's root is not the expected class;
// callers skip such lines.
UIBaseLayer* UIChatLogic::createChatItem(ChatInfo* line, const engine::Size& /*size*/) {
    if (!line)
        return nullptr;
    const bool own = Utils::isMyselfWithID(line->getRoleId());
    engine::Node* root = CCBLoader::GetMe()->GetNode(own ? kDialogue02Layout : kDialogue01Layout, m_pUIChat);
    if (own) {
        auto* bubble = dynamic_cast<UIChatDialogue02*>(root);
        if (!bubble)
            return nullptr;
        bubble->setUIChatLogic(this);
        bubble->initData(line);
        return bubble;
    }
    auto* bubble = dynamic_cast<UIChatDialogue01*>(root);
    if (!bubble)
        return nullptr;
    bubble->setUIChatLogic(this);
    bubble->initData(line);
    return bubble;
}

// Makes a player the private addressee. An empty name changes nothing.
void UIChatLogic::selectChatPrivate(int roleId, const std::string& name) {
    if (name.empty())
        return;
    // Name and id are stored before the channel change, which may open the whisper window.
    m_strPrivateRoleName = name;
    m_nPrivateRoleID = roleId;
    changeChatChannel(CHAT_CHANNEL_PRIVATE);
    Events::EVENTPARAM param;
    param.nParam1[1] = roleId;
    param.pParam[2] = engine::String::create(name);
    // Still needed when private was already the send channel: changeChatChannel then returns at
    // once, and this event alone announces the new addressee.
    Events::EventInterface::ExecuteCallbackEvent(kAddresseeChosen, &param);
}

void UIChatLogic::selectChatItem(int goodsId, int ownerId, int cell, int mountId, int quality) {
    // A hidden window is shown and refreshed before the item goes into its text box.
    if (m_pUIChat && !m_pUIChat->isVisible()) {
        m_pUIChat->setIsClickAndVisible(true, true);
        m_pUIChat->refreshUIChat();
    }
    chatinsert::insertItem(m_pUIChat ? m_pUIChat->getTextBox() : nullptr, *m_pInsertMap, goodsId, ownerId,
                           cell, mountId, quality);
}

bool UIChatLogic::insertContent(const std::string& text) {
    return chatinsert::insertContent(m_pUIChat ? m_pUIChat->getTextBox() : nullptr, text);
}

// Counts from the current text, so links the player has deleted from the box no longer count.
int UIChatLogic::getInsertGoodNum() const {
    return chatinsert::itemLinkCount(inputText(), *m_pInsertMap);
}

// The popup is loaded on first use and reused until closeUIChatInteractive drops it. The field is
// set only after a successful load, so after a failure the next tap tries again.
void UIChatLogic::createUIChatInteractive() {
    if (!m_pUIChat)
        return;
    UIChatInteractive* popup = m_pUIChatInteractive.get();
    if (!popup) {
        popup = dynamic_cast<UIChatInteractive*>(CCBLoader::GetMe()->GetNode(kInteractiveLayout, m_pUIChat));
        if (!popup) {
            engine::log("UIChatInteractive did not load from %s", kInteractiveLayout);
            return;
        }
        m_pUIChat->addChild(popup);
        popup->centerToParentWindow();
        popup->setUIChatLogic(this);
        m_pUIChatInteractive = popup;
    }
    popup->setIsClickAndVisible(true, true);
}

void UIChatLogic::closeUIChatInteractive() {
    engine::log("closeUIChatInteractive");
    UIChatInteractive* popup = m_pUIChatInteractive.get();
    // Cleared before the popup is touched, so a nested call finds nothing to close.
    m_pUIChatInteractive = nullptr;
    if (!popup)
        return;
    // The press usually comes from a button inside this popup, so it is kept past the removal
    // below.
    chatinsert::keepForFrame(popup);
    popup->setIsClickAndVisible(false, true);
    popup->removeFromParent();
}

// The button must be 0 to 8, as it indexes the table unchecked. Button 7 asks to trade, closes the
// popup and then the chat window; button 0 just closes the popup.
void UIChatLogic::runPopupButton(int button) {
    const PopupAction& action = kPopupActions[button];
    engine::log("%s", action.handler);
    // Closing the chat window lets this logic go; it stays for the press.
    engine::RefPtr<UIChatLogic> self(this);
    if (action.act)
        action.act(m_nInteractiveRoleID, m_strInteractiveRoleName);
    closeUIChatInteractive();
    if (action.closesChat)
        closeChatInfoView();
}

#define UICHAT_POPUP_BUTTON(Name, Index)                                                                     \
    void UIChatLogic::onClickButtonCallBack_##Name(engine::Ref*, engine::ControlEvent) {                     \
        runPopupButton(Index);                                                                               \
    }
// The index must match the number in the name, since it alone selects the table row.
UICHAT_POPUP_BUTTON(UIChatInteractiveCloseBtn, 0)
UICHAT_POPUP_BUTTON(UIChatInteractiveBtn01, 1)
UICHAT_POPUP_BUTTON(UIChatInteractiveBtn02, 2)
UICHAT_POPUP_BUTTON(UIChatInteractiveBtn03, 3)
UICHAT_POPUP_BUTTON(UIChatInteractiveBtn04, 4)
UICHAT_POPUP_BUTTON(UIChatInteractiveBtn05, 5)
UICHAT_POPUP_BUTTON(UIChatInteractiveBtn06, 6)
UICHAT_POPUP_BUTTON(UIChatInteractiveBtn07, 7)
UICHAT_POPUP_BUTTON(UIChatInteractiveBtn08, 8)
#undef UICHAT_POPUP_BUTTON

void UIChatLogic::onClickChatUnit(engine::Ref* unit) {
    // The tapped unit arrives as its markup text; any other kind of object is ignored.
    const auto* content = dynamic_cast<const engine::String*>(unit);
    if (!content)
        return;
    const std::string& text = content->getString();
    const std::size_t head = text.find(kHeadOpen);
    if (head != std::string::npos) {
        // For "&head{Ann,42}{/head}" start is 6, the comma is at 9 and the closing mark at 12,
        // giving the name "Ann" and the id 42.
        const std::size_t start = head + std::char_traits<char>::length(kHeadOpen);
        const std::size_t comma = text.find(',', start);
        // A missing comma is carried over as npos, so the single test below covers both marks.
        const std::size_t close = comma == std::string::npos ? comma : text.find(kHeadEnd, comma + 1);
        if (close == std::string::npos)
            return;
        int roleId = 0;
        // Only another player: the server's own lines and the own name pick nobody.
        if (!decimal::whole(text.substr(comma + 1, close - comma - 1), roleId) || roleId < 1 ||
            Utils::isMyselfWithID(roleId))
            return;
        // A tapped head only records the player in the shared chat data; it does not open the
        // popup here.
        if (ChatSocialData* picked = DataManager::getInstance()->m_pChatSocialData.get()) {
            picked->setRoleId(roleId);
            picked->setRoleName(text.substr(start, comma - start));
        }
        return;
    }
    if (text.find(kEquipOpen) == std::string::npos)
        return;
    const std::vector<int> numbers = chatinsert::itemNumbers(text);
    if (numbers.size() < kEquipNumbersNeeded)
        return;
    Events::EVENTPARAM param;
    // The first two numbers change places: a link with 5, 7, 9 gives 7, 5, 9 and then 0 for the
    // absent fourth.
    param.nParam1[0] = numbers[1];
    param.nParam1[1] = numbers[0];
    param.nParam1[2] = numbers[2];
    param.nParam1[3] = numbers.size() > 3 ? numbers[3] : 0;
    param.pParam[4] = m_pUIChat;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_LOOKEQUIP, &param);
}

// Ends this logic's work and removes the window. A caller that still needs the logic afterwards
// must hold a reference, as runPopupButton does.
void UIChatLogic::closeChatInfoView() {
    m_pInsertMap->removeAllObjects();
    for (auto& view : m_arrViews)
        view = nullptr;
    for (auto& bubbles : m_arrBubbles)
        bubbles = nullptr;
    // Done before the window goes, so no event reaches a logic whose views are gone.
    Events::EventInterface::DelCallbackEventByObject(this);
    m_bResetTab = true;
    UIChat* window = m_pUIChat;
    if (!window)
        return;
    // Kept first, because removeMe may give up the last reference while the window's own code is
    // still running.
    chatinsert::keepForFrame(window);
    window->setIsClickAndVisible(false, true);
    window->removeMe();
}
