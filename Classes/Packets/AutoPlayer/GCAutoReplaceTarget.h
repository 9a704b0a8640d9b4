#pragma once
// The monster automatic fighting takes on next, by its id in the combat registry.
#include <cstdint>

#include "Packets/Handler/AutoPlayer/GCAutoReplaceTargetHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCAutoReplaceTarget : public ServerPacket<GCAutoReplaceTarget, 50594, GCAutoReplaceTargetHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/AutoPlayer/GCAutoReplaceTarget";
    int32_t m_nMonsterID = 0;
    template <class V> void Fields(V& v) { v(m_nMonsterID); }
};

class GCAutoReplaceTargetFactory : public PacketFactoryT<GCAutoReplaceTarget, 4> {};

} // namespace Packets
