#pragma once
// The answer to the role login.
#include "Packets/Handler/Login/GCRoleLoginHandler.h"
#include "Packets/Login/TOC/ResultAnswer.h"

namespace Packets {

class GCRoleLogin : public ResultAnswer<GCRoleLogin, 10106, GCRoleLoginHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Login/TOC/GCRoleLogin";
};

class GCRoleLoginFactory : public PacketFactoryT<GCRoleLogin, 6> {};

} // namespace Packets
