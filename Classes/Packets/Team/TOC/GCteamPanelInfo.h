#pragma once
// The team window's panel: the switches (the team id and declaration are the store's).
#include <cstdint>
#include <string>

#include "Packets/Handler/Team/TeamHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCteamPanelInfo : public TwoWayPacket<GCteamPanelInfo, 10212, GCteamPanelInfoHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Team/TOC/GCteamPanelInfo";
    int32_t m_nTeamID = 0;
    std::string m_strDeclare;
    uint8_t m_nAuto1 = 0;
    uint8_t m_nAuto2 = 0;
    uint8_t m_nUnused = 0;
    template <class V> void Fields(V& v) { v(m_nTeamID, m_strDeclare, m_nAuto1, m_nAuto2, m_nUnused); }
};

class GCteamPanelInfoFactory : public PacketFactoryT<GCteamPanelInfo, 265> {};

} // namespace Packets
