#pragma once
// The finished offline hooks, at most three.
#include "Packets/Handler/PK/HookHandlers.h"
#include "common/Packet/PacketFields.h"
#include "data/hook/HookData.h"

namespace Packets {

class GCHookList : public ServerPacket<GCHookList, 90006, GCHookListHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/PK/GCHookList";
    HookListDB m_list;
    template <class V> void Fields(V& v) { v(m_list); }
};

// More than one frame holds: every read is bounded by the body instead.
class GCHookListFactory : public PacketFactoryT<GCHookList, 1602847> {};

} // namespace Packets
