#pragma once
// Asks for the account's recharge state; sent after every role login. The
// body is empty.
#include "common/Packet/PacketFields.h"

namespace Packets {

class CGChongZhi;
class CGChongZhiHandler : public ClientPacketHandler<CGChongZhi> {};

class CGChongZhi : public ClientPacket<CGChongZhi, 10055, CGChongZhiHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/buy/CGChongZhi";

    template <class V> void Fields(V& v) { v(); }
};

class CGChongZhiFactory : public PacketFactoryT<CGChongZhi, 0> {};

} // namespace Packets
