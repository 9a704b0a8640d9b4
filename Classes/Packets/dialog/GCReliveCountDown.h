#pragma once
// The seconds a dead player has left before the server revives it.
#include <cstdint>

#include "Packets/Handler/dialog/GCReliveCountDownHandler_20078.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCReliveCountDown : public ServerPacket<GCReliveCountDown, 20078, GCReliveCountDownHandler_20078> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/dialog/GCReliveCountDown";
    int32_t m_nPlayerID = 0;
    int8_t m_nSeconds = 0;
    template <class V> void Fields(V& v) { v(m_nPlayerID, m_nSeconds); }
};

class GCReliveCountDownFactory : public PacketFactoryT<GCReliveCountDown, 5> {};

} // namespace Packets
