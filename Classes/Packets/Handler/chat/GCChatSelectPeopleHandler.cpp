/*
 * Spreads one person's record over the slots of an event parameter and raises the select-people
 * event with it.
 */
#include "Packets/Handler/chat/GCChatSelectPeopleHandler.h"

#include "Packets/Handler/chat/ChatLineEvent.h"
#include "Packets/chat/GCChatSelectPeople.h"
#include "common/Event/EventInterface.h"
#include "engine/base/Value.h"

namespace Packets {

int GCChatSelectPeopleHandler::ExecuteHandler(GCChatSelectPeople* packet) {
    return chatevents::runHandler("Classes/Packets/Handler/chat/GCChatSelectPeopleHandler", [&] {
        const ChatFriendList::ChatFriendData& person = packet->m_person;
        Events::EVENTPARAM param;
        // The slot numbers run on across both arrays: id in int 1, name in pointer 2, level in int
        // 3, school in int 4.
        param.nParam1[1] = person.m_nRoleID;
        param.pParam[2] = engine::String::create(person.m_strName);
        param.nParam1[3] = person.m_nLevel;
        param.nParam1[4] = person.m_nSchool;
        Events::EventInterface::ExecuteCallbackEvent(chatevents::kSelectPeopleEvent, &param);
    });
}

} // namespace Packets
