/*
 * Binds message 60902 to its handler and carries a player id and a text.
 */
#pragma once
// The name a player is now shown with.
#include <cstdint>
#include <string>

#include "Packets/Handler/PK/GCOffLineNameHandler_60902.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCOffLineName : public ServerPacket<GCOffLineName, 60902, GCOffLineNameHandler_60902> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/PK/GCOffLineName";
    int32_t m_nPlayerID = 0;
    std::string m_strName;
    // This is the wire order: with the two swapped, the id's bytes would be read as text.
    template <class V> void Fields(V& v) { v(m_nPlayerID, m_strName); }
};

class GCOffLineNameFactory : public PacketFactoryT<GCOffLineName, 259> {};

} // namespace Packets
