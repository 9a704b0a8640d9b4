#pragma once
// The whisper window's speech bubbles: UIChatWhisperDialogue01 for the other
// side's line, UIChatWhisperDialogue02 for an own line. Each shows the
// sender's portrait and VIP badge and the text as rich text in its channel's
// colour, on a background as wide as the widest drawn line; the own bubble
// keeps its right edge. A tap on another player's portrait opens the chat
// window's player popup.
#include "common/custom/ui/CustomLabelTTFLink.h"
#include "common/custom/ui/CustomSpriteButton.h"
#include "data/chat/ChatInfo.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/Control.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIChatWhisperLogic;

// The nodes a bubble binds, in its class (the binding table's slots).
#define UICHAT_WHISPER_BUBBLE_SLOTS(W)                                                                       \
    friend class UIChatWhisperBubble<W>;                                                                     \
    engine::RefPtr<engine::Sprite> m_pPortrait;                                                              \
    engine::RefPtr<CustomSpriteButton> m_pPortraitButton;                                                    \
    engine::RefPtr<engine::Scale9Sprite> m_pBackground;                                                      \
    engine::RefPtr<CustomLabelTTFLink> m_pTextLabel;                                                         \
    engine::RefPtr<engine::Sprite> m_pVipMark;

template <class W> class UIChatWhisperBubble : public UILayoutWindow<W, UIChatWhisperLogic> {
public:
    // Kept, not held: the logic outlives its bubbles.
    void setUIChatWhisperLogic(UIChatWhisperLogic* logic) { this->m_pLogic = logic; }
    // Fills the bubble from the line, which it keeps (not held: the
    // conversation holds it while the bubble is shown).
    void initData(ChatInfo* line);
    ChatInfo* getChatInfo() const { return m_pChatInfo; }

    engine::Sprite* getPortrait() const { return self().m_pPortrait.get(); }
    CustomSpriteButton* getPortraitButton() const { return self().m_pPortraitButton.get(); }
    engine::Scale9Sprite* getBackground() const { return self().m_pBackground.get(); }
    CustomLabelTTFLink* getTextLabel() const { return self().m_pTextLabel.get(); }
    engine::Sprite* getVipMark() const { return self().m_pVipMark.get(); }

protected:
    // Raises 440 on the sender of another player's line.
    void pressPortrait();
    // The background's width from the widest drawn line; the bubble's own rule.
    virtual void placeBackground(float textWidth) = 0;
    const W& self() const { return static_cast<const W&>(*this); }

    ChatInfo* m_pChatInfo = nullptr;
};

class UIChatWhisperDialogue01 : public UIChatWhisperBubble<UIChatWhisperDialogue01> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Chat/UIChatWhisperDialogue01.ccbi";
    UI_LAYOUT_CREATOR(UIChatWhisperDialogue01)
    static const UILayoutMembers<UIChatWhisperDialogue01>& layoutMembers();
    static const UILayoutButtons<UIChatWhisperDialogue01>& layoutButtons();
    UI_BUTTON_HANDLER(UIChatWhisperDialogue01Btn01)

protected:
    // Room for the portrait, the insets and the text.
    void placeBackground(float textWidth) override;

private:
    UICHAT_WHISPER_BUBBLE_SLOTS(UIChatWhisperDialogue01)
};
UI_LAYOUT_LOADER(UIChatWhisperDialogue01, engine::LayerLoader)

class UIChatWhisperDialogue02 : public UIChatWhisperBubble<UIChatWhisperDialogue02> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Chat/UIChatWhisperDialogue02.ccbi";
    // Room before the text area on high-definition screens.
    static constexpr float kTextMarginHD = 15;
    UI_LAYOUT_CREATOR(UIChatWhisperDialogue02)
    static const UILayoutMembers<UIChatWhisperDialogue02>& layoutMembers();
    static const UILayoutButtons<UIChatWhisperDialogue02>& layoutButtons();
    UI_BUTTON_HANDLER(UIChatWhisperDialogue02Btn01)

    engine::Node* getTextArea() const { return m_pTextArea.get(); }

protected:
    // Keeps its right edge; the text area takes the text's width.
    void placeBackground(float textWidth) override;

private:
    UICHAT_WHISPER_BUBBLE_SLOTS(UIChatWhisperDialogue02)
    engine::RefPtr<engine::Node> m_pTextArea;
};
UI_LAYOUT_LOADER(UIChatWhisperDialogue02, engine::LayerLoader)
