#pragma once
// The server's answer to a scene request or change: enter the scene at a
// grid point, or a refusal with its text and an optional reason.
#include <cstdint>
#include <string>

#include "Packets/Handler/scene/GCEntrySceneStatusHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCEntrySceneStatus : public ServerPacket<GCEntrySceneStatus, 10020, GCEntrySceneStatusHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/scene/GCEntrySceneStatus";

    // The status is read first; every status but 0 reads the entry layout.
    template <class V> void Fields(V& v) {
        v(m_nStatus);
        if (m_nStatus != 0) {
            v(m_nSceneID, m_strText, m_nX, m_nY);
        } else {
            v(m_nTextID, m_nHasReason);
            if (m_nHasReason == 1)
                v(m_strReason);
        }
    }
    // Only statuses 1 and 0 have a layout: any other is refused after its
    // read, so the message is dropped before its handler.
    bool Reads(SocketInputStream& in) override {
        return ServerPacket<GCEntrySceneStatus, 10020, GCEntrySceneStatusHandler>::Reads(in) &&
               (m_nStatus == 0 || m_nStatus == 1);
    }

    // 1 enter the scene, 0 refused.
    uint8_t m_nStatus = 0;
    int32_t m_nSceneID = 0;
    // Read and not used.
    std::string m_strText;
    int16_t m_nX = 0;
    int16_t m_nY = 0;
    int32_t m_nTextID = 0;
    uint8_t m_nHasReason = 0;
    std::string m_strReason;
};

class GCEntrySceneStatusFactory : public PacketFactoryT<GCEntrySceneStatus, 270> {};

} // namespace Packets
