#pragma once
// The grade-up data of one treasure: the material a step takes, the success
// rate, the progress of the grade, the values before and after, the cooldown.
#include <array>
#include <cstdint>

#include "Packets/Cimelia/CimeliaRecords.h"
#include "Packets/Handler/Cimelia/CimeliaHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCCimeliaUpgradeInfoResp
    : public ServerPacket<GCCimeliaUpgradeInfoResp, 60712, GCCimeliaUpgradeInfoHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Cimelia/GCCimeliaUpgradeInfoResp";
    int32_t m_nCimeliaID = 0;
    // Not used by the client.
    int32_t m_nUnused1 = 0;
    int32_t m_nItemID = 0;
    uint8_t m_nItemCount = 0;
    int32_t m_nSuccessRate = 0;
    int32_t m_nProgressMax = 0;
    std::array<CimeliaValues<7>, 2> m_values{};
    uint8_t m_nGrade = 0;
    // Not used by the client.
    uint8_t m_nUnused2 = 0;
    int32_t m_nProgress = 0;
    // Seconds until the next step.
    int32_t m_nCoolDown = 0;
    // Not used by the client.
    std::array<CimeliaValues<3>, 2> m_unused{};
    template <class V> void Fields(V& v) {
        v(m_nCimeliaID, m_nUnused1, m_nItemID, m_nItemCount, m_nSuccessRate, m_nProgressMax);
        for (auto& values : m_values)
            v(values);
        v(m_nGrade, m_nUnused2, m_nProgress, m_nCoolDown);
        for (auto& values : m_unused)
            v(values);
    }
};

class GCCimeliaUpgradeInfoFactory : public PacketFactoryT<GCCimeliaUpgradeInfoResp, 111> {};

} // namespace Packets
