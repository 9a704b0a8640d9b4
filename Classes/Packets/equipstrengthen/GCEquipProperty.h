#pragma once
// The extra attribute lines of a piece of equipment ("type,value,a,b;...").
#include <cstdint>
#include <string>

#include "Packets/Handler/equipstrengthen/EquipStrengthHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCEquipProperty : public ServerPacket<GCEquipProperty, 50136, GCEquipPropertyHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/equipstrengthen/GCEquipProperty";
    std::string m_strProperty;
    // Not read by the client.
    std::string m_strOther;
    template <class V> void Fields(V& v) { v(m_strProperty, m_strOther); }
};

class GCEquipPropertyFactory : public PacketFactoryT<GCEquipProperty, 8192> {};

} // namespace Packets
