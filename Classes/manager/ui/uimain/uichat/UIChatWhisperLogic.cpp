/*
 * Runs the private chat window: the column of contact buttons, the open conversation, the input
 * box and the friend chooser. Events come in through onEvent, which opens a contact, redraws the
 * conversation or inserts into the box. Adding or closing a contact ends in refreshLeftbtn, which
 * makes the newest button current and hands its id and name to refreshChatView. That pair is
 * shared state: drawing finds the lines by the id, and sending addresses the message by the name.
 * The lines themselves stay in the chat store, and the view is rebuilt from there on each redraw.
 */
#include "manager/ui/uimain/uichat/UIChatWhisperLogic.h"

#include <vector>

#include "Packets/chat/CGChatFriendList.h"
#include "Packets/chat/CGChatPrivate.h"
#include "Packets/chat/CGChatSelectPeople.h"
#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/UIShowMsg/UIShowMsg.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/chat/ChatData.h"
#include "data/chat/ChatFriendList.h"
#include "data/chat/ChatInfo.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "manager/UIManager.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/uimain/uichat/ChatInsertText.h"
#include "manager/ui/uimain/uichat/UIChatWhisper.h"
#include "manager/ui/uimain/uichat/UIChatWhisperDialogue.h"

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/uichat/UIChatWhisperLogic";

// Events handled.
constexpr int kPersonFound = 436;
constexpr int kFriendList = 437;
constexpr int kLineArrived = 438;
constexpr int kAddresseeChosen = 441;
constexpr int kFaceChosen = 443;
// Raised.
constexpr int kOpenInsert = 442;

// onClickChatUnit reads numbers[0] to numbers[2], so fewer than three would run past the end.
constexpr int kEquipNumbersNeeded = 3;
constexpr int kShowKind = 5;

using chatinsert::chatStore;
using chatinsert::textAt;

// The cast is unchecked. It holds because createPrivateDialog puts in only buttons that passed its
// dynamic_cast; the index must be below the count.
UIChatWhisperLeftBtn* buttonAt(engine::Array* buttons, std::size_t i) {
    return static_cast<UIChatWhisperLeftBtn*>(buttons->objectAtIndex(i));
}

} // namespace

// The result is autoreleased, so a caller that wants to keep the logic has to hold it. On failure
// the object is not yet in the autorelease pool, which is why a plain delete is right there.
UIChatWhisperLogic* UIChatWhisperLogic::createChatWhisperLogic() {
    auto* logic = new UIChatWhisperLogic();
    if (!logic->initData()) {
        delete logic;
        return nullptr;
    }
    logic->autorelease();
    return logic;
}

UIChatWhisperLogic::~UIChatWhisperLogic() {
    engine::log("~UIChatWhisperLogic");
    // The registrations carry the bare this pointer, so they have to go before the object does.
    Events::EventInterface::DelCallbackEventByObject(this);
    engine::log("~UIChatWhisperLogicend");
}

bool UIChatWhisperLogic::initData() {
    m_pLeftButtons = engine::Array::create();
    m_pInsertMap = engine::Dictionary::create();
    if (!m_pLeftButtons || !m_pInsertMap)
        return false;
    // Comes last because the handlers use both containers. After a failed creation nothing is
    // registered.
    registerEvent();
    return true;
}

void UIChatWhisperLogic::initData(UIChatWhisper* window) {
    try {
        // Set before the contacts are made, as createPrivateDialog and the refreshes it starts all
        // reach the window through this member.
        m_pUIChatWhisper = window;
        ChatData* store = chatStore();
        engine::IntDictionary* conversations = store ? store->getPrivateChatInfo() : nullptr;
        if (!conversations)
            return;
        // The store may change while the buttons are made: walk a copy of its keys.
        std::vector<int> partners;
        for (const auto& entry : conversations->entries())
            partners.push_back(entry.first);
        // Each contact added refreshes the column, so the last one added ends up as the open
        // conversation.
        for (int partner : partners)
            if (ChatInfo* record = store->getPrivatePeopleInfo(partner))
                createPrivateDialog(record->getRoleId(), record->getRoleName(), record->getRoleGrade(),
                                    record->getRoleSchool());
    } catch (...) {
        MyAssert(kSource, __LINE__, "initData", "FALSE", "%s", "");
    }
}

