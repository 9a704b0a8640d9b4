#pragma once
// The titles the own player owns, by title (achievement) id.
#include <cstdint>

#include "Packets/Handler/ShenTongHandlers.h"
#include "common/Packet/CountedList.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

struct SpaceNameEntry {
    int32_t m_nTitleID = 0;
    template <class V> void Fields(V& v) { v(m_nTitleID); }
};
class SpaceNameList : public CountedList<SpaceNameEntry, int16_t> {};

class GCSpaceName_51004 : public ServerPacket<GCSpaceName_51004, 51004, GCSpaceName_51004Handler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/GCSpaceName_51004";
    // Neither value is read by the client.
    int32_t m_nValue1 = 0;
    SpaceNameList m_titles;
    int32_t m_nValue2 = 0;
    template <class V> void Fields(V& v) { v(m_nValue1, m_titles, m_nValue2); }
};

// Thirty titles at most.
class GCSpaceName_51004Factory : public PacketFactoryT<GCSpaceName_51004, 130> {};

} // namespace Packets
