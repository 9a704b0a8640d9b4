#include "Packets/Handler/chat/GCChatHornHandler.h"

#include <string>

#include "Packets/Handler/chat/ChatLineEvent.h"
#include "Packets/chat/GCChatHorn.h"
#include "common/UIShowMsg/UIShowMsg.h"
#include "common/utils/Separated.h"
#include "data/chat/ChatInfo.h"

namespace Packets {

namespace {

constexpr int kHornNoticeKind = 13;

// The longest argument the message builder takes, cut before a character
// that would not fit whole: a long horn line shows its start instead of an
// error report.
std::string fitArgument(const std::string& text) {
    return utf8::cut(text, UIShowMsg::ARG_SIZE - 1);
}

} // namespace

int GCChatHornHandler::ExecuteHandler(GCChatHorn* packet) {
    return chatevents::runHandler("Classes/Packets/Handler/chat/GCChatHornHandler", [&] {
        chatevents::raiseLine(CHAT_CHANNEL_HORN, packet->m_line);
        // The joined line is the notice's one argument, never its format.
        UIShowMsg notice;
        notice << fitArgument(packet->m_line.m_strRoleName + ":" + packet->m_line.m_strText);
        notice.m_nShowType = kHornNoticeKind;
        notice << UIShowMsg::SHOWMSG;
    });
}

} // namespace Packets
