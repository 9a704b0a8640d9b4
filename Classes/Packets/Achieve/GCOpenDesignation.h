/*
 * Carries two 32-bit ids to GCOpenDesignationHandler, the player's before the achievement's;
 * Fields fixes that order, and the factory's 8 is the sum of their widths.
 */
#pragma once
// A player in view put on a title.
#include <cstdint>

#include "Packets/Handler/Achieve/GCOpenDesignationHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCOpenDesignation : public ServerPacket<GCOpenDesignation, 51012, GCOpenDesignationHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Achieve/GCOpenDesignation";
    int32_t m_nPlayerID = 0;
    int32_t m_nAchieveID = 0;
    template <class V> void Fields(V& v) { v(m_nPlayerID, m_nAchieveID); }
};

class GCOpenDesignationFactory : public PacketFactoryT<GCOpenDesignation, 8> {};

} // namespace Packets
