#pragma once
// The end of a decomposition: non-zero when the server broke pieces down.
#include <cstdint>

#include "Packets/Handler/Item/GCItemResolveResultHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCItemResolveResult : public ServerPacket<GCItemResolveResult, 50146, GCItemResolveResultHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Item/GCItemResolveResult";
    uint8_t m_nResult = 0;
    template <class V> void Fields(V& v) { v(m_nResult); }
};

class GCItemResolveResultFactory : public PacketFactoryT<GCItemResolveResult, 1> {};

} // namespace Packets
