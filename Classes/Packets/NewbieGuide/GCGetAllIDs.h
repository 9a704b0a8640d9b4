#pragma once
// The guide's id records. No factory is registered for it, so it is never
// dispatched; its handler does nothing.
#include "Packets/Handler/NewbieGuide/GCGetAllIDsHandler.h"
#include "Packets/NewbieGuide/CAllId.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCGetAllIDs : public ServerPacket<GCGetAllIDs, 50652, GCGetAllIDsHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/NewbieGuide/GCGetAllIDs";
    CAllId m_ids;
    template <class V> void Fields(V& v) { v(m_ids); }
};

} // namespace Packets
