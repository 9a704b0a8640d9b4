#pragma once
// The server could not look the piece up: the request's layout and one more
// value, none of which the client uses.
#include <cstdint>

#include "Packets/Handler/Item/GCEquipLookErrorHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCEquipLookError : public TwoWayPacket<GCEquipLookError, 50132, GCEquipLookErrorHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Item/GCEquipLookError";
    int32_t m_nPlayerId = 0;
    int16_t m_nCell = 0;
    int32_t m_nHorseId = 0;
    int32_t m_nValue = 0;
    template <class V> void Fields(V& v) { v(m_nPlayerId, m_nCell, m_nHorseId, m_nValue); }
};

class GCEquipLookErrorFactory : public PacketFactoryT<GCEquipLookError, 14> {};

} // namespace Packets