void UIChatWhisperLogic::registerEvent() {
    // The event id is cast to int because a braced list in a range for needs one element type.
    for (int id : {kPersonFound, kFriendList, kLineArrived, kAddresseeChosen, kFaceChosen,
                   static_cast<int>(Events::CE_UI_CHAT_INSERT_GOOD)})
        Events::EventInterface::PushCallbackEvent(
            id, this, static_cast<Events::EVENT_EXE>(&UIChatWhisperLogic::onEvent));
}

// The meaning of the parameter slots depends on the event, so each case reads its own. Every path
// returns 1, and an exception is reported here instead of passing into the code that raised the
// event.
int UIChatWhisperLogic::onEvent(Events::EventInfo& info) {
    try {
        const Events::EVENTPARAM* param = info.executeParam;
        if (!param)
            return 1;
        switch (info.eventID) {
        case kPersonFound: {
            const std::string* name = textAt(*param, 2);
            if (!name)
                return 1;
            const int roleId = param->nParam1[1], level = param->nParam1[3], school = param->nParam1[4];
            // The record goes into the store before the contact is opened, since opening redraws
            // the conversation from the store. If no record can be made, the button is still
            // opened.
            if (ChatInfo* record = ChatInfo::create()) {
                record->setRoleId(roleId);
                record->setRoleName(*name);
                record->setRoleGrade(level);
                record->setRoleSchool(school);
                if (ChatData* store = chatStore())
                    store->addPrivateInfo(record);
            }
            createPrivateDialog(roleId, *name, level, school);
            return 1;
        }
        case kFriendList:
            if (const auto* friends = static_cast<const ChatFriendList*>(param->pParam[1]))
                showSelectFriendView(*friends);
            return 1;
        case kLineArrived: {
            auto* line = static_cast<ChatInfo*>(param->pParam[1]);
            if (!line)
                return 1;
            const int sender = line->getRoleId();
            // With contact 12 open, a line from 12 or from the player only redraws the view. A
            // line from 30 goes to createPrivateDialog, which selects the button of 30 or adds
            // one. The line is not stored here; the redraw shows what the store already holds.
            if (Utils::isMyselfWithID(sender) || sender == m_nCurrentRoleID)
                updateChatInfoInView();
            else
                createPrivateDialog(sender, line->getRoleName(), line->getRoleGrade(), line->getRoleSchool());
            return 1;
        }
        // Only sends the chosen name. The contact's button is made under kPersonFound, where the
        // id, level and school are known.
        case kAddresseeChosen: {
            const std::string* name = textAt(*param, 2);
            if (!name)
                return 1;
            Packets::CGChatSelectPeople message;
            message.m_strRoleName = *name;
            SocketOutputStream::SendPacket(&message);
            return 1;
        }
        case kFaceChosen:
            // takesInsertions also proves that the window exists, which the unchecked get() below
            // relies on.
            if (takesInsertions())
                chatinsert::insertFace(m_pUIChatWhisper.get()->getTextBox(), *m_pInsertMap,
                                       param->nParam1[1]);
            return 1;
        case Events::CE_UI_CHAT_INSERT_GOOD:
            // The item is entered with m_pInsertMap, the same map that sendChatInfo later uses to
            // turn the box's text into markup.
            if (takesInsertions())
                chatinsert::insertItem(m_pUIChatWhisper.get()->getTextBox(), *m_pInsertMap, param->nParam1[1],
                                       param->nParam1[2], param->nParam1[3], param->nParam1[4],
                                       param->nParam1[5]);
            return 1;
        default:
            return 1;
        }
    } catch (...) {
        MyAssert(kSource, __LINE__, "onEvent", "FALSE", "%s", "");
    }
    return 1;
}

// While the window is absent or hidden, chosen faces and items are dropped and not saved for
// later.
bool UIChatWhisperLogic::takesInsertions() const {
    UIChatWhisper* window = m_pUIChatWhisper.get();
    return window && window->isVisible();
}

