#pragma once
// The meditation partner list.
#include <cstdint>

#include "Packets/Handler/sit/GCSitListHandler_50508.h"
#include "Packets/sit/CSitList.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCSitList : public ServerPacket<GCSitList, 50508, GCSitListHandler_50508> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/sit/GCSitList";
    // Not used by the client.
    uint8_t m_nKind = 0;
    CSitList m_list;
    template <class V> void Fields(V& v) { v(m_nKind, m_list); }
};

// The largest list the server sends.
class GCSitListFactory : public PacketFactoryT<GCSitList, 3206> {};

} // namespace Packets
