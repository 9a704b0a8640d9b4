#pragma once
// The gifts of a page of VIP levels and of the next level.
#include <cstdint>

#include "Packets/Handler/Shop/ShopHandlers.h"
#include "common/Packet/PacketFields.h"
#include "data/activity/ActivityGoodsList.h"

namespace Packets {

class GCVipGoodInformation : public ServerPacket<GCVipGoodInformation, 58032, GCVipGoodInformationHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Shop/GCVipGoodInformation";
    CXJFYEGoodsList m_pageGifts;
    CXJFYEGoodsList m_nextGifts;
    template <class V> void Fields(V& v) { v(m_pageGifts, m_nextGifts); }
};

class GCVipGoodInformationFactory : public PacketFactoryT<GCVipGoodInformation, 4082> {};

} // namespace Packets
