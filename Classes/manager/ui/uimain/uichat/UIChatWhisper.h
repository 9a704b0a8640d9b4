#pragma once
// The whisper windows: the whisper window over the chat window (contact
// column, dialogue, text box, name search and friend chooser button), one
// contact button per conversation, the friend chooser and its rows. They
// bind, fill and forward; UIChatWhisperLogic decides.
#include <string>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomControlButton.h"
#include "common/custom/ui/CustomEditBox.h"
#include "common/custom/ui/CustomScrollView.h"
#include "common/custom/ui/CustomSpriteButton.h"
#include "data/chat/ChatFriendList.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/Control.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIChatWhisperLogic;

class UIChatWhisper : public UILayoutWindow<UIChatWhisper, UIChatWhisperLogic>,
                      public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Chat/UIChatWhisper.ccbi";
    // Characters of the name box and of the text box.
    static constexpr int kNameMax = 64;
    static constexpr int kTextMax = 25;

    UI_LAYOUT_CREATOR(UIChatWhisper)
    static const UILayoutMembers<UIChatWhisper>& layoutMembers();
    static const UILayoutButtons<UIChatWhisper>& layoutButtons();
    // Both boxes set up, the dialogue part hidden until a contact exists.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    // Holds the logic (the previous one let go); null is ignored.
    void setUIChatWhisperLogic(UIChatWhisperLogic* logic);
    UIChatWhisperLogic* getUIChatWhisperLogic() const { return m_pLogic; }

    UI_BUTTON_HANDLER(UIChatWhisperCloseButton)
    UI_BUTTON_HANDLER(UIChatWhisperInsertButton)
    UI_BUTTON_HANDLER(UIChatWhisperSendButton)
    UI_BUTTON_HANDLER(UIChatWhisperButton001)
    UI_BUTTON_HANDLER(UIChatWhisperButton002)

    CCSpriteButton* getCloseButton() const { return m_pCloseButton.get(); }
    CCSpriteButton* getInsertButton() const { return m_pInsertButton.get(); }
    CCSpriteButton* getSendButton() const { return m_pSendButton.get(); }
    engine::Control* getSearchButton() const { return m_pSearchButton.get(); }
    engine::Control* getFriendsButton() const { return m_pFriendsButton.get(); }
    CustomScrollView* getDialogueView() const { return m_pDialogueView.get(); }
    engine::LabelTTF* getNameLabel() const { return m_pNameLabel.get(); }
    CustomEditBox* getNameBox() const { return m_pNameBox.get(); }
    CustomEditBox* getTextBox() const { return m_pTextBox.get(); }
    engine::Node* getLeftNode() const { return m_pLeftNode.get(); }
    engine::Node* getDialogueNode() const { return m_pDialogueNode.get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pCloseButton;
    engine::RefPtr<CCSpriteButton> m_pInsertButton;
    engine::RefPtr<CCSpriteButton> m_pSendButton;
    engine::RefPtr<CustomScrollView> m_pLeftView;
    engine::RefPtr<CustomScrollView> m_pDialogueView;
    engine::RefPtr<engine::Control> m_pSearchButton;
    engine::RefPtr<engine::Control> m_pFriendsButton;
    engine::RefPtr<engine::LabelTTF> m_pNameLabel;
    engine::RefPtr<CustomEditBox> m_pNameBox;
    engine::RefPtr<CustomEditBox> m_pTextBox;
    engine::RefPtr<engine::Node> m_pLeftNode;
    engine::RefPtr<engine::Node> m_pDialogueNode;
};
UI_LAYOUT_LOADER(UIChatWhisper, engine::LayerLoader)

