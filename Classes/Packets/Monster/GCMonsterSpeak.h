/*
 * Carries a monster id and a one-byte text id, so the body holds a number in place of the spoken
 * words.
 */
#pragma once
// A monster says one of its fixed lines.
#include <cstdint>

#include "Packets/Handler/Monster/GCMonsterSpeakHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCMonsterSpeak : public ServerPacket<GCMonsterSpeak, 10098, GCMonsterSpeakHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Monster/GCMonsterSpeak";
    int32_t m_nMonsterID = 0;
    uint8_t m_nTextID = 0;
    template <class V> void Fields(V& v) { v(m_nMonsterID, m_nTextID); }
};

// 4 bytes of monster id plus 1 of text id give 5.
class GCMonsterSpeakFactory : public PacketFactoryT<GCMonsterSpeak, 5> {};

} // namespace Packets
