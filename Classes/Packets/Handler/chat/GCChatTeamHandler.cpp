/*
 * Raises the line of a team message on the team channel and returns what the shared wrapper around
 * the call gives back.
 */
#include "Packets/Handler/chat/GCChatTeamHandler.h"

#include "Packets/Handler/chat/ChatLineEvent.h"
#include "Packets/chat/GCChatTeam.h"
#include "data/chat/ChatInfo.h"

namespace Packets {

int GCChatTeamHandler::ExecuteHandler(GCChatTeam* packet) {
    return chatevents::runHandler("Classes/Packets/Handler/chat/GCChatTeamHandler",
                                  [&] { chatevents::raiseLine(CHAT_CHANNEL_TEAM, packet->m_line); });
}

} // namespace Packets
