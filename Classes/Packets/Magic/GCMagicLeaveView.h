#pragma once
// A magic-weapon companion leaves the view.
#include <cstdint>

#include "Packets/Handler/Magic/GCMagicLeaveViewHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCMagicLeaveView : public ServerPacket<GCMagicLeaveView, 50822, GCMagicLeaveViewHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Magic/GCMagicLeaveView";
    int32_t m_nMagicID = 0;
    template <class V> void Fields(V& v) { v(m_nMagicID); }
};

class GCMagicLeaveViewFactory : public PacketFactoryT<GCMagicLeaveView, 4> {};

} // namespace Packets
