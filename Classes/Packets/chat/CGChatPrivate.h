#pragma once
// A private line to the addressee of that name.
#include <string>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGChatPrivate;
class CGChatPrivateHandler : public ClientPacketHandler<CGChatPrivate> {};

class CGChatPrivate : public ClientPacket<CGChatPrivate, 30105, CGChatPrivateHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/chat/CGChatPrivate";

    template <class V> void Fields(V& v) { v(m_strRoleName, m_strText); }

    std::string m_strRoleName;
    std::string m_strText;
};

} // namespace Packets
