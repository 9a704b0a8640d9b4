#pragma once
// Enters the world with one role of the logged-in account; also the login on a
// connection to or from the cross-server duel server.
#include <cstdint>
#include <string>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGRoleLogin;
class CGRoleLoginHandler : public ClientPacketHandler<CGRoleLogin> {};

class CGRoleLogin : public ClientPacket<CGRoleLogin, 10105, CGRoleLoginHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Login/TOS/CGRoleLogin";

    template <class V> void Fields(V& v) {
        v(m_nUserID, m_nRoleID, m_strAccount, m_strSign, m_nLoginFlag, m_nCallerFlag, m_strModel,
          m_strDeviceID);
    }

    int32_t m_nUserID = 0;
    int32_t m_nRoleID = 0;
    std::string m_strAccount;
    std::string m_strSign;
    // Always sent as 1.
    uint8_t m_nLoginFlag = 0;
    uint8_t m_nCallerFlag = 0;
    std::string m_strModel;
    std::string m_strDeviceID;
};

// Two ints, two bytes and four texts of at most 255 bytes each.
class CGRoleLoginFactory : public PacketFactoryT<CGRoleLogin, 4 + 4 + 1 + 1 + 4 * (2 + 255)> {};

} // namespace Packets
