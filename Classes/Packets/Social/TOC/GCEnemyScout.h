#pragma once
// Where a scouted enemy is, or why the server refused to say. The layout
// after the result depends on it: result 1 carries the map and point, any
// other result a refusal text id and, for 12003, the text's two arguments.
#include <cstdint>
#include <string>

#include "Packets/Handler/Social/SocialHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCEnemyScout : public ServerPacket<GCEnemyScout, 10382, GCEnemyScoutHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Social/TOC/GCEnemyScout";
    static constexpr uint8_t kFound = 1;
    static constexpr int32_t kTextWithArguments = 12003;

    int32_t m_nUnused = 0;
    uint8_t m_nResult = 0;
    // Result 1.
    int16_t m_nUnused2 = 0;
    std::string m_strMapName;
    int16_t m_nX = 0;
    int16_t m_nY = 0;
    // Any other result.
    int32_t m_nMessageID = 0;
    uint8_t m_nUnused3 = 0;
    std::string m_strArg1;
    std::string m_strArg2;

    template <class V> void Fields(V& v) {
        v(m_nUnused, m_nResult);
        if (m_nResult == kFound) {
            v(m_nUnused2, m_strMapName, m_nX, m_nY);
            return;
        }
        v(m_nMessageID, m_nUnused3);
        if (m_nMessageID == kTextWithArguments)
            v(m_strArg1, m_strArg2);
    }
};

class GCEnemyScoutFactory : public PacketFactoryT<GCEnemyScout, 269> {};

} // namespace Packets
