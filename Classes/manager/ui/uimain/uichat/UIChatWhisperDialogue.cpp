/*
 * Fills the whisper bubbles from a chat line and fits their backgrounds to the text. The shared
 * template code draws the text first, since its drawn width sets the background, and leaves to the
 * virtual placeBackground the step where the two kinds differ. A portrait press goes first to the
 * logic and then to the shared popup code. The logic has to be set before the line is filled in.
 */
#include "manager/ui/uimain/uichat/UIChatWhisperDialogue.h"

#include <string>

#include "common/Event/EventInterface.h"
#include "common/utils/SharedColours.h"
#include "common/utils/Utils.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "manager/ui/uimain/uichat/UIChatDialogue.h"
#include "manager/ui/uimain/uichat/UIChatWhisperLogic.h"

UI_LAYOUT_CREATE(UIChatWhisperDialogue01)
UI_LAYOUT_CREATE(UIChatWhisperDialogue02)

namespace {

// A bubble's portrait gains this much room per unit of its scale.
constexpr float kPortraitRoom = 10;

// The text colour of a line by its channel (for channel 0 by whether the
// server sent it); null keeps the label's own colour.
const engine::Colour3B* colourOf(const ChatInfo& line) {
    using namespace SharedColours;
    switch (line.getChatChannel()) {
    case CHAT_CHANNEL_COMMON:
        // Only role ids -1 and -2 get the server colour: a line from role 57 on this channel is
        // drawn in kChatCommon.
        return &kColours[line.getRoleId() == -1 || line.getRoleId() == -2 ? kChatServer : kChatCommon];
    case CHAT_CHANNEL_TEAM:
        return &kColours[kChatTeam];
    case CHAT_CHANNEL_GUILD:
        return &kColours[kChatGuild];
    case CHAT_CHANNEL_HORN:
        return &kColours[kChatHorn];
    case CHAT_CHANNEL_PRIVATE:
        return &kColours[kChatPrivate];
    default:
        return nullptr;
    }
}

} // namespace

template <class W> void UIChatWhisperBubble<W>::initData(ChatInfo* line) {
    if (!line)
        return;
    m_pChatInfo = line;
    CustomLabelTTFLink* text = getTextLabel();
    if (text) {
        showChatText(*text, *line, colourOf(*line));
        // The label gets the current m_pLogic as its click target, so a logic set after this call
        // is not the one that hears the taps.
        text->setClickCallBack(this->m_pLogic, &UIChatWhisperLogic::onClickChatUnit);
    }
    Utils::setTexture2DByPlayerHeadID(getPortrait(), line->getHeadId());
    // Both versions of placeBackground use m_pBackground unchecked, so this test must stay in
    // front of the call. Without a label the text counts as 0 wide.
    if (getBackground())
        placeBackground(text ? text->getDrawWidthMax() : 0);
    showChatVipMark(getVipMark(), line->getVIPLevel());
}

template <class W> void UIChatWhisperBubble<W>::pressPortrait() {
    raiseChatSenderPopup(m_pChatInfo);
}

// The template's bodies stand in this source file, so other files can link only to what is
// instantiated here; a further bubble class needs its own line.
template class UIChatWhisperBubble<UIChatWhisperDialogue01>;
template class UIChatWhisperBubble<UIChatWhisperDialogue02>;

const UILayoutMembers<UIChatWhisperDialogue01>& UIChatWhisperDialogue01::layoutMembers() {
    using D = UIChatWhisperDialogue01;
    // Built once, on the first call. The node names are plain text, so the compiler can't notice
    // one that differs from the layout.
    static const UILayoutMembers<D> rows = {
        uiMember<&D::m_pPortrait>("UIChatWhisperDialogue01Playericon"),
        uiMember<&D::m_pPortraitButton>("UIChatWhisperDialogue01Btn01"),
        uiMember<&D::m_pBackground>("UIChatWhisperDialogue01talkbag"),
        uiMember<&D::m_pTextLabel>("UIChatWhisperDialogue01TxtContent"),
        uiMember<&D::m_pVipMark>("VIPFlag"),
    };
    return rows;
}

