#pragma once
// The answer to turning an automatic switch: result 1 carries two bytes the
// client does not use, result 0 the server's reason.
#include <cstdint>

#include "Packets/Handler/Team/TeamHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCTeamSetting : public TwoWayPacket<GCTeamSetting, 10194, GCTeamSettingHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Team/TOC/GCTeamSetting";
    uint8_t m_nResult = 0;
    uint8_t m_nValue1 = 0;
    uint8_t m_nValue2 = 0;
    int32_t m_nTextID = 0;
    uint8_t m_nUnused = 0;
    template <class V> void Fields(V& v) {
        v(m_nResult);
        if (m_nResult == 1)
            v(m_nValue1, m_nValue2);
        else if (m_nResult == 0)
            v(m_nTextID, m_nUnused);
    }
};

class GCTeamSettingFactory : public PacketFactoryT<GCTeamSetting, 7> {};

} // namespace Packets
