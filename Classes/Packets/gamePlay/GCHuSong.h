/*
 * Carries the escort figures from the server as one fixed-length body, visited in a single call
 * and handed on to GCHuSongHandler_20030.
 */
#pragma once
// The escort state: the grade, two counts (bytes 0 to 255) and four values.
#include <cstdint>

#include "Packets/Handler/gamePlay/GamePlayHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCHuSong : public ServerPacket<GCHuSong, 20030, GCHuSongHandler_20030> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/gamePlay/GCHuSong";
    uint8_t m_nGrade = 0;
    uint8_t m_nCount1 = 0;
    uint8_t m_nCount2 = 0;
    int32_t m_nValue1 = 0;
    int32_t m_nValue2 = 0;
    int32_t m_nValue3 = 0;
    int32_t m_nValue4 = 0;
    template <class V> void Fields(V& v) {
        v(m_nGrade, m_nCount1, m_nCount2, m_nValue1, m_nValue2, m_nValue3, m_nValue4);
    }
};

// Three single bytes and four int32 values: 3 + 4 * 4 = 19, to be recounted when a field changes.
class GCHuSongFactory : public PacketFactoryT<GCHuSong, 19> {};

} // namespace Packets
