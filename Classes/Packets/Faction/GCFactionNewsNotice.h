#pragma once
// A guild event told in a server text.
#include "Packets/Handler/Faction/FactionHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCFactionNewsNotice : public TwoWayPacket<GCFactionNewsNotice, 51072, GCFactionNewsNoticeHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/GCFactionNewsNotice";
    InterUTF m_info;
    template <class V> void Fields(V& v) { v(m_info); }
};

class GCFactionNewsNoticeFactory : public PacketFactoryT<GCFactionNewsNotice, 261> {};

} // namespace Packets
