#pragma once
// The whole mail list.
#include "Packets/Handler/Information/GCEmailListHandler.h"
#include "common/Packet/PacketFields.h"
#include "data/EmailListData.h"

namespace Packets {

class GCEmailList : public ServerPacket<GCEmailList, 60602, GCEmailListHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Information/GCEmailList";
    CEamilList m_list;
    template <class V> void Fields(V& v) { v(m_list); }
};

// More than one frame holds: every read is bounded by the body instead.
class GCEmailListFactory : public PacketFactoryT<GCEmailList, 160104> {};

} // namespace Packets
