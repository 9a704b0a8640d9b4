#pragma once
// The guild that holds the city, since when, and its core members in the
// city master's form.
#include <cstdint>
#include <string>

#include "Packets/Handler/Faction/FactionHandlers.h"
#include "common/Packet/PacketFields.h"
#include "data/faction/FactionDB.h"

namespace Packets {

class GCFactionCityMaster : public ServerPacket<GCFactionCityMaster, 51172, GCFactionCityMasterHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/GCFactionCityMaster";
    int32_t m_nFactionID = 0;
    std::string m_strFactionName;
    // Milliseconds.
    double m_dTime = 0;
    FactionCorePlayerList m_list;

    template <class V> void Fields(V& v) {
        CityMasterForm list{m_list};
        v(m_nFactionID, m_strFactionName, m_dTime, list);
    }

private:
    // The core-member list read and sized in the city master's form.
    struct CityMasterForm {
        FactionCorePlayerList& list;
        bool Reads(SocketInputStream& in) {
            return FactionCorePlayerList_GCFactionCityMaster::Reads(list, in);
        }
        int GetSize() { return FactionCorePlayerList_GCFactionCityMaster::GetSize(list); }
    };
};

class GCFactionCityMasterFactory
    : public PacketFactoryT<GCFactionCityMaster,
                            14 + 256 + FactionCorePlayerList_GCFactionCityMaster::GetMaxSize()> {};

} // namespace Packets