// One conversation's button in the contact column.
class UIChatWhisperLeftBtn : public UILayoutWindow<UIChatWhisperLeftBtn, UIChatWhisperLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Chat/UIChatWhisperLeftBtn.ccbi";

    UI_LAYOUT_CREATOR(UIChatWhisperLeftBtn)
    static const UILayoutMembers<UIChatWhisperLeftBtn>& layoutMembers();
    static const UILayoutButtons<UIChatWhisperLeftBtn>& layoutButtons();
    // Kept, not held: the logic holds its buttons.
    void setUIChatWhisperLogic(UIChatWhisperLogic* logic) { m_pLogic = logic; }
    void initData(int roleId, const std::string& name, int level, int school);
    int getPlayerID() const { return m_nPlayerID; }
    const std::string& getPlayerName() const { return m_strPlayerName; }

    // Selected: the close button shown and the main button disabled.
    void setSelected(bool selected);
    bool isSelected() const;
    // What the main button does: every contact deselected, this one
    // selected, and the dialogue switched to it when it was not selected.
    void select();

    UI_BUTTON_HANDLER(UIChatWhisperLeftBtn01)
    UI_BUTTON_HANDLER(UIChatWhisperLeftBtnClose)

    engine::Control* getMainButton() const { return m_pMainButton.get(); }
    CustomSpriteButton* getCloseButton() const { return m_pCloseButton.get(); }
    engine::LabelTTF* getNameLabel() const { return m_pNameLabel.get(); }
    engine::LabelTTF* getSchoolLabel() const { return m_pSchoolLabel.get(); }
    engine::LabelTTF* getLevelLabel() const { return m_pLevelLabel.get(); }

private:
    engine::RefPtr<engine::Control> m_pMainButton;
    engine::RefPtr<CustomSpriteButton> m_pCloseButton;
    engine::RefPtr<engine::LabelTTF> m_pNameLabel;
    engine::RefPtr<engine::LabelTTF> m_pSchoolLabel;
    engine::RefPtr<engine::LabelTTF> m_pLevelLabel;
    int m_nPlayerID = 0;
    std::string m_strPlayerName;
};
UI_LAYOUT_LOADER(UIChatWhisperLeftBtn, engine::LayerLoader)

// The friend chooser.
class UIChatSelectfriends : public UILayoutWindow<UIChatSelectfriends, UIChatWhisperLogic>,
                            public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Chat/UIChatSelectfriends.ccbi";

    UI_LAYOUT_CREATOR(UIChatSelectfriends)
    static const UILayoutMembers<UIChatSelectfriends>& layoutMembers();
    static const UILayoutButtons<UIChatSelectfriends>& layoutButtons();
    // The rows' view gets an empty container of its view size.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void setUIChatWhisperLogic(UIChatWhisperLogic* logic) { m_pLogic = logic; }

    UI_BUTTON_HANDLER(UIChatSelectfriendsCloseBtn)

    CCSpriteButton* getCloseButton() const { return m_pCloseButton.get(); }
    CustomScrollView* getScrollView() const { return m_pScrollView.get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pCloseButton;
    engine::RefPtr<CustomScrollView> m_pScrollView;
};
UI_LAYOUT_LOADER(UIChatSelectfriends, engine::LayerLoader)

// One friend of the chooser.
class UIChatSelectfriendsList : public UILayoutWindow<UIChatSelectfriendsList, UIChatWhisperLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Chat/UIChatSelectfriendsList.ccbi";

    UI_LAYOUT_CREATOR(UIChatSelectfriendsList)
    static const UILayoutMembers<UIChatSelectfriendsList>& layoutMembers();
    static const UILayoutButtons<UIChatSelectfriendsList>& layoutButtons();
    void setUIChatWhisperLogic(UIChatWhisperLogic* logic) { m_pLogic = logic; }
    void initData(const ChatFriendList::ChatFriendData& person);

    // Closes the chooser, then raises 436 on this friend.
    UI_BUTTON_HANDLER(UIChatSelectfriendsListBtn)

    int getPlayerID() const { return m_nPlayerID; }
    const std::string& getPlayerName() const { return m_strPlayerName; }
    CustomControlButton* getButton() const { return m_pButton.get(); }
    engine::LabelTTF* getNameLabel() const { return m_pNameLabel.get(); }
    engine::LabelTTF* getSchoolLabel() const { return m_pSchoolLabel.get(); }
    engine::LabelTTF* getLevelLabel() const { return m_pLevelLabel.get(); }

private:
    engine::RefPtr<engine::LabelTTF> m_pNameLabel;
    engine::RefPtr<engine::LabelTTF> m_pSchoolLabel;
    engine::RefPtr<engine::LabelTTF> m_pLevelLabel;
    engine::RefPtr<CustomControlButton> m_pButton;
    int m_nPlayerID = 0;
    std::string m_strPlayerName;
    int m_nLevel = 0;
    int m_nSchool = 0;
};
UI_LAYOUT_LOADER(UIChatSelectfriendsList, engine::LayerLoader)
