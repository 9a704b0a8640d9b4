#pragma once
// The answer to a kick: the kicked member on success, the server's text on failure.
#include <cstdint>
#include <string>

#include "Packets/Handler/Faction/FactionHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCFactionKick : public TwoWayPacket<GCFactionKick, 51050, GCFactionKickHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/GCFactionKick";
    // Non-zero on success.
    uint8_t m_nResult = 0;
    int32_t m_nValue1 = 0;
    std::string m_strText1;
    InterUTF m_error;
    template <class V> void Fields(V& v) {
        v(m_nResult);
        if (m_nResult)
            v(m_nValue1, m_strText1);
        else
            v(m_error);
    }
};

class GCFactionKickFactory : public PacketFactoryT<GCFactionKick, 524> {};

} // namespace Packets
