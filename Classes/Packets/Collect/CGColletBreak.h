#pragma once
// Breaks off the gathering under way; the body is empty.

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGColletBreak;
class CGColletBreakHandler : public ClientPacketHandler<CGColletBreak> {};

class CGColletBreak : public ClientPacket<CGColletBreak, 50045, CGColletBreakHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Collect/CGColletBreak";
    template <class V> void Fields(V&) {}
};

class CGColletBreakFactory : public PacketFactoryT<CGColletBreak, 0> {};

} // namespace Packets
