#pragma once
// The answer to the role deletion.
#include "Packets/Handler/Login/GCDeleteRoleHandler.h"
#include "Packets/Login/TOC/ResultAnswer.h"

namespace Packets {

class GCDeleteRole : public ResultAnswer<GCDeleteRole, 10018, GCDeleteRoleHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Login/TOC/GCDeleteRole";
};

class GCDeleteRoleFactory : public PacketFactoryT<GCDeleteRole, 6> {};

} // namespace Packets
