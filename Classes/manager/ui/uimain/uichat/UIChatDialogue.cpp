/*
 * Fills a speech bubble from one chat line and fits its background to the content. initData picks
 * the channel's flag row, sets flag, text, name and VIP mark, then measures them and passes a
 * width to the bubble's own placeBackground, and last sets the portrait. The logic must be set
 * before initData, which hands it to the text label as click target. The line is kept so that a
 * later press on the portrait can raise the popup for its sender.
 */
#include "manager/ui/uimain/uichat/UIChatDialogue.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "common/Event/EventInterface.h"
#include "common/utils/Language.h"
#include "common/utils/SharedColours.h"
#include "common/utils/Utils.h"
#include "engine/base/Value.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"

UI_LAYOUT_CREATE(UIChatDialogue01)
UI_LAYOUT_CREATE(UIChatDialogue02)

namespace {

constexpr int kAnyRole = 0;
// Negative because colours are indexes into SharedColours::kColours, where 0 is a usable index.
constexpr int kNoColour = -1;
constexpr int kOpenPopupEvent = 440;
constexpr int kToText = 4865;
constexpr int kToYouText = 4864;
constexpr int kSayText = 3213;
constexpr int kColonText = 3325;

// A channel's flag picture and text colour; a role id other than kAnyRole
// is the server's own line on that channel.
struct FlagRow {
    int channel;
    int roleId;
    const char* picture;
    int colour;
    bool portraitEnabled;
};

using SharedColours::ChatEntry;
// flagOf takes the first match, so rows for one role id must stand before the kAnyRole row of the
// same channel. On the common channel, role -2 gets SystemFlag.png and role 57 falls through to
// ComprehensiveFlag.png.
constexpr FlagRow kFlags[] = {
    {CHAT_CHANNEL_COMMON, -1, "AnnouncementFlag.png", ChatEntry::kChatServer, true},
    {CHAT_CHANNEL_COMMON, -2, "SystemFlag.png", ChatEntry::kChatServer, true},
    {CHAT_CHANNEL_COMMON, kAnyRole, "ComprehensiveFlag.png", ChatEntry::kChatCommon, true},
    {CHAT_CHANNEL_TEAM, kAnyRole, "TeamFlag.png", ChatEntry::kChatTeam, true},
    {CHAT_CHANNEL_GUILD, kAnyRole, "FactionFlag.png", ChatEntry::kChatGuild, true},
    {CHAT_CHANNEL_HORN, kAnyRole, "ChuanyinFlag.png", ChatEntry::kChatHorn, true},
    {CHAT_CHANNEL_SYSTEM, kAnyRole, "AnnouncementFlag.png", ChatEntry::kChatServer, false},
    {CHAT_CHANNEL_UNUSED, kAnyRole, nullptr, kNoColour, true},
    {CHAT_CHANNEL_PRIVATE, kAnyRole, "WhisperFlag.png", ChatEntry::kChatPrivate, true},
};

const FlagRow* flagOf(int channel, int roleId) {
    for (const FlagRow& row : kFlags)
        if (row.channel == channel && (row.roleId == kAnyRole || row.roleId == roleId))
            return &row;
    // A channel outside the table has no row, so callers must allow for null.
    return nullptr;
}

// The sprite shows the frame of that name; a missing frame leaves it as it was.
void showFrame(engine::Sprite* sprite, const std::string& name) {
    if (!sprite)
        return;
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(name))
        sprite->setDisplayFrame(frame);
}

// The sprite shows the whole picture of that file.
void showFile(engine::Sprite* sprite, const std::string& file) {
    if (!sprite)
        return;
    if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(file)) {
        sprite->setTexture(texture);
        // The rect is set to the full texture because the sprite may still carry the rect of the
        // frame it showed before.
        sprite->setTextureRect(engine::Rect(engine::Point(0, 0), texture->getContentSize()));
    }
}

std::string nameLine(const ChatInfo& line) {
    // Outside the private channel the line is headed by the sender and a colon. An own whisper
    // names the addressee instead, since the sender would only be the player, and a received
    // whisper names its sender.
    if (line.getChatChannel() != CHAT_CHANNEL_PRIVATE)
        return line.getRoleName() + ":";
    if (Utils::isMyselfWithID(line.getRoleId()))
        return Language::GetText(kToText) + line.getDesRoleName() + Language::GetText(kColonText);
    return line.getRoleName() + Language::GetText(kToYouText) + Language::GetText(kSayText);
}

} // namespace

