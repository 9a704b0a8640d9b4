/*
 * Brings the asker's id and then the name; the id is what CGAcceptRequestTrade carries back in its
 * answer.
 */
#pragma once
// Another player asks to trade.
#include <cstdint>
#include <string>

#include "Packets/Handler/Trade/TradeHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCRequestTrade : public TwoWayPacket<GCRequestTrade, 10824, GCRequestTradeHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Trade/GCRequestTrade";
    // The asker.
    int32_t m_nPlayerID = 0;
    // Read after the id, so the order in Fields must stay as it is.
    std::string m_strName;
    template <class V> void Fields(V& v) { v(m_nPlayerID, m_strName); }
};

class GCRequestTradeFactory : public PacketFactoryT<GCRequestTrade, 262> {};

} // namespace Packets
