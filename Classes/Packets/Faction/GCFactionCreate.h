/*
 * Ties packet number 51038 and its handler to the body inherited from FactionJoinResult, and
 * declares no fields itself.
 */
#pragma once
// The answer to a guild creation.
#include "Packets/Faction/FactionJoinResult.h"
#include "Packets/Handler/Faction/FactionHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCFactionCreate : public TwoWayPacket<GCFactionCreate, 51038, GCFactionCreateHandler>,
                        public FactionJoinResult {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/GCFactionCreate";
};

// Equal to the size in GCFactionApplyValidateFactory, which has the same inherited body.
class GCFactionCreateFactory : public PacketFactoryT<GCFactionCreate, 1042> {};

} // namespace Packets
