#pragma once
// The player's own stall: its name and the goods on it.
#include <string>

#include "Packets/Goods/CSellGoodList.h"
#include "Packets/Handler/Goods/GCSellGoodsHandler_10042.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCSellGoods : public ServerPacket<GCSellGoods, 10042, GCSellGoodsHandler_10042> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Goods/GCSellGoods";
    std::string m_strName;
    CSellGoodList m_list;
    template <class V> void Fields(V& v) { v(m_strName, m_list); }
};

// A name of 256 bytes and thirty records.
class GCSellGoodsFactory : public PacketFactoryT<GCSellGoods, 980> {};

} // namespace Packets
