#pragma once
// Goods dropped for the player, with where each fell.
#include "Packets/Goods/CDropList.h"
#include "Packets/Handler/Goods/GCDropGoodHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCDropGood : public ServerPacket<GCDropGood, 11162, GCDropGoodHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Goods/GCDropGood";
    CDropList m_list;
    template <class V> void Fields(V& v) { v(m_list); }
};

// The count byte allows 255 drops.
class GCDropGoodFactory : public PacketFactoryT<GCDropGood, 1 + 14 * 255> {};

} // namespace Packets
