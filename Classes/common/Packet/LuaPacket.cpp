/*
 * Executing this message does nothing except return 1 through its handler.
 */
#include "common/Packet/LuaPacket.h"

namespace Packets {

int LuaPacket::Execute() {
    return LuaPacketHandler::ExecuteHandler(this);
}

int LuaPacketHandler::ExecuteHandler(LuaPacket*) {
    return 1;
}

} // namespace Packets
