/*
 * Builds the opening of a chat line as rich text, and the label that shows it. lineHead does the
 * work: it picks the channel word through channelHead, adds the VIP mark, then the name part from
 * the one table row that fits the sender and channel. Along the way it measures how much of the
 * text counts as the head's own markup. addHeadChatInfo keeps only the text, while processChatInfo
 * hands both to the label.
 */
#include "manager/ui/uimain/uichat/UIChatTidy.h"

#include <array>
#include <iterator>

#include "common/custom/ui/CustomLabelTTFLink.h"
#include "common/utils/Language.h"
#include "common/utils/Utils.h"
#include "data/chat/ChatInfo.h"

namespace {

// Sender ids of lines the server writes itself.
constexpr int kAnnouncementId = -1;
constexpr int kSystemLineId = -2;

struct ChannelHead {
    int textId; // 0: no channel word
    const char* colour;
};

// By channel, 0 to 6.
constexpr ChannelHead kChannelHeads[] = {
    {100159, "f4d689"}, // common
    {2014, "00C0ff"},   // team
    {2011, "00dd24"},   // guild
    {5766, "ff9600"},   // horn
    {0, ""},            // system
    {0, ""},            // no channel
    {2013, "B83dff"},   // private
};

// The common channel's word for the server's own lines.
struct ServerHead {
    int roleId;
    ChannelHead head;
};
constexpr ServerHead kServerHeads[] = {
    {kAnnouncementId, {100162, "ffffff"}},
    {kSystemLineId, {100161, "ffffff"}},
};

enum class LinkTo { None, Sender, Addressee };

// The name part: texts before the link, the link, texts after it (0: none).
using TextIds = std::array<int, 2>;
struct NamePart {
    bool ownLine;
    bool privateChannel;
    TextIds before;
    LinkTo link;
    TextIds after;
};
// The two flags cover their four combinations once each, so exactly one row fits a line: own
// whisper, received whisper, another's public line, own public line. A single id such as {4865}
// leaves the second slot 0, which appendTexts skips.
const NamePart kNameParts[] = {
    {true, true, {4865}, LinkTo::Addressee, {3325}},
    {false, true, {}, LinkTo::Sender, {4864, 3213}},
    {false, false, {}, LinkTo::Sender, {3325}},
    {true, false, {4863, 3213}, LinkTo::None, {}},
};

// The server words apply on the common channel only: role -1 gets text 100162 there, but the team
// word 2014 on channel 1. A channel outside 0 to 6 gets text id 0, so no word.
ChannelHead channelHead(int channel, int roleId) {
    if (channel == CHAT_CHANNEL_COMMON)
        for (const ServerHead& server : kServerHeads)
            if (server.roleId == roleId)
                return server.head;
    if (channel < 0 || channel >= static_cast<int>(std::size(kChannelHeads)))
        return {0, ""};
    return kChannelHeads[channel];
}

// A name with any of these would open markup inside a link or end it early.
bool mayBeLinked(const std::string& name) {
    return name.find_first_of("&<{},") == std::string::npos;
}

void appendTexts(std::string& out, const TextIds& ids) {
    for (int id : ids)
        if (id != 0)
            out += Language::GetText(id);
}

} // namespace

UIChatTidy::Head UIChatTidy::lineHead(int channel, ChatInfo* info) {
    Head head;
    if (!info)
        return head;
    const ChannelHead word = channelHead(channel, info->getRoleId());
    head.text = "<COLOR=\"#" + std::string(word.colour) + "\">" +
                (word.textId != 0 ? Language::GetText(word.textId) : std::string()) + "</FONT>";
    if (info->getVIPLevel() >= 1)
        head.text += "VIP" + std::to_string(info->getVIPLevel()) + " ";

    const bool own = Utils::isMyselfWithID(info->getRoleId());
    const bool whisper = channel == CHAT_CHANNEL_PRIVATE;
    for (const NamePart& part : kNameParts) {
        if (part.ownLine != own || part.privateChannel != whisper)
            continue;
        appendTexts(head.text, part.before);
        if (part.link != LinkTo::None) {
            const bool sender = part.link == LinkTo::Sender;
            const std::string& name = sender ? info->getRoleName() : info->getDesRoleName();
            const int id = sender ? info->getRoleId() : info->getDesRoleId();
            if (mayBeLinked(name)) {
                head.text += "&head{" + name + "," + std::to_string(id) + "}{/head}";
            } else {
                // From here on the head is read as the player's text.
                head.trustedLength = head.text.size();
                head.text += name;
            }
        }
        appendTexts(head.text, part.after);
        break;
    }
    // Still npos here means no name cut the length short, so the whole head counts, measured after
    // its last text was added.
    if (head.trustedLength == std::string::npos)
        head.trustedLength = head.text.size();
    // Must follow the step above, which would turn this npos back into the head's length.
    const int roleId = info->getRoleId();
    if (roleId == kAnnouncementId || roleId == kSystemLineId)
        head.trustedLength = std::string::npos;
    return head;
}

std::string UIChatTidy::addHeadChatInfo(int channel, ChatInfo* info) {
    return lineHead(channel, info).text;
}

CustomLabelTTFLink* UIChatTidy::processChatInfo(ChatInfo* info, const std::string& /*text*/,
                                                const std::string& fontName, int fontSize,
                                                const engine::Size& dimensions) {
    if (!info)
        return nullptr;
    const Head head = lineHead(info->getChatChannel(), info);
    // The head comes first in the joined string, so a length measured on the head alone still
    // marks the right place.
    return CustomLabelTTFLink::create(head.text + info->getChatInfoText(), head.trustedLength, fontName,
                                      static_cast<float>(fontSize), dimensions, engine::kTextAlignmentLeft,
                                      engine::kVerticalTextAlignmentTop);
}
