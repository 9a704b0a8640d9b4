#pragma once
// The account login, sent as soon as a connection to the game server is made.
#include <string>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGLogin;
class CGLoginHandler : public ClientPacketHandler<CGLogin> {};

class CGLogin : public ClientPacket<CGLogin, 10011, CGLoginHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Login/TOS/CGLogin";
    // The code version the version text names.
    static constexpr const char* CODE_VERSION = "v3.1.0";

    // Every text empty but the server id, "1".
    CGLogin();

    // Forms the version text afresh before writing, so a message written twice
    // carries it once.
    bool Writes(SocketOutputStream& out) override;

    // Wire order; it differs from the order the members are kept in.
    template <class V> void Fields(V& v) {
        v(m_strChannelId, m_strVersion, m_strUser, m_strAccessId, m_strServerId, m_strPayToken, m_strPf,
          m_strPfKey, m_strAccountType);
    }

    std::string m_strChannelId;
    std::string m_strVersion;
    std::string m_strAccessId;
    std::string m_strUser;
    std::string m_strServerId;
    std::string m_strPf;
    std::string m_strPfKey;
    std::string m_strPayToken;
    // "zelq" or "ol".
    std::string m_strAccountType;
};

// Nine texts of at most 255 bytes each.
class CGLoginFactory : public PacketFactoryT<CGLogin, 9 * (2 + 255)> {};

} // namespace Packets
