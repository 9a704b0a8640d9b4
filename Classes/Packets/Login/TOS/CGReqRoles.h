#pragma once
// Asks for the roles of the logged-in account; the body is empty.
#include "common/Packet/PacketFields.h"

namespace Packets {

class CGReqRoles;
class CGReqRolesHandler : public ClientPacketHandler<CGReqRoles> {};

class CGReqRoles : public ClientPacket<CGReqRoles, 10013, CGReqRolesHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Login/TOS/CGReqRoles";

    template <class V> void Fields(V& v) { v(); }
};

class CGReqRolesFactory : public PacketFactoryT<CGReqRoles, 0> {};

} // namespace Packets
