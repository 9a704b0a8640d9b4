#pragma once
// The answer to a member's new title; a failure carries a text shown as it stands.
#include <cstdint>
#include <string>

#include "Packets/Handler/Faction/FactionHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCFactionChangeTitle : public TwoWayPacket<GCFactionChangeTitle, 51074, GCFactionChangeTitleHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/GCFactionChangeTitle";
    // Non-zero on success.
    uint8_t m_nResult = 0;
    std::string m_strError;
    template <class V> void Fields(V& v) {
        v(m_nResult);
        if (!m_nResult)
            v(m_strError);
    }
};

class GCFactionChangeTitleFactory : public PacketFactoryT<GCFactionChangeTitle, 259> {};

} // namespace Packets
