#pragma once
// The goods of one player's stall, with the owner's and the stall's names.
#include <cstdint>
#include <string>

#include "Packets/Handler/BaiTanHandler/BaiTanHandlers.h"
#include "common/Packet/CountedList.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

// 21 bytes.
struct EveryGood {
    int32_t m_nGoodsID = 0;
    // The stall cell, 2000 to 2011.
    int16_t m_nIndex = 0;
    int32_t m_nCount = 0;
    int32_t m_nCash = 0;
    int32_t m_nGameGold = 0;
    uint8_t m_nQuality = 0;
    uint8_t m_nStrengthCount = 0;
    uint8_t m_nFullStar = 0;
    template <class V> void Fields(V& v) {
        v(m_nGoodsID, m_nIndex, m_nCount, m_nCash, m_nGameGold, m_nQuality, m_nStrengthCount, m_nFullStar);
    }
};

class GCTanWeiPlayerList : public ServerPacket<GCTanWeiPlayerList, 13012, GCTanWeiPlayerListHandler_13012> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/BaiTanPacket/TOC/GCTanWeiPlayerList";
    using EveryGood = Packets::EveryGood;
    int32_t m_nOwnerID = 0;
    std::string m_strOwnerName;
    // Read with the message; the client has no use for it.
    uint8_t m_nValue = 0;
    std::string m_strStallName;
    CountedList<EveryGood, uint8_t> m_goods;
    template <class V> void Fields(V& v) { v(m_nOwnerID, m_strOwnerName, m_nValue, m_strStallName, m_goods); }
};

class GCTanWeiPlayerListFactory : public PacketFactoryT<GCTanWeiPlayerList, 774> {};

} // namespace Packets
