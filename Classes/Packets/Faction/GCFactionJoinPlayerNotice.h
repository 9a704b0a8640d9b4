#pragma once
// A player in view joined a guild or left one.
#include <cstdint>
#include <string>

#include "Packets/Handler/Faction/FactionHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCFactionJoinPlayerNotice
    : public TwoWayPacket<GCFactionJoinPlayerNotice, 51068, GCFactionJoinPlayerNoticeHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/GCFactionJoinPlayerNotice";
    int32_t m_nPlayerID = 0;
    // Non-zero: joined; 0: left.
    uint8_t m_nJoin = 0;
    int32_t m_nFactionID = 0;
    std::string m_strFactionName;
    template <class V> void Fields(V& v) { v(m_nPlayerID, m_nJoin, m_nFactionID, m_strFactionName); }
};

class GCFactionJoinPlayerNoticeFactory : public PacketFactoryT<GCFactionJoinPlayerNotice, 267> {};

} // namespace Packets
