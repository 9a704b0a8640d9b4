#pragma once
// Rise-order goals of one or more chapters: a byte count and its rows.
#include "Packets/Handler/Helper/HelperHandlers.h"
#include "Packets/Helper/HelperLists.h"

namespace Packets {

class GCHelperRiseOrderResp : public ServerPacket<GCHelperRiseOrderResp, 90232, GCHelperRiseOrderHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Helper/GCHelperRiseOrderResp";
    RiseOrderList m_list;
    template <class V> void Fields(V& v) { v(m_list); }
};

class GCHelperRiseOrderFactory
    : public PacketFactoryT<GCHelperRiseOrderResp, helperListMaxSize(RiseOrder_DB::GetMaxSize())> {};

} // namespace Packets
