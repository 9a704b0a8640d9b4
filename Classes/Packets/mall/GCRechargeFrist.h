#pragma once
// The first-recharge gift: one gift record. A record announcing more blocks or
// goods than it can hold is refused, so a listener never sees a cut list.
#include "Packets/Handler/mall/RechargeHandlers.h"
#include "common/Packet/PacketFields.h"
#include "data/activity/RechargeFristData.h"

namespace Packets {

struct RechargeFristRecord {
    RechargeFristData m_data;
    bool Reads(SocketInputStream& in) { return m_data.Reads(in) && !m_data.m_bOverfull; }
    bool Writes(SocketOutputStream&) { return false; }
    int GetSize() const { return m_data.GetSize(); }
};

class GCRechargeFrist : public ServerPacket<GCRechargeFrist, 57102, GCRechargeFristHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/mall/GCRechargeFrist";
    RechargeFristRecord m_record;
    template <class V> void Fields(V& v) { v(m_record); }
};

class GCRechargeFristFactory : public PacketFactoryT<GCRechargeFrist, 122> {};

} // namespace Packets
