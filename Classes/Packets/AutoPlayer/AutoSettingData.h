#pragma once
// The auto-battle settings the server keeps for the player, carried whole by
// CGAutoSetting and GCAutoSettingInfo. The client gives the fields no meaning:
// it moves them as they are, and a new record holds the server's defaults.
#include <array>
#include <cstdint>

namespace Packets {

struct AutoSettingData {
    // The record's bytes on the wire.
    static constexpr int kSize = 51;

    uint8_t m_nSet1 = 1;
    uint8_t m_nSet2 = 70;
    uint8_t m_nSet3 = 2;
    uint8_t m_nSet4 = 1;
    uint8_t m_nSet5 = 50;
    uint8_t m_nSet6 = 2;
    uint8_t m_nSet7 = 1;
    uint8_t m_nSet8 = 30;
    uint8_t m_nSet9 = 2;
    uint8_t m_nSet10 = 0;
    uint8_t m_nSet11 = 0;
    uint8_t m_nSet12 = 0;
    uint8_t m_nSet13 = 1;
    uint8_t m_nSet14 = 0;
    int32_t m_nValue1 = 0;
    std::array<uint8_t, 6> m_arrGroup1 = {0, 1, 1, 1, 1, 1};
    int32_t m_nValue2 = 50000;
    int32_t m_nValue3 = 50000;
    uint8_t m_nSet15 = 1;
    uint8_t m_nSet16 = 1;
    uint8_t m_nSet17 = 20;
    int32_t m_nValue4 = 1800;
    std::array<uint8_t, 12> m_arrGroup2 = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

    template <class V> void Fields(V& v) {
        v(m_nSet1, m_nSet2, m_nSet3, m_nSet4, m_nSet5, m_nSet6, m_nSet7, m_nSet8, m_nSet9, m_nSet10, m_nSet11,
          m_nSet12, m_nSet13, m_nSet14, m_nValue1);
        for (uint8_t& byte : m_arrGroup1)
            v(byte);
        v(m_nValue2, m_nValue3, m_nSet15, m_nSet16, m_nSet17, m_nValue4);
        for (uint8_t& byte : m_arrGroup2)
            v(byte);
    }
};

} // namespace Packets
