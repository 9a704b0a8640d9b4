/*
 * Passes the line of a faction message to the shared line event under the guild channel constant,
 * inside the wrapper that supplies the result.
 */
#include "Packets/Handler/chat/GCChatFactionHandler.h"

#include "Packets/Handler/chat/ChatLineEvent.h"
#include "Packets/chat/GCChatFaction.h"
#include "data/chat/ChatInfo.h"

namespace Packets {

int GCChatFactionHandler::ExecuteHandler(GCChatFaction* packet) {
    return chatevents::runHandler("Classes/Packets/Handler/chat/GCChatFactionHandler",
                                  [&] { chatevents::raiseLine(CHAT_CHANNEL_GUILD, packet->m_line); });
}

} // namespace Packets
