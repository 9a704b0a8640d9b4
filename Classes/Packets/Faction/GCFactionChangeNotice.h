#pragma once
// The answer to a new guild notice; a failure carries the server's text.
#include <cstdint>

#include "Packets/Handler/Faction/FactionHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCFactionChangeNotice
    : public TwoWayPacket<GCFactionChangeNotice, 51076, GCFactionChangeNoticeHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/GCFactionChangeNotice";
    // Non-zero on success.
    uint8_t m_nResult = 0;
    InterUTF m_error;
    template <class V> void Fields(V& v) {
        v(m_nResult);
        if (!m_nResult)
            v(m_error);
    }
};

class GCFactionChangeNoticeFactory : public PacketFactoryT<GCFactionChangeNotice, 262> {};

} // namespace Packets
