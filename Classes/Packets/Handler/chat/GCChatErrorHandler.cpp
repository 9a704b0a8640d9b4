/*
 * Shows the text of a chat error as a notice instead of filing it as a chat line.
 */
#include "Packets/Handler/chat/GCChatErrorHandler.h"

#include "Packets/Handler/chat/ChatLineEvent.h"
#include "Packets/chat/GCChatError.h"
#include "common/UIShowMsg/UIShowMsg.h"

namespace Packets {

namespace {
constexpr int kErrorKind = 5;
}

int GCChatErrorHandler::ExecuteHandler(GCChatError* packet) {
    return chatevents::runHandler("Classes/Packets/Handler/chat/GCChatErrorHandler", [&] {
        UIShowMsg shown;
        shown << packet->m_text.GetShowText();
        shown.m_nShowType = kErrorKind;
        // Goes in last, when text and kind are already set.
        shown << UIShowMsg::SHOWMSG;
    });
}

} // namespace Packets
