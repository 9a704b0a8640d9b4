#pragma once
// Turns a learned skill into a skill item, paid with extraction material. No body.
#include "common/Packet/PacketFields.h"

namespace Packets {

class CGExtractSkill;
class CGExtractSkillHandler : public ClientPacketHandler<CGExtractSkill> {};

class CGExtractSkill : public ClientPacket<CGExtractSkill, 60203, CGExtractSkillHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/SkillExchange/CGExtractSkill";
    template <class V> void Fields(V&) {}
};

class CGExtractSkillFactory : public PacketFactoryT<CGExtractSkill, 0> {};

} // namespace Packets
