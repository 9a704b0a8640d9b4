#pragma once
// Learns the skill of the skill item shown in the exchange. No body.
#include "common/Packet/PacketFields.h"

namespace Packets {

class CGGetSkill;
class CGGetSkillHandler : public ClientPacketHandler<CGGetSkill> {};

class CGGetSkill : public ClientPacket<CGGetSkill, 60205, CGGetSkillHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/SkillExchange/CGGetSkill";
    template <class V> void Fields(V&) {}
};

class CGGetSkillFactory : public PacketFactoryT<CGGetSkill, 0> {};

} // namespace Packets
