#pragma once
// Opens skill exchange; the server answers with the skill item it offers. No body.
#include "common/Packet/PacketFields.h"

namespace Packets {

class CGOpenSkillExchange;
class CGOpenSkillExchangeHandler : public ClientPacketHandler<CGOpenSkillExchange> {};

class CGOpenSkillExchange : public ClientPacket<CGOpenSkillExchange, 60201, CGOpenSkillExchangeHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/SkillExchange/CGOpenSkillExchange";
    template <class V> void Fields(V&) {}
};

class CGOpenSkillExchangeFactory : public PacketFactoryT<CGOpenSkillExchange, 0> {};

} // namespace Packets
