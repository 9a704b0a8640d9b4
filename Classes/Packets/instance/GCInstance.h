#pragma once
// An NPC's dungeon list: the NPC id, then the list record.
#include <cstdint>
#include <string>
#include <vector>

#include "Packets/Handler/instance/InstanceHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

// An i16 row count, then per row: i32 dungeon model id, i32 dungeon id, i16
// total, i16 easy, normal and hard values, i16 fifth value, uint8 state and a
// text. Each field goes to its own list, entry n of every list being row n. A
// negative count is refused.
struct CInstance {
    static constexpr const char* SOURCE_PATH = "Classes/Packets/instance/GCInstance";
    // Bytes of a row besides its text.
    static constexpr int kRowFixedSize = 21;

    std::vector<int32_t> m_vecInstanceModelIDs;
    std::vector<int32_t> m_vecInstanceIDs;
    std::vector<int16_t> m_vecTotals;
    std::vector<int16_t> m_vecEasy;
    std::vector<int16_t> m_vecNormal;
    std::vector<int16_t> m_vecHard;
    std::vector<int16_t> m_vecFifth;
    std::vector<uint8_t> m_vecStates;
    std::vector<std::string> m_vecTexts;

    int count() const { return static_cast<int>(m_vecInstanceModelIDs.size()); }
    bool Reads(SocketInputStream& in);
    int GetSize() const;
};

class GCInstance : public ServerPacket<GCInstance, 10712, GCInstanceHandler_10712> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/instance/GCInstance";
    int32_t m_nNpcID = 0;
    CInstance m_instance;
    template <class V> void Fields(V& v) { v(m_nNpcID, m_instance); }
};

// More than one frame holds: every read is bounded by the body instead.
class GCInstanceFactory : public PacketFactoryT<GCInstance, 51200> {};

} // namespace Packets
