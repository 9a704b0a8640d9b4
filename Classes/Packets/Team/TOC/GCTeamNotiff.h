/*
 * Carries one InterUTF as its whole body under id 10228, in both directions.
 */
#pragma once
// A team notice for the player.
#include <cstdint>
#include <string>

#include "Packets/Handler/Team/TeamHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCTeamNotiff : public TwoWayPacket<GCTeamNotiff, 10228, GCTeamNotiffHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Team/TOC/GCTeamNotiff";
    // The same text type holds the server's reason in a refused task answer such as
    // TaskResultAnswer.
    InterUTF m_notice;
    template <class V> void Fields(V& v) { v(m_notice); }
};

class GCTeamNotiffFactory : public PacketFactoryT<GCTeamNotiff, 261> {};

} // namespace Packets
