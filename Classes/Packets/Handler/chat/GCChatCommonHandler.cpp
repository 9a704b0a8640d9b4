/*
 * Raises the line of a common chat message on the common channel and returns what the shared
 * wrapper around the call gives back.
 */
#include "Packets/Handler/chat/GCChatCommonHandler.h"

#include "Packets/Handler/chat/ChatLineEvent.h"
#include "Packets/chat/GCChatCommon.h"
#include "data/chat/ChatInfo.h"

namespace Packets {

int GCChatCommonHandler::ExecuteHandler(GCChatCommon* packet) {
    return chatevents::runHandler("Classes/Packets/Handler/chat/GCChatCommonHandler",
                                  [&] { chatevents::raiseLine(CHAT_CHANNEL_COMMON, packet->m_line); });
}

} // namespace Packets
