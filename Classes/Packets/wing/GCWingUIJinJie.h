#pragma once
// The answer to one advancement: its result, the wing's stage and, for a
// stage other than 0, the stage's data. The short form ends after the wing id.
#include <cstdint>

#include "Packets/Handler/wing/WingHandlers.h"
#include "Packets/wing/WingStage.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCWingUIJinJie : public ServerPacket<GCWingUIJinJie, 53968, GCWingUIJinJieHandler_53968> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/wing/GCWingUIJinJie";
    static constexpr int MAX_SIZE = 48;
    // 1: the wing reached the next stage; 0: this attempt failed.
    uint8_t m_nResult = 0;
    int32_t m_nWingID = 0;
    WingStage m_stage;
    template <class V> void Fields(V& v) {
        v(m_nResult, m_nWingID);
        if (m_nWingID != 0)
            v(m_stage);
    }
};

class GCWingUIJinJieFactory : public PacketFactoryT<GCWingUIJinJie, GCWingUIJinJie::MAX_SIZE> {};

} // namespace Packets
