/*
 * Carries one person as its whole body, in the record type nested in ChatFriendList.
 */
#pragma once
// The player a whisper look-up found.
#include "Packets/Handler/chat/GCChatSelectPeopleHandler.h"
#include "common/Packet/PacketFields.h"
#include "data/chat/ChatFriendList.h"

namespace Packets {

class GCChatSelectPeople : public ServerPacket<GCChatSelectPeople, 10348, GCChatSelectPeopleHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/chat/GCChatSelectPeople";

    template <class V> void Fields(V& v) { v(m_person); }

    ChatFriendList::ChatFriendData m_person;
};

// One entry at its largest; GCChatFriendList allows 100 of these and one byte more, 100 * 265 + 1
// = 26501.
class GCChatSelectPeopleFactory : public PacketFactoryT<GCChatSelectPeople, 265> {};

} // namespace Packets
