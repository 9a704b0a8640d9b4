#pragma once
// The end of a gathering: on success the object is gathered; a failure
// carries the server's text, which only a failure has on the wire.
#include <cstdint>

#include "Packets/Handler/Collect/GCColletResultHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCColletResult : public ServerPacket<GCColletResult, 50046, GCColletResultHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Collect/GCColletResult";

    template <class V> void Fields(V& v) {
        v(m_nObjectID, m_nUnused, m_nResult);
        if (m_nResult == 0)
            v(m_text);
    }

    int32_t m_nObjectID = 0;
    // Not read by the client.
    uint8_t m_nUnused = 0;
    // Nonzero: gathered.
    uint8_t m_nResult = 0;
    InterUTF m_text;
};

class GCColletResultFactory : public PacketFactoryT<GCColletResult, 267> {};

} // namespace Packets
