/*
 * Binds packet id 10096 to its handler, with a body of one monster id.
 */
#pragma once
// A monster leaves the view.
#include <cstdint>

#include "Packets/Handler/Monster/GCMonsterLeaveHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCMonsterLeave : public ServerPacket<GCMonsterLeave, 10096, GCMonsterLeaveHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Monster/GCMonsterLeave";
    int32_t m_nMonsterID = 0;
    template <class V> void Fields(V& v) { v(m_nMonsterID); }
};

// The 4 is the body size in bytes, one int32_t; a field added to Fields would change it.
class GCMonsterLeaveFactory : public PacketFactoryT<GCMonsterLeave, 4> {};

} // namespace Packets
