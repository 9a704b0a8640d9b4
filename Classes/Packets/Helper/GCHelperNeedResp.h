#pragma once
// The assistant's recommendations: a byte count and its rows.
#include "Packets/Handler/Helper/HelperHandlers.h"
#include "Packets/Helper/HelperLists.h"

namespace Packets {

class GCHelperNeedResp : public ServerPacket<GCHelperNeedResp, 40038, GCHelperNeedHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Helper/GCHelperNeedResp";
    HelperNeedList m_list;
    template <class V> void Fields(V& v) { v(m_list); }
};

class GCHelperNeedFactory
    : public PacketFactoryT<GCHelperNeedResp, helperListMaxSize(HelperNeedDB::GetMaxSize())> {};

} // namespace Packets
