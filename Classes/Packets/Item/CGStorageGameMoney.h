/*
 * Sends one signed 32-bit amount, the mirror of CGPackageGameMoney, from which only the packet id
 * tells it apart.
 */
#pragma once
// Puts money from the bag into the warehouse.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

// Declared ahead because the handler names the packet as a template argument while the packet's
// own base names the handler.
class CGStorageGameMoney;
class CGStorageGameMoneyHandler : public ClientPacketHandler<CGStorageGameMoney> {};

class CGStorageGameMoney : public ClientPacket<CGStorageGameMoney, 11193, CGStorageGameMoneyHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Item/CGStorageGameMoney";
    int32_t m_nAmount = 0;
    template <class V> void Fields(V& v) { v(m_nAmount); }
};

class CGStorageGameMoneyFactory : public PacketFactoryT<CGStorageGameMoney, 4> {};

} // namespace Packets
