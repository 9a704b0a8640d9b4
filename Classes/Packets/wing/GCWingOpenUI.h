#pragma once
// The wing page's opening data: the role, its wing's stage and, for a stage
// other than 0, the stage's data. The short form ends after the wing id.
#include <cstdint>

#include "Packets/Handler/wing/WingHandlers.h"
#include "Packets/wing/WingStage.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCWingOpenUI : public ServerPacket<GCWingOpenUI, 53952, GCWingOpenUIHandler_53952> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/wing/GCWingOpenUI";
    static constexpr int MAX_SIZE = 53;
    int32_t m_nRoleID = 0;
    int32_t m_nWingID = 0;
    // Not used by the wing page.
    int16_t m_nOpenValue = 0;
    WingStage m_stage;
    template <class V> void Fields(V& v) {
        v(m_nRoleID, m_nWingID);
        if (m_nWingID != 0)
            v(m_nOpenValue, m_stage);
    }
};

class GCWingOpenUIFactory : public PacketFactoryT<GCWingOpenUI, GCWingOpenUI::MAX_SIZE> {};

} // namespace Packets
