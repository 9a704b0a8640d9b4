#pragma once
// Leaves the arena for the main city; the body is empty.

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGLeaveJJC;
class CGLeaveJJCHandler : public ClientPacketHandler<CGLeaveJJC> {};

class CGLeaveJJC : public ClientPacket<CGLeaveJJC, 85719, CGLeaveJJCHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Arena/CGLeaveJJC";
    template <class V> void Fields(V&) {}
};

class CGLeaveJJCFactory : public PacketFactoryT<CGLeaveJJC, 0> {};

} // namespace Packets
