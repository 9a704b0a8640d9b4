#pragma once
// Deletes one role of the logged-in account.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGDeleteRole;
class CGDeleteRoleHandler : public ClientPacketHandler<CGDeleteRole> {};

class CGDeleteRole : public ClientPacket<CGDeleteRole, 10017, CGDeleteRoleHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Login/TOS/CGDeleteRole";

    template <class V> void Fields(V& v) { v(m_nRoleID); }

    uint32_t m_nRoleID = 0;
};

class CGDeleteRoleFactory : public PacketFactoryT<CGDeleteRole, 4> {};

} // namespace Packets
