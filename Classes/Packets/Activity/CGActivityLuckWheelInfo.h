/*
 * Defines a request told apart by its packet id 59201 alone: Fields visits nothing, so there is no
 * member to fill in before sending, and the factory is given 0.
 */
#pragma once
// Asks for the lucky wheel; the body is empty.

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGActivityLuckWheelInfo;
class CGActivityLuckWheelInfoHandler : public ClientPacketHandler<CGActivityLuckWheelInfo> {};

class CGActivityLuckWheelInfo
    : public ClientPacket<CGActivityLuckWheelInfo, 59201, CGActivityLuckWheelInfoHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/CGActivityLuckWheelInfo";
    template <class V> void Fields(V&) {}
};

class CGActivityLuckWheelInfoFactory : public PacketFactoryT<CGActivityLuckWheelInfo, 0> {};

} // namespace Packets
