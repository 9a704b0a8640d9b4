#pragma once
// The answer to a join validation: the guild joined, or the server's text.
#include "Packets/Faction/FactionJoinResult.h"
#include "Packets/Handler/Faction/FactionHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCFactionApplyValidate
    : public TwoWayPacket<GCFactionApplyValidate, 51042, GCFactionApplyValidateHandler>,
      public FactionJoinResult {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/GCFactionApplyValidate";
};

class GCFactionApplyValidateFactory : public PacketFactoryT<GCFactionApplyValidate, 1042> {};

} // namespace Packets
