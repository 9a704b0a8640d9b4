#pragma once
// The player leaves the town: the line dialog opens with this line chosen.
#include <cstdint>

#include "Packets/Handler/SubLine/GCOutTownHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCOutTown : public ServerPacket<GCOutTown, 40300, GCOutTownHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/SubLine/GCOutTown";
    uint8_t m_nLine = 0;
    template <class V> void Fields(V& v) { v(m_nLine); }
};

class GCOutTownFactory : public PacketFactoryT<GCOutTown, 1> {};

} // namespace Packets
