#pragma once
// Attaches the role that has just logged in to the chat service. The body
// carries the login token: it never reaches a log or a report (the send path
// logs the id only).
#include <cstdint>
#include <string>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGChatConnect;
class CGChatConnectHandler : public ClientPacketHandler<CGChatConnect> {};

class CGChatConnect : public ClientPacket<CGChatConnect, 30101, CGChatConnectHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/chat/CGChatConnect";

    template <class V> void Fields(V& v) {
        v(m_nKind, m_nPlayerID, m_strRoleName, m_nUserID, m_strAccount, m_strToken);
    }

    // Always 1.
    uint8_t m_nKind = 1;
    int32_t m_nPlayerID = 0;
    std::string m_strRoleName;
    int32_t m_nUserID = 0;
    std::string m_strAccount;
    std::string m_strToken;
};

// A byte, two ints and three texts of at most 256 bytes.
class CGChatConnectFactory : public PacketFactoryT<CGChatConnect, 1 + 4 + 4 + 3 * (2 + 256)> {};

} // namespace Packets
