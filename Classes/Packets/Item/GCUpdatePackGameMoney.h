#pragma once
// Money moved between bag and warehouse. The amounts arrive with the
// attribute changes; the windows re-read them from there.
#include <cstdint>

#include "Packets/Handler/Item/GCUpdatePackGameMoneyHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCUpdatePackGameMoney
    : public ServerPacket<GCUpdatePackGameMoney, 11194, GCUpdatePackGameMoneyHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Item/GCUpdatePackGameMoney";
    int32_t m_nValue1 = 0;
    int32_t m_nValue2 = 0;
    template <class V> void Fields(V& v) { v(m_nValue1, m_nValue2); }
};

class GCUpdatePackGameMoneyFactory : public PacketFactoryT<GCUpdatePackGameMoney, 8> {};

} // namespace Packets
