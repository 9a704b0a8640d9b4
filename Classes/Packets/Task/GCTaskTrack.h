#pragma once
// New progress of an accepted task: the progress text of one target kind.
#include <cstdint>
#include <string>

#include "Packets/Handler/Task/TaskHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCTaskTrack : public ServerPacket<GCTaskTrack, 10268, GCTaskTrackHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Task/GCTaskTrack";
    template <class V> void Fields(V& v) { v(m_nTaskID, m_nKind, m_strTarget); }

    int32_t m_nTaskID = -1;
    uint8_t m_nKind = 0;
    std::string m_strTarget;
};

class GCTaskTrackFactory : public PacketFactoryT<GCTaskTrack, 261> {};

} // namespace Packets
