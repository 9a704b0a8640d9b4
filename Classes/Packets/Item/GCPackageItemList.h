/*
 * Receives the bag as one counted list and passes it to GCPackageItemListHandler.
 */
#pragma once
// The whole bag, one record per filled cell.
#include <cstdint>

#include "Packets/Handler/Item/GCPackageItemListHandler.h"
#include "Packets/Item/PackageItemList.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCPackageItemList : public ServerPacket<GCPackageItemList, 10024, GCPackageItemListHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Item/GCPackageItemList";
    PackageItemList m_list;
    template <class V> void Fields(V& v) { v(m_list); }
};

// The largest body: a 2-byte count, then 19 bytes for each of the 32767 records an int16_t can
// count.
class GCPackageItemListFactory : public PacketFactoryT<GCPackageItemList, 2 + 19 * 32767> {};

} // namespace Packets
