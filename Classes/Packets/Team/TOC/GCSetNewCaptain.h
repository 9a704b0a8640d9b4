/*
 * Names the new captain by role id alone, as packet 10224 that can be both read and written.
 */
#pragma once
// The team has a new captain.
#include <cstdint>
#include <string>

#include "Packets/Handler/Team/TeamHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCSetNewCaptain : public TwoWayPacket<GCSetNewCaptain, 10224, GCSetNewCaptainHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Team/TOC/GCSetNewCaptain";
    // Starts at 0 and is the whole body, which gives the factory its 4 bytes.
    int32_t m_nRoleID = 0;
    template <class V> void Fields(V& v) { v(m_nRoleID); }
};

class GCSetNewCaptainFactory : public PacketFactoryT<GCSetNewCaptain, 4> {};

} // namespace Packets
