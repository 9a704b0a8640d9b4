/*
 * Holds the fixed tables that tie channels to line views and send functions, and tabs to channels.
 * A typed line goes out through the send pointer of its channel's row, which fills the matching
 * packet and hands it to SocketOutputStream.
 */
#include "manager/ui/uimain/uichat/UIChatChannels.h"

#include "Packets/chat/CGChatCommon.h"
#include "Packets/chat/CGChatFaction.h"
#include "Packets/chat/CGChatHorn.h"
#include "Packets/chat/CGChatPrivate.h"
#include "Packets/chat/CGChatTeam.h"
#include "common/Packet/SocketIOStream.h"

namespace chatchannels {

namespace {

// Takes an addressee it ignores, so that it fits the same function pointer as sendPrivate. Any
// packet with an m_strText member can be used.
template <class Message> void sendText(const std::string& text, const std::string& /*addressee*/) {
    Message message;
    message.m_strText = text;
    SocketOutputStream::SendPacket(&message);
}

void sendPrivate(const std::string& text, const std::string& addressee) {
    Packets::CGChatPrivate message;
    message.m_strRoleName = addressee;
    message.m_strText = text;
    SocketOutputStream::SendPacket(&message);
}

// channelRow indexes by channel number, so a row's place must equal its channel. Channels 4 and 5
// have no send function, and callers must test for null before calling.
constexpr ChannelRow kChannels[kChannelCount] = {
    {0, "UIChatRightScrollView01", sendText<Packets::CGChatCommon>},
    {1, "UIChatRightScrollView03", sendText<Packets::CGChatTeam>},
    {2, "UIChatRightScrollView04", sendText<Packets::CGChatFaction>},
    {3, "UIChatRightScrollView05", sendText<Packets::CGChatHorn>},
    // Read only.
    {4, "UIChatRightScrollView06", nullptr},
    // No channel.
    {5, nullptr, nullptr},
    // Shown in the whisper window.
    {6, nullptr, sendPrivate},
};

constexpr TabRow kTabs[kTabCount] = {
    {1, 0, InputRow::Enabled},   {2, 6, InputRow::Enabled}, {3, 1, InputRow::Enabled},
    {4, 2, InputRow::Enabled},   {5, 3, InputRow::Enabled}, {6, 4, InputRow::Disabled},
    {7, 5, InputRow::Unchanged},
};

} // namespace

const ChannelRow* channelRows() {
    return kChannels;
}

const ChannelRow* channelRow(int channel) {
    return channel >= 0 && channel < kChannelCount ? &kChannels[channel] : nullptr;
}

const TabRow* tabRows() {
    return kTabs;
}

int tabOfChannel(int channel) {
    // Searches by channel because tabs and channels are ordered differently: channel 6 is on tab 2
    // and channel 1 on tab 3.
    for (const TabRow& row : kTabs)
        if (row.channel == channel)
            return row.tab;
    return 0;
}

} // namespace chatchannels
