#pragma once
// The whisper window's controller. It keeps one contact button per private
// conversation of the chat store (at most five, the newest on top and
// selected), shows the selected conversation as bubbles, turns the text box
// into chat markup and sends it to the selected partner, looks players up by
// name, fills the friend chooser and inserts emotes and bag items into the
// text box. The conversations live in the chat store and outlast it.
#include <string>

#include "common/Event/EventDefine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/RefPtr.h"
#include "engine/base/WeakRef.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLayer.h"
#include "manager/ui/UIBaseLogic.h"

class ChatFriendList;
class ChatInfo;
class UIChatSelectfriends;
class UIChatWhisper;
class UIChatWhisperLeftBtn;

class UIChatWhisperLogic : public UIBaseLogic {
public:
    static constexpr const char* kLeftBtnLayout = "20130603/Files/Chat/UIChatWhisperLeftBtn.ccbi";
    static constexpr const char* kDialogue01Layout = "20130603/Files/Chat/UIChatWhisperDialogue01.ccbi";
    static constexpr const char* kDialogue02Layout = "20130603/Files/Chat/UIChatWhisperDialogue02.ccbi";
    static constexpr const char* kSelectfriendsLayout = "20130603/Files/Chat/UIChatSelectfriends.ccbi";
    static constexpr const char* kSelectfriendsListLayout =
        "20130603/Files/Chat/UIChatSelectfriendsList.ccbi";
    // Contact buttons the column holds.
    static constexpr int kContactsMax = 5;
    // Shown when a sixth contact is asked for.
    static constexpr int kTooManyContactsText = 100274;

    // A new logic with its events registered, auto-released.
    static UIChatWhisperLogic* createChatWhisperLogic();
    ~UIChatWhisperLogic() override;

    // Registers the events and makes the contact-button list.
    bool initData();
    // Keeps the window (not held: the window holds the logic) and rebuilds
    // the contact column from the store's conversations.
    void initData(UIChatWhisper* window);

    // Events 436, 437, 438, 441, 443 and 444; each keeps its registration.
    virtual int onEvent(Events::EventInfo& info);
    virtual void registerEvent();

    // --- the contact column ---
    // An existing contact's button pressed, else a new selected contact
    // (text 100274 when five exist).
    void createPrivateDialog(int roleId, const std::string& name, int level, int school);
    // The column rebuilt, the newest contact on top and selected.
    void refreshLeftbtn();
    // The current contact and its dialogue.
    void refreshChatView(int roleId, const std::string& name);
    // The current conversation as bubbles, newest at the bottom.
    void updateChatInfoInView();
    // Removes the contact and forgets its conversation.
    void closeLeftbtn(UIChatWhisperLeftBtn* button, int roleId);
    // An own or other bubble of the line, auto-released; null when its layout fails.
    UIBaseLayer* createChatItem(ChatInfo* line, const engine::Size& size);
    // A tapped link of a bubble: an item link raises 256.
    void onClickChatUnit(engine::Ref* unit);

    // --- the text box ---
    void sendChatInfo();
    bool insertContent(const std::string& text);
    int getInsertGoodNum() const;

    // --- the friend chooser ---
    void showSelectFriendView(const ChatFriendList& friends);
    void closeSelectFriendView();

    // --- buttons of the windows ---
    void onClickButtonCallBack_UIChatWhisperCloseButton(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIChatWhisperInsertButton(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIChatWhisperSendButton(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIChatWhisperButton001(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIChatWhisperButton002(engine::Ref* sender, engine::ControlEvent event);
    // Deselects every contact.
    void onClickButtonCallBack_UIChatWhisperLeftBtn01(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIChatWhisperLeftBtnClose(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIChatWhisperDialogue01Btn01(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIChatWhisperDialogue02Btn01(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIChatSelectfriendsListBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIChatSelectfriendsCloseBtn(engine::Ref* sender, engine::ControlEvent event);

    UIChatWhisper* getUIChatWhisper() const { return m_pUIChatWhisper.get(); }
    engine::Array* getLeftButtons() const { return m_pLeftButtons.get(); }
    UIChatSelectfriends* getSelectfriends() const { return m_pSelectfriends.get(); }
    int getCurrentRoleID() const { return m_nCurrentRoleID; }
    const std::string& getCurrentRoleName() const { return m_strCurrentRoleName; }
    engine::Dictionary* getInsertMap() const { return m_pInsertMap.get(); }

private:
    // Whether the window exists and is shown: only then it takes insertions.
    bool takesInsertions() const;

    // Not held: the window holds the logic.
    engine::WeakRef<UIChatWhisper> m_pUIChatWhisper;
    engine::RefPtr<engine::Array> m_pLeftButtons;
    engine::WeakRef<UIChatSelectfriends> m_pSelectfriends;
    int m_nCurrentRoleID = 0;
    std::string m_strCurrentRoleName;
    engine::RefPtr<engine::Dictionary> m_pInsertMap;
};
