/*
 * Reduces the answer to one result byte; neither the item nor an error text comes with it.
 */
#pragma once
// The answer to an item donation.
#include <cstdint>

#include "Packets/Handler/Faction/FactionHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCFactionContributionItem
    : public TwoWayPacket<GCFactionContributionItem, 51094, GCFactionContributionItemHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/GCFactionContributionItem";
    uint8_t m_nResult = 0;
    // No branch on the result: the body is the same byte for success and failure, unlike
    // GCFactionQuit.
    template <class V> void Fields(V& v) { v(m_nResult); }
};

class GCFactionContributionItemFactory : public PacketFactoryT<GCFactionContributionItem, 1> {};

} // namespace Packets
