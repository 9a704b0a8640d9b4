/*
 * Carries a single role id under id 10222, and Fields is the one place that sets the body's
 * layout.
 */
#pragma once
// A member left the team.
#include <cstdint>
#include <string>

#include "Packets/Handler/Team/TeamHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCnottifTeamerLeave : public TwoWayPacket<GCnottifTeamerLeave, 10222, GCnottifTeamerLeaveHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Team/TOC/GCnottifTeamerLeave";
    int32_t m_nRoleID = 0;
    template <class V> void Fields(V& v) { v(m_nRoleID); }
};

// 4 matches the one int32_t in Fields, so a field added there changes this number too.
class GCnottifTeamerLeaveFactory : public PacketFactoryT<GCnottifTeamerLeave, 4> {};

} // namespace Packets
