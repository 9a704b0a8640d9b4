/*
 * Gives the body shared through FactionMijingSkill the packet number 10412; the warning before it,
 * GCFactionMijingSkillPrepare, has the same body under 10410.
 */
#pragma once
// A secret-realm boss uses a skill on these cells.
#include "Packets/Faction/FactionMijingSkill.h"
#include "Packets/Handler/Faction/FactionHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCFactionMijingSkillLaunch
    : public ServerPacket<GCFactionMijingSkillLaunch, 10412, GCFactionMijingSkillLaunchHandler>,
      public FactionMijingSkill {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/GCFactionMijingSkillLaunch";
};

// Taken from the shared body, so both skill packets follow a change there.
class GCFactionMijingSkillLaunchFactory
    : public PacketFactoryT<GCFactionMijingSkillLaunch, FactionMijingSkill::kMaxSize> {};

} // namespace Packets
