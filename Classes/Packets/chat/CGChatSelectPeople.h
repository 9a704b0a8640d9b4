#pragma once
// Looks a player up by name for a whisper; answered by GCChatSelectPeople.
#include <string>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGChatSelectPeople;
class CGChatSelectPeopleHandler : public ClientPacketHandler<CGChatSelectPeople> {};

class CGChatSelectPeople : public ClientPacket<CGChatSelectPeople, 10347, CGChatSelectPeopleHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/chat/CGChatSelectPeople";

    template <class V> void Fields(V& v) { v(m_strRoleName); }

    std::string m_strRoleName;
};

} // namespace Packets
