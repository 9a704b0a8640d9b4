/*
 * Receives a one-byte page count for GCPackageActivateHandler.
 */
#pragma once
// The number of open bag pages.
#include <cstdint>

#include "Packets/Handler/Item/GCPackageActivateHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCPackageActivate : public ServerPacket<GCPackageActivate, 11190, GCPackageActivateHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Item/GCPackageActivate";
    // A total, not the position that CGPackageActivate sends, which leaves out the pages opened by
    // the VIP level.
    uint8_t m_nPages = 0;
    template <class V> void Fields(V& v) { v(m_nPages); }
};

class GCPackageActivateFactory : public PacketFactoryT<GCPackageActivate, 1> {};

} // namespace Packets
