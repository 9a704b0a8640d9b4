#pragma once
// The client twin of GCInformationChange: no body, and never sent.
#include "common/Packet/PacketFields.h"

namespace Packets {

class CGInformationChange;
class CGInformationChangeHandler : public ClientPacketHandler<CGInformationChange> {};

class CGInformationChange : public ClientPacket<CGInformationChange, 70201, CGInformationChangeHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Information/CGInformationChange";
    template <class V> void Fields(V&) {}
};

} // namespace Packets
