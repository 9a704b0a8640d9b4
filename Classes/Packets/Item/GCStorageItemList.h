/*
 * Receives the warehouse as one counted list and passes it to GCStorageItemListHandler.
 */
#pragma once
// The whole warehouse, one record per filled cell.
#include <cstdint>

#include "Packets/Handler/Item/GCStorageItemListHandler.h"
#include "Packets/Item/StorageItemList.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCStorageItemList : public ServerPacket<GCStorageItemList, 10026, GCStorageItemListHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Item/GCStorageItemList";
    StorageItemList m_list;
    template <class V> void Fields(V& v) { v(m_list); }
};

// Records are 16 bytes, three fewer than the bag's, as they have no quick index (2) and no expire
// byte (1).
class GCStorageItemListFactory : public PacketFactoryT<GCStorageItemList, 2 + 16 * 32767> {};

} // namespace Packets