void showChatVipMark(engine::Sprite* mark, int vipLevel) {
    if (vipLevel >= 1) {
        char picture[32];
        // Padded to two digits, so level 3 asks for "vip03.png". A level without a frame leaves
        // the mark's picture as it was.
        std::snprintf(picture, sizeof picture, "vip%02d.png", vipLevel);
        showFrame(mark, picture);
    } else {
        // Level 0 and below replace the picture with the transparent one, so a badge from the
        // layout does not stay visible.
        showFile(mark, kChatTransparentPicture);
    }
}

float chatBubbleInsets(const engine::Scale9Sprite& background) {
    const engine::Rect& cap = background.getCapInsets();
    const float original = background.getOriginalSize().width;
    if (cap.size.width <= 0)
        return original * 2 / 3;
    // Left part plus right part, that is the picture's width without its stretchable middle. A
    // picture 60 wide with a middle 15 wide starting at 20 gives 20 + 25 = 45; without insets it
    // would give 40.
    return cap.origin.x + (original - cap.origin.x - cap.size.width);
}

void showChatText(CustomLabelTTFLink& label, const ChatInfo& line, const engine::Colour3B* colour) {
    label.setLineSpacing(kChatLineSpacing);
    // Another player's text carries only emotes and item links.
    label.setTrustedLength(line.getRoleId() >= 1 ? 0 : std::string::npos);
    // With no colour given, the label keeps the one it has.
    if (colour)
        label.setColor(*colour);
    label.setString(line.getChatInfoText());
}

void raiseChatSenderPopup(const ChatInfo* line) {
    if (!line)
        return;
    const int roleId = line->getRoleId();
    // Announcements and system lines have no player behind them, and the
    // own line needs no popup.
    if (roleId < 1 || Utils::isMyselfWithID(roleId))
        return;
    Events::EVENTPARAM param;
    // The receiver of the event finds the role id in nParam1[1] and the name in pParam[2], so
    // these slots must stay in step with it.
    param.nParam1[1] = roleId;
    param.pParam[2] = engine::String::create(line->getRoleName());
    Events::EventInterface::ExecuteCallbackEvent(kOpenPopupEvent, &param);
}

template <class W> void UIChatBubble<W>::initData(ChatInfo* line) {
    if (!line)
        return;
    engine::Sprite* flagSprite = getFlag();
    engine::Control* portraitButton = getPortraitButton();
    CustomLabelTTFLink* textLabel = getTextLabel();
    engine::LabelTTF* nameLabel = getNameLabel();
    engine::Scale9Sprite* background = getBackground();
    // A counted reference keeps the line alive for pressPortrait, which may come long after this
    // call. A null line has already returned above and leaves the bubble unchanged.
    m_pChatInfo = line;
    const int channel = line->getChatChannel();
    const FlagRow* flag = flagOf(channel, line->getRoleId());
    if (flag && flag->picture)
        showFrame(flagSprite, flag->picture);
    if (flag && !flag->portraitEnabled && portraitButton)
        portraitButton->setEnabled(false);

    if (textLabel) {
        // The flag's colour is an index into the shared table. A row with kNoColour, or no row at
        // all, passes null.
        showChatText(*textLabel, *line,
                     flag && flag->colour != kNoColour ? &SharedColours::kColours[flag->colour] : nullptr);
        // The logic pointer is taken as it is at this moment, so calling setUIChatLogic afterwards
        // would not reach the label.
        textLabel->setClickCallBack(this->m_pLogic, &UIChatLogic::onClickChatUnit);
    }
    if (nameLabel)
        nameLabel->setString(nameLine(*line));

    showChatVipMark(getVipMark(), line->getVIPLevel());

    // Measured only now, because the flag's frame, the text and the name set above decide these
    // sizes.
    if (flagSprite && background) {
        const float flagX = flagSprite->getPosition().x;
        const float halfFlag = flagSprite->getContentSize().width / 2;
        float width = 0;
        // The width runs from half a flag left of the flag's position to the end of the text. With
        // the flag at 40 and 30 wide, and the text at 60 and 100 wide, it is 100 + 60 - 40 + 15 =
        // 135. A name at 60 and 50 wide gives 60 - 40 + 15 + 50 + 20 = 105, so the text decides.
        if (textLabel)
            width = textLabel->getDrawWidthMax() + textLabel->getPosition().x - flagX + halfFlag;
        if (nameLabel)
            width = std::max(width, nameLabel->getPosition().x - flagX + halfFlag +
                                        nameLabel->getContentSize().width + kNameMargin);
        // The fixed side parts are added on top, so the content fits the stretchable middle: 135
        // with insets of 45 makes a background of 180.
        placeBackground(chatBubbleInsets(*background) + width);
    }

    // System lines show one fixed picture in place of a head chosen by the sender's head id.
    if (channel == CHAT_CHANNEL_SYSTEM)
        showFrame(getPortrait(), kSystemPortrait);
    else
        Utils::setTexture2DByPlayerHeadID(getPortrait(), line->getHeadId());
}

