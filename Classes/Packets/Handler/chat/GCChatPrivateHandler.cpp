/*
 * Forwards a private line through a raise function of its own, which takes no channel, unlike the
 * one for channel lines.
 */
#include "Packets/Handler/chat/GCChatPrivateHandler.h"

#include "Packets/Handler/chat/ChatLineEvent.h"
#include "Packets/chat/GCChatPrivate.h"

namespace Packets {

int GCChatPrivateHandler::ExecuteHandler(GCChatPrivate* packet) {
    return chatevents::runHandler("Classes/Packets/Handler/chat/GCChatPrivateHandler",
                                  [&] { chatevents::raisePrivateLine(packet->m_line); });
}

} // namespace Packets
