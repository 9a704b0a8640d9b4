/*
 * Unpacks a mixed body of bytes, strings and 32-bit values, in the order Fields lists them, for
 * GCTanWeiGoodUpdateHandler_13018.
 */
#pragma once
// A stall goods notice the client reads and does not act on.
#include <cstdint>
#include <string>

#include "Packets/Handler/BaiTanHandler/BaiTanHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCTanWeiGoodUpdate : public ServerPacket<GCTanWeiGoodUpdate, 13018, GCTanWeiGoodUpdateHandler_13018> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/BaiTanPacket/TOC/GCTanWeiGoodUpdate";
    uint8_t m_nValue1 = 0;
    uint8_t m_nValue2 = 0;
    uint8_t m_nValue3 = 0;
    std::string m_strText1;
    std::string m_strText2;
    int32_t m_nValue4 = 0;
    int32_t m_nValue5 = 0;
    template <class V> void Fields(V& v) {
        v(m_nValue1, m_nValue2, m_nValue3, m_strText1, m_strText2, m_nValue4, m_nValue5);
    }
};

// Three single bytes, two strings of up to 258 and two 4-byte values: 3 + 516 + 8 = 527.
class GCTanWeiGoodUpdateFactory : public PacketFactoryT<GCTanWeiGoodUpdate, 527> {};

} // namespace Packets