template <class W> void UIChatBubble<W>::pressPortrait() {
    raiseChatSenderPopup(m_pChatInfo.get());
}

// The template's member functions are defined in this source file, so each bubble class needs its
// instantiation here for other sources to link against them. A further bubble class needs a line
// of its own.
template class UIChatBubble<UIChatDialogue01>;
template class UIChatBubble<UIChatDialogue02>;

const UILayoutMembers<UIChatDialogue01>& UIChatDialogue01::layoutMembers() {
    using D = UIChatDialogue01;
    // The strings must match the node names in the layout. AnnouncementFlag1 is the channel flag
    // and AnnouncementFlag2 the VIP mark, whatever the channel.
    static const UILayoutMembers<D> rows = {
        uiMember<&D::m_pPortrait>("UIChatDialogue01Playericon"),
        uiMember<&D::m_pPortraitButton>("UIChatDialogue01Btn01"),
        uiMember<&D::m_pBackground>("UIChatDialogue01talkbag"),
        uiMember<&D::m_pNameLabel>("UIChatDialogue01TxtContent01"),
        uiMember<&D::m_pTextLabel>("UIChatDialogue01TxtContent02"),
        uiMember<&D::m_pFlag>("AnnouncementFlag1"),
        uiMember<&D::m_pVipMark>("AnnouncementFlag2"),
    };
    return rows;
}

const UILayoutButtons<UIChatDialogue01>& UIChatDialogue01::layoutButtons() {
    static const UILayoutButtons<UIChatDialogue01> rows = {
        UI_BUTTON(UIChatDialogue01, UIChatDialogue01Btn01)};
    return rows;
}

void UIChatDialogue01::onClickButtonCallBack_UIChatDialogue01Btn01(engine::Ref*, engine::ControlEvent) {
    pressPortrait();
}

// Uses m_pBackground without a check, as initData calls this only when the background is bound.
void UIChatDialogue01::placeBackground(float width) {
    m_pBackground->setPreferredSize(engine::Size(width, m_pBackground->getContentSize().height));
    if (m_pPortrait)
        m_pBackground->setPositionY(m_pPortrait->getPosition().y -
                                    m_pBackground->getContentSize().height / 2);
}

const UILayoutMembers<UIChatDialogue02>& UIChatDialogue02::layoutMembers() {
    using D = UIChatDialogue02;
    // Here the portrait is bound by the same node name as in UIChatDialogue01, while the button,
    // background and labels have 02 names.
    static const UILayoutMembers<D> rows = {
        uiMember<&D::m_pPortrait>("UIChatDialogue01Playericon"),
        uiMember<&D::m_pPortraitButton>("UIChatDialogue02Btn01"),
        uiMember<&D::m_pBackground>("UIChatDialogue02talkbag"),
        uiMember<&D::m_pNameLabel>("UIChatDialogue02TxtContent01"),
        uiMember<&D::m_pTextLabel>("UIChatDialogue02TxtContent02"),
        uiMember<&D::m_pFlag>("AnnouncementFlag1"),
        uiMember<&D::m_pVipMark>("AnnouncementFlag2"),
        uiMember<&D::m_pWidthNode>("UIChatDialogue02Node"),
    };
    return rows;
}

const UILayoutButtons<UIChatDialogue02>& UIChatDialogue02::layoutButtons() {
    static const UILayoutButtons<UIChatDialogue02> rows = {
        UI_BUTTON(UIChatDialogue02, UIChatDialogue02Btn01)};
    return rows;
}

void UIChatDialogue02::onClickButtonCallBack_UIChatDialogue02Btn01(engine::Ref*, engine::ControlEvent) {
    pressPortrait();
}

void UIChatDialogue02::placeBackground(float width) {
    const float anchor = m_pBackground->getAnchorPoint().x;
    // The right edge must be worked out before the resize, while the old width can still be read.
    // With anchor 0.5, position 200 and width 100 it lies at 250.
    const float right = m_pBackground->getPosition().x + (1 - anchor) * m_pBackground->getContentSize().width;
    m_pBackground->setPreferredSize(engine::Size(width, m_pBackground->getContentSize().height));
    // Puts the resized background back against that edge. For a new width of 160 and the edge at
    // 250, x becomes 250 - 80 = 170, so all the growth goes to the left. With an anchor of 1 the
    // position would not move.
    m_pBackground->setPositionX(right - (1 - anchor) * width);
    // The node gets the background's new width and keeps its own height, so getWidthNode lets
    // others read how wide the bubble became.
    if (m_pWidthNode)
        m_pWidthNode->setContentSize(engine::Size(width, m_pWidthNode->getContentSize().height));
}
