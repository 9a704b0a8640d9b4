#pragma once
// The chat window's controller. It keeps the channel the input writes to and
// the channel the window shows, sends the typed line on its channel's
// message (after swapping what the player sees of inserted emotes and items
// for their markup), keeps one view of bubbles per channel in step with the
// chat store, and opens the interaction popup on a tapped sender. The window
// holds it; it does not hold the window.
#include <array>
#include <string>

#include "common/Event/EventDefine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/RefPtr.h"
#include "engine/base/WeakRef.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"
#include "manager/ui/UIBaseLayer.h"
#include "manager/ui/UIBaseLogic.h"
#include "manager/ui/uimain/uichat/ChatInsertText.h"
#include "manager/ui/uimain/uichat/UIChatChannels.h"

class ChatInfo;
class CustomScrollView;
class UIChat;
class UIChatInteractive;

namespace engine {
class Sprite;
} // namespace engine

class UIChatLogic : public UIBaseLogic, public engine::EditBoxDelegate, public engine::ScrollViewDelegate {
public:
    static constexpr const char* kDialogue01Layout = "20130603/Files/Chat/UIChatDialogue01.ccbi";
    static constexpr const char* kDialogue02Layout = "20130603/Files/Chat/UIChatDialogue02.ccbi";
    static constexpr const char* kInteractiveLayout = "20130603/Files/Chat/UIChatInteractive.ccbi";
    // Bytes a sent line may have.
    static constexpr std::size_t kSendMax = 75;
    static constexpr const char* kWhisperLayout = "20130603/Files/Chat/UIChatWhisper.ccbi";
    static constexpr const char* kInsertLayout = "20130603/Files/Chat/UIChatInsert.ccbi";
    // Characters the input may hold (Utils::getPutinLeng).
    static constexpr int kInputMax = chatinsert::kInputMax;
    // Item links one line may carry.
    static constexpr int kItemLinksMax = chatinsert::kItemLinksMax;
    // Emotes on one page of the insert panel, and in one of its rows.
    static constexpr int kFacesPerPage = 20;
    static constexpr int kFacesPerRow = 5;
    // Bubbles a view keeps.
    static constexpr std::size_t kBubblesMax = 50;
    static constexpr int kTooLongText = 1042077;

    // A new logic over the window (initUIChatLogic), auto-released; null when
    // that fails.
    static UIChatLogic* createUIChatLogic(UIChat* window);

    bool initUIChatLogic(UIChat* window);

    // --- delegates ---
    void editBoxReturn(engine::EditBox* editBox) override;
    // The emote page marker follows the page the emote view stopped on.
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

    virtual const std::string& getPrivateRoleName() const { return m_strPrivateRoleName; }
    virtual void setPrivateRoleName(const std::string& name) { m_strPrivateRoleName = name; }
    virtual int getPrivateRoleID() const { return m_nPrivateRoleID; }
    virtual void setPrivateRoleID(int id) { m_nPrivateRoleID = id; }
    // Events 389, 390, 432, 439, 440, 442, 445 and 444.
    virtual void registerEvent();
    virtual int onEvent(Events::EventInfo& info);
    // One page of the emote view (its content over its pages); another view
    // gets the check line and 0.
    virtual engine::Size cellSizeForView(engine::ScrollView* view);
    // The emote page of an offset, kept within the pages.
    virtual int indexFromOffset(const engine::Point& offset);
    virtual int _indexFromOffset(const engine::Point& offset);
    // The emote page marker onto the page's dot (nothing past the dots).
    virtual void selectTag(int page);