const UILayoutButtons<UIChatWhisperDialogue01>& UIChatWhisperDialogue01::layoutButtons() {
    static const UILayoutButtons<UIChatWhisperDialogue01> rows = {
        UI_BUTTON(UIChatWhisperDialogue01, UIChatWhisperDialogue01Btn01)};
    return rows;
}

void UIChatWhisperDialogue01::onClickButtonCallBack_UIChatWhisperDialogue01Btn01(engine::Ref* sender,
                                                                                 engine::ControlEvent event) {
    if (m_pLogic)
        m_pLogic->onClickButtonCallBack_UIChatWhisperDialogue01Btn01(sender, event);
    pressPortrait();
}

void UIChatWhisperDialogue01::placeBackground(float textWidth) {
    // A missing portrait counts as scale 0. With scale 1.5, insets of 40 and text 200 wide the
    // width is 10 * 1.5 + 40 + 200 = 255.
    const float portraitScale = m_pPortrait ? m_pPortrait->getScaleX() : 0;
    m_pBackground->setPreferredSize(
        engine::Size(kPortraitRoom * portraitScale + chatBubbleInsets(*m_pBackground) + textWidth,
                     m_pBackground->getContentSize().height));
}

const UILayoutMembers<UIChatWhisperDialogue02>& UIChatWhisperDialogue02::layoutMembers() {
    using D = UIChatWhisperDialogue02;
    static const UILayoutMembers<D> rows = {
        uiMember<&D::m_pPortrait>("UIChatWhisperDialogue02Playericon"),
        uiMember<&D::m_pPortraitButton>("UIChatWhisperDialogue02Btn01"),
        uiMember<&D::m_pBackground>("UIChatWhisperDialogue02talkbag"),
        uiMember<&D::m_pTextLabel>("UIChatWhisperDialogue02TxtContent"),
        uiMember<&D::m_pTextArea>("UIChatWhisperDialogue02Node"),
        uiMember<&D::m_pVipMark>("VIPFlag"),
    };
    return rows;
}

const UILayoutButtons<UIChatWhisperDialogue02>& UIChatWhisperDialogue02::layoutButtons() {
    static const UILayoutButtons<UIChatWhisperDialogue02> rows = {
        UI_BUTTON(UIChatWhisperDialogue02, UIChatWhisperDialogue02Btn01)};
    return rows;
}

void UIChatWhisperDialogue02::onClickButtonCallBack_UIChatWhisperDialogue02Btn01(engine::Ref* sender,
                                                                                 engine::ControlEvent event) {
    if (m_pLogic)
        m_pLogic->onClickButtonCallBack_UIChatWhisperDialogue02Btn01(sender, event);
    pressPortrait();
}

void UIChatWhisperDialogue02::placeBackground(float textWidth) {
    // Read before the new size is set, as the shift below needs both widths. With old width 100,
    // new width 160 and x 300 the bubble moves to 240, and 240 + 160 gives the same edge as 300 +
    // 100.
    const float oldWidth = m_pBackground->getPreferredSize().width;
    const float width = chatBubbleInsets(*m_pBackground) + textWidth;
    m_pBackground->setPreferredSize(engine::Size(width, m_pBackground->getContentSize().height));
    // The bubble grows to the left: its right edge stays where it was.
    m_pBackground->setPositionX(m_pBackground->getPosition().x + oldWidth - width);
    // The area also spans the label's own offset: with the label at x 8 and text 200 wide it is
    // 208, or 223 with the HD margin.
    if (m_pTextArea && m_pTextLabel)
        m_pTextArea->setContentSize(
            engine::Size((Utils::isHD() ? kTextMarginHD : 0) + textWidth + m_pTextLabel->getPosition().x,
                         m_pTextLabel->getContentSize().height));
}
