/*
 * Lets the first byte choose the rest of the body: a number on success, the server's text on
 * failure.
 */
#pragma once
// The answer to leaving the own guild.
#include <cstdint>

#include "Packets/Handler/Faction/FactionHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCFactionQuit : public TwoWayPacket<GCFactionQuit, 51058, GCFactionQuitHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/GCFactionQuit";
    // Non-zero on success.
    uint8_t m_nResult = 0;
    int32_t m_nValue1 = 0;
    InterUTF m_error;
    template <class V> void Fields(V& v) {
        v(m_nResult);
        // The result has to be visited before this test; the field of the branch not taken is left
        // as it was.
        if (m_nResult)
            v(m_nValue1);
        else
            v(m_error);
    }
};

// 1 + 4 + 261 = 266 adds up both branches, though one body holds only one.
class GCFactionQuitFactory : public PacketFactoryT<GCFactionQuit, 266> {};

} // namespace Packets
