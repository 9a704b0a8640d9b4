#pragma once
// One cell emptied. For the mount's equipment points the id is the mount's.
#include <cstdint>

#include "Packets/Handler/Item/GCItemDeleteHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCItemDelete : public ServerPacket<GCItemDelete, 10178, GCItemDeleteHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Item/GCItemDelete";
    int16_t m_nIndex = 0;
    int32_t m_nId = 0;
    template <class V> void Fields(V& v) { v(m_nIndex, m_nId); }
};

class GCItemDeleteFactory : public PacketFactoryT<GCItemDelete, 6> {};

} // namespace Packets
