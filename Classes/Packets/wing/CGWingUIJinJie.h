#pragma once
// One advancement of the wing. The body is empty.
#include "common/Packet/PacketFields.h"

namespace Packets {

class CGWingUIJinJie;
class CGWingUIJinJieHandler : public ClientPacketHandler<CGWingUIJinJie> {};

class CGWingUIJinJie : public ClientPacket<CGWingUIJinJie, 53967, CGWingUIJinJieHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/wing/CGWingUIJinJie";
    template <class V> void Fields(V&) {}
};

class CGWingUIJinJieFactory : public PacketFactoryT<CGWingUIJinJie, 0> {};

} // namespace Packets
