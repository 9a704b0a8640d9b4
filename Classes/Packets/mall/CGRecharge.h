#pragma once
// Asks for the recharge price list; the body is empty.

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGRecharge;
class CGRechargeHandler : public ClientPacketHandler<CGRecharge> {};

class CGRecharge : public ClientPacket<CGRecharge, 90009, CGRechargeHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/mall/CGRecharge";
    template <class V> void Fields(V&) {}
};

class CGRechargeFactory : public PacketFactoryT<CGRecharge, 0> {};

} // namespace Packets
