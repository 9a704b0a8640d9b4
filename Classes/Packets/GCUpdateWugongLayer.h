/*
 * Carries a single 16-bit number, zero until filled, from the server to
 * GCUpdateWugongLayerHandler.
 */
#pragma once
// The own player's martial layer.
#include <cstdint>

#include "Packets/Handler/GCUpdateWugongLayerHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCUpdateWugongLayer : public ServerPacket<GCUpdateWugongLayer, 10294, GCUpdateWugongLayerHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/GCUpdateWugongLayer";
    int16_t m_nMartialLayer = 0;
    template <class V> void Fields(V& v) { v(m_nMartialLayer); }
};

// The body is one int16_t, hence 2; widening the field means raising this too.
class GCUpdateWugongLayerFactory : public PacketFactoryT<GCUpdateWugongLayer, 2> {};

} // namespace Packets