void UIChatWhisperLogic::createPrivateDialog(int roleId, const std::string& name, int level, int school) {
    try {
        // One button per role id. This search comes before the limit check, so a known contact can
        // still be opened when the column is full; its stored name and level are not renewed.
        for (std::size_t i = 0; i < m_pLeftButtons->count(); ++i) {
            UIChatWhisperLeftBtn* button = buttonAt(m_pLeftButtons.get(), i);
            if (button->getPlayerID() == roleId) {
                button->select();
                return;
            }
        }
        // At the limit the player gets a message and the open conversation stays as it is.
        if (m_pLeftButtons->count() >= static_cast<std::size_t>(kContactsMax)) {
            UIShowMsg msg(kTooManyContactsText);
            msg.m_nShowType = kShowKind;
            msg << UIShowMsg::SHOWMSG;
            return;
        }
        UIChatWhisper* window = m_pUIChatWhisper.get();
        auto* button =
            dynamic_cast<UIChatWhisperLeftBtn*>(CCBLoader::GetMe()->GetNode(kLeftBtnLayout, window));
        // Null when the layout fails to load and also when its root is of another type.
        if (!button) {
            engine::log("UIChatWhisperLeftBtn did not load from %s", kLeftBtnLayout);
            return;
        }
        button->setUIChatWhisperLogic(this);
        button->initData(roleId, name, level, school);
        // Appended at the end, and refreshLeftbtn treats the last button as the newest and opens
        // it.
        m_pLeftButtons->addObject(button);
        refreshLeftbtn();
    } catch (...) {
        MyAssert(kSource, __LINE__, "createPrivateDialog", "FALSE", "%s", "");
    }
}

void UIChatWhisperLogic::refreshLeftbtn() {
    UIChatWhisper* window = m_pUIChatWhisper.get();
    const std::size_t count = m_pLeftButtons->count();
    if (window && window->getDialogueNode())
        window->getDialogueNode()->setVisible(count != 0);
    engine::Node* column = window ? window->getLeftNode() : nullptr;
    // The same buttons are added again below, so m_pLeftButtons has to keep them alive while they
    // have no parent.
    if (column)
        column->removeAllChildren();
    for (std::size_t i = 0; i < count; ++i) {
        UIChatWhisperLeftBtn* button = buttonAt(m_pLeftButtons.get(), i);
        if (column) {
            column->addChild(button);
            button->setIsClickAndVisible(true, true);
        }
        // The newest button sits at 0 and older ones at lower y. With three buttons 50 high,
        // indexes 0, 1 and 2 get -100, -50 and 0.
        button->setPosition(
            engine::Point(0, -static_cast<float>(count - 1 - i) * button->getContentSize().height));
        button->setSelected(i + 1 == count);
    }
    // With no contact left, the id 0 and an empty name replace the old partner, so the closed
    // conversation does not stay current.
    if (count == 0) {
        refreshChatView(0, std::string());
        return;
    }
    UIChatWhisperLeftBtn* newest = buttonAt(m_pLeftButtons.get(), count - 1);
    refreshChatView(newest->getPlayerID(), newest->getPlayerName());
}

void UIChatWhisperLogic::refreshChatView(int roleId, const std::string& name) {
    // Both are set before the redraw, which looks up the lines by the new id.
    m_nCurrentRoleID = roleId;
    m_strCurrentRoleName = name;
    UIChatWhisper* window = m_pUIChatWhisper.get();
    if (window && window->getNameLabel())
        window->getNameLabel()->setString(name);
    updateChatInfoInView();
}

