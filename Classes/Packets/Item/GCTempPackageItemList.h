/*
 * Receives the temporary bag as one counted list and passes it to GCTempPackageItemListHandler.
 */
#pragma once
// The whole temporary bag, one record per filled cell.
#include <cstdint>

#include "Packets/Handler/Item/GCTempPackageItemListHandler.h"
#include "Packets/Item/TempPackageItemList.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCTempPackageItemList
    : public ServerPacket<GCTempPackageItemList, 10054, GCTempPackageItemListHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Item/GCTempPackageItemList";
    TempPackageItemList m_list;
    template <class V> void Fields(V& v) { v(m_list); }
};

// A record is 4+2+4+1+1+4+1 = 17 bytes; a field added to TempPackageItemListItem must raise the 17
// here as well.
class GCTempPackageItemListFactory : public PacketFactoryT<GCTempPackageItemList, 2 + 17 * 32767> {};

} // namespace Packets
