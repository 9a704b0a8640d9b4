#pragma once
// The cheering window's content: the guilds to cheer for and three option numbers. Its factory declares
// 4, whatever the body.
#include <cstdint>

#include "Packets/Faction/FactionZhuWeiList.h"
#include "Packets/Handler/Faction/FactionHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCFactionUIZhuWei : public ServerPacket<GCFactionUIZhuWei, 61320, GCFactionUIZhuWeiHandler_61320> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/GCFactionUIZhuWei";
    int32_t m_nValue1 = 0;
    FactionZhuWeiList m_list;
    int32_t m_nValue2 = 0;
    int32_t m_nValue3 = 0;
    int32_t m_nValue4 = 0;
    template <class V> void Fields(V& v) { v(m_nValue1, m_list, m_nValue2, m_nValue3, m_nValue4); }
};

class GCFactionUIZhuWeiFactory : public PacketFactoryT<GCFactionUIZhuWei, 4> {};

} // namespace Packets