void UIChatWhisperLogic::updateChatInfoInView() {
    try {
        UIChatWhisper* window = m_pUIChatWhisper.get();
        CustomScrollView* view = window ? window->getDialogueView() : nullptr;
        engine::Node* container = view ? view->getContainer() : nullptr;
        if (!container)
            return;
        ChatData* store = chatStore();
        engine::IntDictionary* conversations = store ? store->getPrivateChatInfo() : nullptr;
        // Null when the partner has no conversation in the store; the old bubbles are then still
        // removed and the view stays empty.
        engine::Array* lines =
            conversations ? conversations->objectForKeyAs<engine::Array>(m_nCurrentRoleID) : nullptr;
        container->removeAllChildren();
        float used = 0;
        // Walks from the newest line to the oldest, so the newest sits at 0 and older ones at
        // growing y. Testing before the decrement keeps the unsigned index from wrapping: a count
        // of 3 gives 2, 1, 0, and a count of 0 gives no pass.
        for (std::size_t i = lines ? lines->count() : 0; i-- > 0;) {
            UIBaseLayer* bubble =
                createChatItem(dynamic_cast<ChatInfo*>(lines->objectAtIndex(i)), container->getContentSize());
            // A line without a bubble takes no height, so it leaves no gap.
            if (!bubble)
                continue;
            container->addChild(bubble);
            bubble->setPosition(engine::Point(0, used));
            // The height is cut to a whole number, which keeps the positions whole: after a bubble
            // 60.7 high the next one starts at 60.
            used += static_cast<float>(static_cast<int>(bubble->getContentSize().height));
            UIManager::getInstance()->setTouchPriority(bubble);
        }
        if (used >= container->getContentSize().height)
            view->setContentSize(engine::Size(container->getContentSize().width, used));
        else
            view->setContentSize(view->getViewSize());
        view->updateInset();
    } catch (...) {
        MyAssert(kSource, __LINE__, "updateChatInfoInView", "FALSE", "%s", "");
    }
}

void UIChatWhisperLogic::closeLeftbtn(UIChatWhisperLeftBtn* button, int roleId) {
    try {
        if (button) {
            // The button's own press closes it: it outlives the handler.
            chatinsert::keepForFrame(button);
            button->removeFromParent();
            m_pLeftButtons->removeObject(button);
        }
        // The button has left the array and the conversation is cleared before the refresh, so
        // neither comes back in it. Closing any contact, even one that isn't open, makes the
        // newest remaining one current. The store is cleared by id, also when no button is given.
        if (ChatData* store = chatStore())
            store->clearPrivateDataWithKey(roleId);
        refreshLeftbtn();
    } catch (...) {
        MyAssert(kSource, __LINE__, "closeLeftbtn", "FALSE", "%s", "");
    }
}

UIBaseLayer* UIChatWhisperLogic::createChatItem(ChatInfo* line, const engine::Size& /*size*/) {
    if (!line)
        return nullptr;
    UIChatWhisper* window = m_pUIChatWhisper.get();
    // The sender's id alone decides the bubble kind. The caller has to add the returned bubble to
    // a parent and place it.
    if (Utils::isMyselfWithID(line->getRoleId())) {
        auto* bubble =
            dynamic_cast<UIChatWhisperDialogue02*>(CCBLoader::GetMe()->GetNode(kDialogue02Layout, window));
        if (!bubble)
            return nullptr;
        // Must come before initData, which passes the logic to the text label as its click target.
        bubble->setUIChatWhisperLogic(this);
        bubble->initData(line);
        return bubble;
    }
    auto* bubble =
        dynamic_cast<UIChatWhisperDialogue01*>(CCBLoader::GetMe()->GetNode(kDialogue01Layout, window));
    if (!bubble)
        return nullptr;
    bubble->setUIChatWhisperLogic(this);
    bubble->initData(line);
    return bubble;
}

void UIChatWhisperLogic::onClickChatUnit(engine::Ref* unit) {
    // Anything but a string is ignored, as the item's numbers are read from the clicked text.
    const auto* content = dynamic_cast<const engine::String*>(unit);
    if (!content)
        return;
    const std::vector<int> numbers = chatinsert::itemNumbers(content->getString());
    if (numbers.size() < kEquipNumbersNeeded)
        return;
    Events::EVENTPARAM param;
    // The first two numbers change places: 7, 9, 2 in the text are passed on as 9, 7, 2.
    param.nParam1[0] = numbers[1];
    param.nParam1[1] = numbers[0];
    param.nParam1[2] = numbers[2];
    param.pParam[4] = m_pUIChatWhisper.get();
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_LOOKEQUIP, &param);
}

