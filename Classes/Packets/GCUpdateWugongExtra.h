/*
 * Carries one CSkillInfo from the server to GCUpdateWugongExtraHandler, with Fields handing that
 * record to whichever visitor walks the message.
 */
#pragma once
// Extra values of learned skills.
#include "Packets/CSkillInfo.h"
#include "Packets/Handler/GCUpdateWugongExtraHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCUpdateWugongExtra : public ServerPacket<GCUpdateWugongExtra, 10296, GCUpdateWugongExtraHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/GCUpdateWugongExtra";
    CSkillInfo m_info;
    template <class V> void Fields(V& v) { v(m_info); }
};

// 28 is the body size, so it must follow any change to Fields.
class GCUpdateWugongExtraFactory : public PacketFactoryT<GCUpdateWugongExtra, 28> {};

} // namespace Packets
