#pragma once
// A VIP gift is waiting.
#include <cstdint>

#include "Packets/Handler/Shop/ShopHandlers.h"
#include "common/Packet/PacketFields.h"
#include "data/activity/ActivityGoodsList.h"

namespace Packets {

class GCVipGiftPrompt : public ServerPacket<GCVipGiftPrompt, 58012, GCVipGiftPromptHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Shop/GCVipGiftPrompt";
    // The VIP level of the waiting gift.
    uint8_t m_nGrade = 0;
    CXJFYEGoodsList m_goods;
    template <class V> void Fields(V& v) { v(m_nGrade, m_goods); }
};

class GCVipGiftPromptFactory : public PacketFactoryT<GCVipGiftPrompt, 2042> {};

} // namespace Packets
