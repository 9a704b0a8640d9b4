#pragma once
// The result of the last offline hook.
#include "Packets/Handler/PK/HookHandlers.h"
#include "common/Packet/PacketFields.h"
#include "data/hook/HookData.h"

namespace Packets {

class GCHook : public ServerPacket<GCHook, 90000, GCHookHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/PK/GCHook";
    HookDB m_hook;
    template <class V> void Fields(V& v) { v(m_hook); }
};

// More than one frame holds: every read is bounded by the body instead.
class GCHookFactory : public PacketFactoryT<GCHook, 534282> {};

} // namespace Packets
