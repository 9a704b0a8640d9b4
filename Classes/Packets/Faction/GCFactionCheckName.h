#pragma once
// The answer to a guild-name check: the name checked, then the result.
#include <cstdint>
#include <string>

#include "Packets/Handler/Faction/FactionHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCFactionCheckName : public TwoWayPacket<GCFactionCheckName, 51070, GCFactionCheckNameHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/GCFactionCheckName";
    std::string m_strFactionName;
    // Non-zero when the name is free.
    uint8_t m_nResult = 0;
    InterUTF m_error;
    template <class V> void Fields(V& v) {
        v(m_strFactionName, m_nResult);
        if (!m_nResult)
            v(m_error);
    }
};

class GCFactionCheckNameFactory : public PacketFactoryT<GCFactionCheckName, 520> {};

} // namespace Packets
