#pragma once
// Reports progress on a task target: the kind, and the killed monster's
// instance id for a kill, else the target id.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGTaskTrack;
class CGTaskTrackHandler : public ClientPacketHandler<CGTaskTrack> {};

class CGTaskTrack : public ClientPacket<CGTaskTrack, 10267, CGTaskTrackHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Task/CGTaskTrack";
    int32_t m_nTaskID = -1;
    uint8_t m_nKind = 0;
    int32_t m_nValue = 0;
    template <class V> void Fields(V& v) { v(m_nTaskID, m_nKind, m_nValue); }
};

class CGTaskTrackFactory : public PacketFactoryT<CGTaskTrack, 9> {};

} // namespace Packets
