/*
 * Hands the whole body of packet 10246 to one list object, which does its own reading and writing.
 */
#pragma once
// Where the members are: map text and coordinates.
#include "Packets/Handler/Team/TeamHandlers.h"
#include "Packets/Team/TeamRecords.h"

namespace Packets {

class GCTeamerCoordInfo : public ServerPacket<GCTeamerCoordInfo, 10246, GCTeamerCoordInfoHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Team/TOC/GCTeamerCoordInfo";
    TeamerCoordInfoListlist m_list;
    template <class V> void Fields(V& v) { v(m_list); }
};

// There are no fields beside the list, so all 2137 bytes are for it.
class GCTeamerCoordInfoFactory : public PacketFactoryT<GCTeamerCoordInfo, 2137> {};

} // namespace Packets
