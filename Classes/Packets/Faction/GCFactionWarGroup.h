#pragma once
// The groups of the city war: types 1, 2, 4 and 16 carry a group list, type 1 a second one; other types
// carry only the time and the type.
#include <cstdint>

#include "Packets/Handler/Faction/FactionHandlers.h"
#include "common/Packet/PacketFields.h"
#include "data/faction/FactionDB.h"

namespace Packets {

class GCFactionWarGroup : public ServerPacket<GCFactionWarGroup, 51130, GCFactionWarGroupHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/GCFactionWarGroup";
    // Milliseconds.
    double m_dTime = 0;
    uint8_t m_nGroupType = 0;
    FactionWarGroupList m_list;
    FactionWarGroupList m_list2;

    // Types 1, 2, 4 and 16 carry the first group list.
    bool carriesList() const {
        return m_nGroupType == 1 || m_nGroupType == 2 || m_nGroupType == 4 || m_nGroupType == 16;
    }
    template <class V> void Fields(V& v) {
        v(m_dTime, m_nGroupType);
        if (carriesList())
            v(m_list);
        if (m_nGroupType == 1)
            v(m_list2);
    }
};

class GCFactionWarGroupFactory
    : public PacketFactoryT<GCFactionWarGroup, 9 + 2 * FactionWarGroupList::GetMaxSize()> {};

} // namespace Packets
