#pragma once
// Takes the city war's daily award. The body is empty.

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGFactionWarDailyAward;
class CGFactionWarDailyAwardHandler : public ClientPacketHandler<CGFactionWarDailyAward> {};

class CGFactionWarDailyAward
    : public TwoWayPacket<CGFactionWarDailyAward, 51173, CGFactionWarDailyAwardHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/CGFactionWarDailyAward";
    template <class V> void Fields(V&) {}
};

class CGFactionWarDailyAwardFactory : public PacketFactoryT<CGFactionWarDailyAward, 0> {};

} // namespace Packets
