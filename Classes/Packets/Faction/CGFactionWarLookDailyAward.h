#pragma once
// Asks for the city war's daily award. The body is empty.

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGFactionWarLookDailyAward;
class CGFactionWarLookDailyAwardHandler : public ClientPacketHandler<CGFactionWarLookDailyAward> {};

class CGFactionWarLookDailyAward
    : public TwoWayPacket<CGFactionWarLookDailyAward, 51175, CGFactionWarLookDailyAwardHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/CGFactionWarLookDailyAward";
    template <class V> void Fields(V&) {}
};

class CGFactionWarLookDailyAwardFactory : public PacketFactoryT<CGFactionWarLookDailyAward, 0> {};

} // namespace Packets
