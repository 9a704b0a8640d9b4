/*
 * Sends one signed 32-bit amount; the packet id alone gives the direction, since
 * CGStorageGameMoney has the same body.
 */
#pragma once
// Takes money from the warehouse into the bag.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGPackageGameMoney;
class CGPackageGameMoneyHandler : public ClientPacketHandler<CGPackageGameMoney> {};

class CGPackageGameMoney : public ClientPacket<CGPackageGameMoney, 11195, CGPackageGameMoneyHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Item/CGPackageGameMoney";
    int32_t m_nAmount = 0;
    template <class V> void Fields(V& v) { v(m_nAmount); }
};

// Four bytes, the size of the one int32_t; a field added to Fields has to be added here too.
class CGPackageGameMoneyFactory : public PacketFactoryT<CGPackageGameMoney, 4> {};

} // namespace Packets
