/*
 * Declares a fixed-size server message whose body is a run of 1, 2 and 4 byte integers. Fields
 * sets the order in which a visitor meets them, and the factory takes its size from BODY_SIZE, so
 * the two have to change together.
 */
#pragma once
// The player's VIP privileges, 33 values in a fixed order; the handler copies
// them one to one into the client's VIP record.
#include <cstdint>

#include "Packets/Handler/Shop/ShopHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCVipPacket : public ServerPacket<GCVipPacket, 58004, GCVipPacketHandler_50084> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/GCVipPacket";
    // The sum of the field widths: 23 one-byte, 7 two-byte and 3 four-byte values give 23 + 14 +
    // 12 = 49.
    static constexpr int BODY_SIZE = 49;
    uint8_t m_nVip1 = 0;
    uint8_t m_nVip2 = 0;
    uint8_t m_nVip3 = 0;
    int16_t m_nVip4 = 0;
    uint8_t m_nVip5 = 0;
    int32_t m_nVip6 = 0;
    uint8_t m_nVip7 = 0;
    int16_t m_nVip8 = 0;
    int16_t m_nVip9 = 0;
    uint8_t m_nVip10 = 0;
    int16_t m_nVip11 = 0;
    uint8_t m_nVip12 = 0;
    uint8_t m_nVip13 = 0;
    uint8_t m_nVip14 = 0;
    uint8_t m_nVip15 = 0;
    int16_t m_nVip16 = 0;
    uint8_t m_nVip17 = 0;
    uint8_t m_nVip18 = 0;
    uint8_t m_nVip19 = 0;
    uint8_t m_nVip20 = 0;
    uint8_t m_nVip21 = 0;
    int16_t m_nVip22 = 0;
    uint8_t m_nVip23 = 0;
    uint8_t m_nVip24 = 0;
    int32_t m_nVip25 = 0;
    uint8_t m_nVip26 = 0;
    uint8_t m_nVip27 = 0;
    uint8_t m_nVip28 = 0;
    uint8_t m_nVip29 = 0;
    uint8_t m_nVip30 = 0;
    int16_t m_nVip31 = 0;
    int32_t m_nVipLevelCode = 0;
    uint8_t m_nVipFlag = 0;
    // The order here is the wire order. Swapping neighbours of different width, such as m_nVip3
    // and m_nVip4, would keep the total at 49 yet shift the bytes each of them receives.
    template <class V> void Fields(V& v) {
        v(m_nVip1, m_nVip2, m_nVip3, m_nVip4, m_nVip5, m_nVip6, m_nVip7, m_nVip8, m_nVip9, m_nVip10, m_nVip11,
          m_nVip12, m_nVip13, m_nVip14, m_nVip15, m_nVip16, m_nVip17, m_nVip18, m_nVip19, m_nVip20, m_nVip21,
          m_nVip22, m_nVip23, m_nVip24, m_nVip25, m_nVip26, m_nVip27, m_nVip28, m_nVip29, m_nVip30, m_nVip31,
          m_nVipLevelCode, m_nVipFlag);
    }
};

class GCVipPacketFactory : public PacketFactoryT<GCVipPacket, GCVipPacket::BODY_SIZE> {};

} // namespace Packets