void UIChatWhisperLogic::sendChatInfo() {
    try {
        UIChatWhisper* window = m_pUIChatWhisper.get();
        CustomEditBox* box = window ? window->getTextBox() : nullptr;
        if (!box || box->getText().empty())
            return;
        // The box holds the readable form of faces and items; the map of insertions is needed to
        // build the form that is sent.
        const std::string text = chatinsert::toMarkup(box->getText(), *m_pInsertMap);
        box->setText(text);
        Packets::CGChatPrivate message;
        message.m_strRoleName = m_strCurrentRoleName;
        message.m_strText = text;
        SocketOutputStream::SendPacket(&message);
        // Emptied only after the packet is handed over. If that throws, the box keeps the markup
        // text. No bubble is added here: the player's own line appears when a kLineArrived redraw
        // finds it in the store.
        box->setText("");
    } catch (...) {
        MyAssert(kSource, __LINE__, "sendChatInfo", "FALSE", "%s", "");
    }
}

bool UIChatWhisperLogic::insertContent(const std::string& text) {
    UIChatWhisper* window = m_pUIChatWhisper.get();
    // Without a window the box is passed on as null, so the called function has to accept that.
    return chatinsert::insertContent(window ? window->getTextBox() : nullptr, text);
}

int UIChatWhisperLogic::getInsertGoodNum() const {
    UIChatWhisper* window = m_pUIChatWhisper.get();
    CustomEditBox* box = window ? window->getTextBox() : nullptr;
    // Counts the links in the box's present text, so one the player has deleted no longer counts;
    // without a box the answer is 0.
    return box ? chatinsert::itemLinkCount(box->getText(), *m_pInsertMap) : 0;
}

void UIChatWhisperLogic::showSelectFriendView(const ChatFriendList& friends) {
    try {
        UIChatWhisper* window = m_pUIChatWhisper.get();
        if (!window)
            return;
        UIChatSelectfriends* chooser = m_pSelectfriends.get();
        if (!chooser) {
            chooser =
                dynamic_cast<UIChatSelectfriends*>(CCBLoader::GetMe()->GetNode(kSelectfriendsLayout, window));
            if (!chooser) {
                engine::log("UIChatSelectfriends did not load from %s", kSelectfriendsLayout);
                return;
            }
            window->addChild(chooser);
            chooser->setIsClickAndVisible(true, true);
            chooser->centerToParentWindow();
            chooser->setUIChatWhisperLogic(this);
            // Kept only once the chooser is loaded and placed. After a failed load the member
            // stays null, and the next friend list tries again.
            m_pSelectfriends = chooser;
        }
        CustomScrollView* view = chooser->getScrollView();
        engine::Node* container = view ? view->getContainer() : nullptr;
        if (!container)
            return;
        // A second answer while the chooser is open replaces its rows.
        container->removeAllChildren();
        // The rows are remembered because the shift for a short list is known only after all
        // heights are added up.
        std::vector<engine::Node*> rows;
        float total = 0;
        for (const ChatFriendList::ChatFriendData& person : friends.getFriends()) {
            auto* row = dynamic_cast<UIChatSelectfriendsList*>(
                CCBLoader::GetMe()->GetNode(kSelectfriendsListLayout, window));
            if (!row)
                continue;
            row->setUIChatWhisperLogic(this);
            container->addChild(row);
            row->initData(person);
            // Rows are stacked upwards in list order: with rows 40 high the first friend is at 0,
            // the second at 40, the third at 80.
            row->setPosition(engine::Point(0, total));
            total += row->getContentSize().height;
            rows.push_back(row);
        }
        const engine::Size viewSize = view->getViewSize();
        if (total > viewSize.height) {
            view->setContentSize(engine::Size(viewSize.width, total));
        } else {
            // A list shorter than the view is moved up to its top edge. With a view 300 high and
            // three rows of 40, the shift is 180, so the rows sit at 180, 220 and 260 and end at
            // 300.
            for (engine::Node* row : rows)
                row->setPositionY(row->getPosition().y + viewSize.height - total);
            view->setContentSize(viewSize);
        }
        view->updateInset();
    } catch (...) {
        MyAssert(kSource, __LINE__, "showSelectFriendView", "FALSE", "%s", "");
    }
}

