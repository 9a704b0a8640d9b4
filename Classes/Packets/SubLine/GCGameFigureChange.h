#pragma once
// One attribute of one player, monster or magic weapon changes; experience
// (code 12) comes as a double, every other code as an int.
#include <cstdint>

#include "Packets/Handler/SubLine/GCGameFigureChangeHandler_49990.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCGameFigureChange : public ServerPacket<GCGameFigureChange, 49990, GCGameFigureChangeHandler_49990> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/SubLine/GCGameFigureChange";
    static constexpr uint8_t kExperienceCode = 12;

    template <class V> void Fields(V& v) {
        v(m_nKind, m_nID, m_nCode);
        if (m_nCode == kExperienceCode)
            v(m_dValue);
        else
            v(m_nValue);
    }

    // 1 player, 2 monster, 4 magic weapon.
    uint8_t m_nKind = 0;
    int32_t m_nID = 0;
    uint8_t m_nCode = 0;
    int32_t m_nValue = 0;
    double m_dValue = 0;
};

class GCGameFigureChangeFactory : public PacketFactoryT<GCGameFigureChange, 14> {};

} // namespace Packets
