#pragma once
// The answer to one grade-up step: whether the grade went up, the progress
// and the cooldown.
#include <array>
#include <cstdint>

#include "Packets/Cimelia/CimeliaRecords.h"
#include "Packets/Handler/Cimelia/CimeliaHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCCimeliaUpgradeResp : public ServerPacket<GCCimeliaUpgradeResp, 60714, GCCimeliaUpgradeHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Cimelia/GCCimeliaUpgradeResp";
    int32_t m_nCimeliaID = 0;
    // Any value but 0: the grade went up.
    uint8_t m_nDone = 0;
    int32_t m_nProgress = 0;
    int32_t m_nProgressMax = 0;
    // Seconds until the next step.
    int32_t m_nCoolDown = 0;
    template <class V> void Fields(V& v) {
        v(m_nCimeliaID, m_nDone, m_nProgress, m_nProgressMax, m_nCoolDown);
    }
};

class GCCimeliaUpgradeFactory : public PacketFactoryT<GCCimeliaUpgradeResp, 17> {};

} // namespace Packets
