#pragma once
// Asks for the titles the own player owns; the answer is GCSpaceName_51004.
#include "common/Packet/PacketFields.h"

namespace Packets {

class CGSpaceName_51003;
class CGSpaceName_51003Handler : public ClientPacketHandler<CGSpaceName_51003> {};

class CGSpaceName_51003 : public ClientPacket<CGSpaceName_51003, 51003, CGSpaceName_51003Handler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/CGSpaceName_51003";
    template <class V> void Fields(V&) {}
};

class CGSpaceName_51003Factory : public PacketFactoryT<CGSpaceName_51003, 0> {};

} // namespace Packets
