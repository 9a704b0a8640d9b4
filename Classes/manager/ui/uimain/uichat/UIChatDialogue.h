#pragma once
// The chat window's speech bubbles: UIChatDialogue01 for another player's
// line, UIChatDialogue02 for an own line. Each shows its line's channel
// flag, the sender's VIP mark, portrait and name line, and the text as rich
// text in the channel's colour, on a background as wide as the wider of text
// and name. The own bubble grows to the left. Pressing the portrait of
// another player's line opens the interaction popup on that player.
#include "common/custom/ui/CustomLabelTTFLink.h"
#include "data/chat/ChatInfo.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/Control.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/uichat/UIChatLogic.h"

// The stretchable background's fixed left and right parts together (thirds
// of the picture when it has no insets); the chat and whisper bubbles grow
// by them.
float chatBubbleInsets(const engine::Scale9Sprite& background);
// The sender's VIP badge: frame "vip%02d.png" from level 1, else the
// transparent picture.
void showChatVipMark(engine::Sprite* mark, int vipLevel);
// The line's text in the label: line spacing 5, the colour when one is given;
// another player's text (sender id 1 or more) is read with emotes and item
// links only.
void showChatText(CustomLabelTTFLink& label, const ChatInfo& line, const engine::Colour3B* colour);
// Event 440 on the line's sender, for another player only (sender id 1 or more).
void raiseChatSenderPopup(const ChatInfo* line);
constexpr int kChatLineSpacing = 5;
constexpr const char* kChatTransparentPicture = "20130603/Resources/gap_transparent1x1.png";

// The nodes a bubble binds, in its class (the binding table's slots).
#define UICHAT_BUBBLE_SLOTS(W)                                                                               \
    friend class UIChatBubble<W>;                                                                            \
    engine::RefPtr<engine::Sprite> m_pPortrait;                                                              \
    engine::RefPtr<engine::Control> m_pPortraitButton;                                                       \
    engine::RefPtr<engine::Scale9Sprite> m_pBackground;                                                      \
    engine::RefPtr<engine::LabelTTF> m_pNameLabel;                                                           \
    engine::RefPtr<CustomLabelTTFLink> m_pTextLabel;                                                         \
    engine::RefPtr<engine::Sprite> m_pFlag;                                                                  \
    engine::RefPtr<engine::Sprite> m_pVipMark;

// What both bubbles share; W is the bubble's class.
template <class W> class UIChatBubble : public UILayoutWindow<W, UIChatLogic> {
public:
    static constexpr const char* kTransparentPicture = kChatTransparentPicture;
    static constexpr const char* kSystemPortrait = "ChatLogo2.png";
    static constexpr int kLineSpacing = kChatLineSpacing;
    // Room after the name in the width rule.
    static constexpr float kNameMargin = 20;

    // Kept, not held: the logic outlives its bubbles.
    void setUIChatLogic(UIChatLogic* logic) { this->m_pLogic = logic; }
    // Fills the bubble from the line, which it keeps.
    void initData(ChatInfo* line);
    ChatInfo* getChatInfo() const { return m_pChatInfo.get(); }

    engine::Sprite* getPortrait() const { return self().m_pPortrait.get(); }
    engine::Control* getPortraitButton() const { return self().m_pPortraitButton.get(); }
    engine::Scale9Sprite* getBackground() const { return self().m_pBackground.get(); }
    engine::LabelTTF* getNameLabel() const { return self().m_pNameLabel.get(); }
    CustomLabelTTFLink* getTextLabel() const { return self().m_pTextLabel.get(); }
    engine::Sprite* getFlag() const { return self().m_pFlag.get(); }
    engine::Sprite* getVipMark() const { return self().m_pVipMark.get(); }

protected:
    // Raises 440 on the sender of another player's line.
    void pressPortrait();
    // The background grown to this width (its height kept); the bubble's own placement.
    virtual void placeBackground(float width) = 0;
    // The bound nodes live in the bubble's class, whose binding table names them.
    const W& self() const { return static_cast<const W&>(*this); }

    engine::RefPtr<ChatInfo> m_pChatInfo;
};

class UIChatDialogue01 : public UIChatBubble<UIChatDialogue01> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Chat/UIChatDialogue01.ccbi";
    UI_LAYOUT_CREATOR(UIChatDialogue01)
    static const UILayoutMembers<UIChatDialogue01>& layoutMembers();
    static const UILayoutButtons<UIChatDialogue01>& layoutButtons();
    UI_BUTTON_HANDLER(UIChatDialogue01Btn01)

protected:
    // Hangs from the portrait's height.
    void placeBackground(float width) override;

private:
    UICHAT_BUBBLE_SLOTS(UIChatDialogue01)
};
UI_LAYOUT_LOADER(UIChatDialogue01, engine::LayerLoader)

class UIChatDialogue02 : public UIChatBubble<UIChatDialogue02> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Chat/UIChatDialogue02.ccbi";
    UI_LAYOUT_CREATOR(UIChatDialogue02)
    static const UILayoutMembers<UIChatDialogue02>& layoutMembers();
    static const UILayoutButtons<UIChatDialogue02>& layoutButtons();
    UI_BUTTON_HANDLER(UIChatDialogue02Btn01)

    engine::Node* getWidthNode() const { return m_pWidthNode.get(); }

protected:
    // Keeps its right edge; the width node takes the width.
    void placeBackground(float width) override;

private:
    UICHAT_BUBBLE_SLOTS(UIChatDialogue02)
    engine::RefPtr<engine::Node> m_pWidthNode;
};
UI_LAYOUT_LOADER(UIChatDialogue02, engine::LayerLoader)