void UIChatWhisperLogic::closeSelectFriendView() {
    UIChatSelectfriends* chooser = m_pSelectfriends.get();
    // Cleared at once, so a second call finds nothing to close and the next friend list builds a
    // new chooser.
    m_pSelectfriends = nullptr;
    if (!chooser)
        return;
    // Closed from one of its own rows, it outlives that row's handler.
    chatinsert::keepForFrame(chooser);
    chooser->setIsClickAndVisible(false, true);
    chooser->removeFromParent();
}

void UIChatWhisperLogic::onClickButtonCallBack_UIChatWhisperCloseButton(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_UIChatWhisperCloseButton");
    // Removing the window lets this logic go; it stays for the press.
    engine::RefPtr<UIChatWhisperLogic> self(this);
    // Unregistered before the two events go out, so this logic handles no chat event while the
    // window is being closed. The destructor does the same for every other way the logic ends.
    Events::EventInterface::DelCallbackEventByObject(this);
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_CHAT_CLOSE_UICHATWHISPER);
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_CHAT_INIT_REFRESH);
}

void UIChatWhisperLogic::onClickButtonCallBack_UIChatWhisperInsertButton(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_UIChatWhisperInsertButton");
    // Carries no data. What the player picks comes back to onEvent as a separate event.
    Events::EventInterface::ExecuteCallbackEvent(kOpenInsert);
}

void UIChatWhisperLogic::onClickButtonCallBack_UIChatWhisperSendButton(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_UIChatWhisperSendButton");
    sendChatInfo();
}

void UIChatWhisperLogic::onClickButtonCallBack_UIChatWhisperButton001(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_UIChatWhisperButton001");
    UIChatWhisper* window = m_pUIChatWhisper.get();
    CustomEditBox* box = window ? window->getNameBox() : nullptr;
    // An empty name is not sent. Otherwise this is the same request as under kAddresseeChosen,
    // with the name typed by hand.
    if (!box || box->getText().empty())
        return;
    Packets::CGChatSelectPeople message;
    message.m_strRoleName = box->getText();
    SocketOutputStream::SendPacket(&message);
}

void UIChatWhisperLogic::onClickButtonCallBack_UIChatWhisperButton002(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_UIChatWhisperButton002");
    // The chooser is not opened here but when the list arrives as kFriendList.
    Packets::CGChatFriendList message;
    SocketOutputStream::SendPacket(&message);
}

void UIChatWhisperLogic::onClickButtonCallBack_UIChatWhisperLeftBtn01(engine::Ref*, engine::ControlEvent) {
    // Clears the mark on all buttons, the pressed one included, so whatever marks the pressed one
    // has to run after this.
    for (std::size_t i = 0; i < m_pLeftButtons->count(); ++i)
        buttonAt(m_pLeftButtons.get(), i)->setSelected(false);
}

void UIChatWhisperLogic::onClickButtonCallBack_UIChatWhisperLeftBtnClose(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_UIChatWhisperLeftBtnClose");
}

void UIChatWhisperLogic::onClickButtonCallBack_UIChatWhisperDialogue01Btn01(engine::Ref*,
                                                                            engine::ControlEvent) {
    // The popup is not raised here: the bubble does that itself in pressPortrait, right after this
    // call.
    engine::log("onClickButtonCallBack_UIChatWhisperDialogue01Btn01");
}

void UIChatWhisperLogic::onClickButtonCallBack_UIChatWhisperDialogue02Btn01(engine::Ref*,
                                                                            engine::ControlEvent) {
    engine::log("onClickButtonCallBack_UIChatWhisperDialogue02Btn01");
}

void UIChatWhisperLogic::onClickButtonCallBack_UIChatSelectfriendsListBtn(engine::Ref*,
                                                                          engine::ControlEvent) {
    // Takes the chooser down without reading the chosen person from the sender. The pressed row is
    // still in its handler, which is why closeSelectFriendView keeps the chooser for the frame.
    closeSelectFriendView();
}

void UIChatWhisperLogic::onClickButtonCallBack_UIChatSelectfriendsCloseBtn(engine::Ref*,
                                                                           engine::ControlEvent) {
    closeSelectFriendView();
}
