#pragma once
// Asks for the sign-in list; the answer opens the sign-in window. The body is empty.

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGSignList;
class CGSignListHandler : public ClientPacketHandler<CGSignList> {};

class CGSignList : public ClientPacket<CGSignList, 54301, CGSignListHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/sign/CGSignList";
    template <class V> void Fields(V&) {}
};

class CGSignListFactory : public PacketFactoryT<CGSignList, 0> {};

} // namespace Packets
