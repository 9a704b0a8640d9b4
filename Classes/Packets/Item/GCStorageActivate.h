/*
 * Receives a one-byte page count for GCStorageActivateHandler.
 */
#pragma once
// The number of open warehouse pages.
#include <cstdint>

#include "Packets/Handler/Item/GCStorageActivateHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCStorageActivate : public ServerPacket<GCStorageActivate, 11192, GCStorageActivateHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Item/GCStorageActivate";
    // Not on the scale of CGStorageActivate's position: page 2 is requested as 4, while two open
    // pages arrive as 2.
    uint8_t m_nPages = 0;
    template <class V> void Fields(V& v) { v(m_nPages); }
};

class GCStorageActivateFactory : public PacketFactoryT<GCStorageActivate, 1> {};

} // namespace Packets
