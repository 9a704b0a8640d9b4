#include "Packets/Handler/chat/GCChatFriendListHandler.h"

#include "Packets/Handler/chat/ChatLineEvent.h"
#include "Packets/chat/GCChatFriendList.h"
#include "common/Event/EventInterface.h"

namespace Packets {

int GCChatFriendListHandler::ExecuteHandler(GCChatFriendList* packet) {
    return chatevents::runHandler("Classes/Packets/Handler/chat/GCChatFriendListHandler", [&] {
        // The list lives in the message: listeners copy what they keep.
        Events::EVENTPARAM param;
        param.pParam[1] = &packet->m_list;
        Events::EventInterface::ExecuteCallbackEvent(chatevents::kFriendListEvent, &param);
    });
}

} // namespace Packets
