/*
 * Carries a number and a string in both directions under id 10204, although neither value matters
 * to the offer.
 */
#pragma once
// Offers the captaincy; the body is not used.
#include <cstdint>
#include <string>

#include "Packets/Handler/Team/TeamHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCAskisCaptain : public TwoWayPacket<GCAskisCaptain, 10204, GCAskisCaptainHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Team/TOC/GCAskisCaptain";
    int32_t m_nUnused = 0;
    std::string m_strUnused;
    // Both fields stay listed so that reading consumes the whole body; their order is the wire
    // order.
    template <class V> void Fields(V& v) { v(m_nUnused, m_strUnused); }
};

class GCAskisCaptainFactory : public PacketFactoryT<GCAskisCaptain, 262> {};

} // namespace Packets
