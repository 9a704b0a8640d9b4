#pragma once
// Asks for the finished offline hooks. The body is empty.
#include <cstdint>
#include <string>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGHookList;
class CGHookListHandler : public ClientPacketHandler<CGHookList> {};

class CGHookList : public ClientPacket<CGHookList, 89999, CGHookListHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/PK/CGHookList";

    template <class V> void Fields(V&) {}
};

class CGHookListFactory : public PacketFactoryT<CGHookList, 0> {};

} // namespace Packets
