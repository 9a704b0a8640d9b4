#pragma once
// A re-roll drawn: the attribute lines before and after, for the take-or-keep popup.
#include <cstdint>
#include <string>

#include "Packets/Handler/equipstrengthen/EquipStrengthHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCEquipPropertyChange
    : public ServerPacket<GCEquipPropertyChange, 50192, GCEquipPropertyChangeHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/equipstrengthen/GCEquipPropertyChange";
    // Not read by the client.
    int16_t m_nValue = 0;
    std::string m_strBefore;
    std::string m_strAfter;
    template <class V> void Fields(V& v) { v(m_nValue, m_strBefore, m_strAfter); }
};

class GCEquipPropertyChangeFactory : public PacketFactoryT<GCEquipPropertyChange, 8192> {};

} // namespace Packets