    // View n shown exactly when n is the channel.
    void initChatInfoView(int channel);
    // The channel the input writes to; 6 opens the whisper window.
    void changeChatChannel(int channel);
    // The channel shown, redrawn in full.
    void changeChatInfoView(int channel);
    // The shown channel: in full (true) or only its newest line (false).
    void updateChatInfoInView(bool full);
    // The send button.
    void sendChatInfo();
    void netSendChatInfo(int channel, const std::string& text, const std::string& name);
    // A new auto-released bubble of the line: the own bubble for an own line.
    UIBaseLayer* createChatItem(ChatInfo* line, const engine::Size& size);
    // The private addressee chosen; raises 441.
    void selectChatPrivate(int roleId, const std::string& name);
    // A bag item linked into the input.
    void selectChatItem(int goodsId, int ownerId, int cell, int mountId, int quality);
    // Appended when the input then holds at most 25 characters.
    bool insertContent(const std::string& text);
    // Item links in the input.
    int getInsertGoodNum() const;
    // The whisper window over the chat window (made on first use), shown.
    void createUIChatWhisper();
    // The insert panel over the chat window (made on first use with its bag
    // page), shown on its emote page.
    void showChatInsertView();
    // The emote page chosen and its grid rebuilt from the emote table.
    void initChatInsertView();
    // The emote's meaning text (or its code) into the input.
    void selectChatFace(int face);
    // The insert panel's buttons: an emote (tag = its number), the two tabs, close.
    void onClickButtonCallBack_UIChatInsert_FaceBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIChatInsert_left_01(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIChatInsert_left_02(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIChatInsertclose(engine::Ref* sender, engine::ControlEvent event);
    // The interaction popup over the chat window, on the popup target.
    void createUIChatInteractive();
    void closeUIChatInteractive();
    // A tapped link of a bubble's text: a player or an item.
    void onClickChatUnit(engine::Ref* unit);
    // The window's close.
    void closeChatInfoView();

    // The popup's buttons.
    void onClickButtonCallBack_UIChatInteractiveBtn01(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIChatInteractiveBtn02(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIChatInteractiveBtn03(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIChatInteractiveBtn04(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIChatInteractiveBtn05(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIChatInteractiveBtn06(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIChatInteractiveBtn07(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIChatInteractiveBtn08(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIChatInteractiveCloseBtn(engine::Ref* sender, engine::ControlEvent event);

    // Marks a channel's view for a rebuild before it is next shown.
    void setChannelDirty(int channel);
    bool isChannelDirty(int channel) const;
    int getShownChannel() const { return m_nShownChannel; }
    int getSendChannel() const { return m_nSendChannel; }
    bool getResetTab() const { return m_bResetTab; }
    void setResetTab(bool reset) { m_bResetTab = reset; }
    UIChat* getUIChat() const { return m_pUIChat; }
    CustomScrollView* getView(int channel) const;
    // The bubbles of a channel's view, newest first; null once closed.
    engine::Array* getBubbles(int channel) const;
    engine::Dictionary* getInsertMap() const { return m_pInsertMap.get(); }
    UIChatInteractive* getUIChatInteractive() const { return m_pUIChatInteractive.get(); }
    // The whisper window while one is made; null before.
    UIBaseLayer* getUIChatWhisper() const { return m_pUIChatWhisper.get(); }
    // The insert panel and its bag page once made; null before.
    UIBaseLayer* getUIChatInsert() const { return m_pUIChatInsert.get(); }
    UIBaseLogic* getUIChatPackLogic() const { return m_pUIChatPackLogic.get(); }
    // The emote sprites and their buttons on the emote pages.
    engine::Array* getEmoteNodes() const { return m_pEmoteNodes.get(); }
    int getInteractiveTargetID() const { return m_nInteractiveRoleID; }
    const std::string& getInteractiveTargetName() const { return m_strInteractiveRoleName; }

private:
    // The popup's actions, one per button, and what they all do after.
    void runPopupButton(int button);
    // The text box's text, or "" without a window.
    std::string inputText() const;
    void setInputText(const std::string& text);
    // Clears the view and its bubbles and builds them from the channel's
    // lines, newest at the bottom.
    void rebuildView(int channel);
    // Places the listed bubbles (at most `count`) from the bottom up; the
    // height they take.
    float placeBubbles(int channel, std::size_t count);
    // The container grows to the bubbles' height when that is taller.
    void fitContainer(int channel, float height);

    UIChat* m_pUIChat = nullptr;
    // The insert panel's bag page (with the panel).
    engine::RefPtr<UIBaseLogic> m_pUIChatPackLogic;
    std::array<engine::WeakRef<CustomScrollView>, chatchannels::kViewCount> m_arrViews;
    std::array<engine::RefPtr<engine::Array>, chatchannels::kViewCount> m_arrBubbles;
    std::array<int, chatchannels::kChannelCount> m_arrDirty{};
    // What the player sees in the input -> the markup sent in its place.
    engine::RefPtr<engine::Dictionary> m_pInsertMap;
    // The insert panel (with the panel).
    engine::RefPtr<UIBaseLayer> m_pUIChatInsert;
    bool m_bResetTab = false;
    int m_nShownChannel = 0;
    int m_nSendChannel = 0;
    // The whisper window (with the window).
    engine::WeakRef<UIBaseLayer> m_pUIChatWhisper;
    std::string m_strPrivateRoleName;
    int m_nPrivateRoleID = 0;
    // The insert panel's emote page: the page marker and dots, the view and
    // the emotes with their buttons (with the panel).
    engine::WeakRef<engine::Sprite> m_pPageMarker;
    std::array<engine::WeakRef<engine::Sprite>, 2> m_arrPageDots;
    engine::WeakRef<CustomScrollView> m_pEmoteView;
    engine::RefPtr<engine::Array> m_pEmoteNodes;
    engine::WeakRef<UIChatInteractive> m_pUIChatInteractive;
    int m_nInteractiveRoleID = 0;
    std::string m_strInteractiveRoleName;
};
