#pragma once
// What the wing answers carry of a stage after its wing id: the material a
// step takes, the success rate, the six values, the luck and the cooldown.
#include <array>
#include <cstdint>

namespace Packets {

struct WingStage {
    int32_t m_nItemID = 0;
    uint8_t m_nItemCount = 0;
    int16_t m_nSuccessRate = 0;
    std::array<int32_t, 6> m_nValues{};
    int32_t m_nProgress = 0;
    int32_t m_nProgressMax = 0;
    // Seconds until the next step.
    int32_t m_nCoolDown = 0;
    template <class V> void Fields(V& v) {
        v(m_nItemID, m_nItemCount, m_nSuccessRate);
        for (int32_t& value : m_nValues)
            v(value);
        v(m_nProgress, m_nProgressMax, m_nCoolDown);
    }
};

} // namespace Packets
