#pragma once
// The server's app-store purchase answer. No factory makes it, so one that
// arrives is dropped unread.
#include <cstdint>

#include "Packets/Handler/mall/RechargeHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCAppStoreIAP : public ServerPacket<GCAppStoreIAP, 90248, GCAppStoreIAPHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/AppStoreIAP/GCAppStoreIAP";
    uint8_t m_nResult = 0;
    template <class V> void Fields(V& v) { v(m_nResult); }
};

} // namespace Packets
