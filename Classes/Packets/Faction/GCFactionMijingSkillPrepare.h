#pragma once
// A secret-realm boss is about to use a skill on these cells.
#include "Packets/Faction/FactionMijingSkill.h"
#include "Packets/Handler/Faction/FactionHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCFactionMijingSkillPrepare
    : public ServerPacket<GCFactionMijingSkillPrepare, 10410, GCFactionMijingSkillPrepareHandler>,
      public FactionMijingSkill {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/GCFactionMijingSkillPrepare";
};

class GCFactionMijingSkillPrepareFactory
    : public PacketFactoryT<GCFactionMijingSkillPrepare, FactionMijingSkill::kMaxSize> {};

} // namespace Packets
