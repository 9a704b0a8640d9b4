#pragma once
// The outcome of a gem synthesis: the result (0 failed), three goods with
// their counts and the bag cell of the stack.
#include <array>
#include <cstdint>

#include "Packets/Handler/equipstrengthen/EquipStrengthHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCSyntheticGems : public ServerPacket<GCSyntheticGems, 50194, GCSyntheticGemsHandler_50194> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/equipstrengthen/GCSyntheticGems";
    struct Outcome {
        int32_t m_nGoodsID = 0;
        int16_t m_nCount = 0;
        template <class V> void Fields(V& v) { v(m_nGoodsID, m_nCount); }
    };
    uint8_t m_nResult = 0;
    std::array<Outcome, 3> m_outcomes{};
    int16_t m_nIndex = 0;
    template <class V> void Fields(V& v) {
        v(m_nResult, m_outcomes[0], m_outcomes[1], m_outcomes[2], m_nIndex);
    }
};

class GCSyntheticGemsFactory : public PacketFactoryT<GCSyntheticGems, 21> {};

} // namespace Packets
