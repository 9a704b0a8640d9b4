#pragma once
// The player's VIP progress with the gifts of two VIP levels.
#include <cstdint>

#include "Packets/Handler/Shop/ShopHandlers.h"
#include "common/Packet/PacketFields.h"
#include "data/activity/ActivityGoodsList.h"

namespace Packets {

class GCVipInformation : public ServerPacket<GCVipInformation, 58008, GCVipInformationHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Shop/GCVipInformation";
    // 0: nothing to show.
    uint8_t m_nValid = 0;
    uint8_t m_nVipLevel = 0;
    int32_t m_nCurrent = 0;
    int32_t m_nNeeded = 0;
    CXJFYEGoodsList m_firstGifts;
    CXJFYEGoodsList m_secondGifts;
    // Not read by the client.
    int32_t m_nValue1 = 0;
    int32_t m_nValue2 = 0;
    int32_t m_nValue3 = 0;
    template <class V> void Fields(V& v) {
        v(m_nValid, m_nVipLevel, m_nCurrent, m_nNeeded, m_firstGifts, m_secondGifts, m_nValue1, m_nValue2,
          m_nValue3);
    }
};

class GCVipInformationFactory : public PacketFactoryT<GCVipInformation, 4104> {};

} // namespace Packets
