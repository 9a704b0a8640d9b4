/*
 * Carries a single open-or-closed byte from the server to its handler through a one-entry field
 * list.
 */
#pragma once
// Whether the city war's cheering is open.
#include <cstdint>

#include "Packets/Handler/Faction/FactionHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCUIZhuWei : public ServerPacket<GCUIZhuWei, 61318, GCUIZhuWeiHandler_61318> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/GCUIZhuWei";
    uint8_t m_nIsOpen = 0;
    template <class V> void Fields(V& v) { v(m_nIsOpen); }
};

// The bound covers that lone byte, so a wider field needs a larger one.
class GCUIZhuWeiFactory : public PacketFactoryT<GCUIZhuWei, 1> {};

} // namespace Packets
