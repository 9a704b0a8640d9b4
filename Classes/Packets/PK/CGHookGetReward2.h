#pragma once
// Claims the reward of the hook summary. The body is empty.
#include <cstdint>
#include <string>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGHookGetReward2;
class CGHookGetReward2Handler : public ClientPacketHandler<CGHookGetReward2> {};

class CGHookGetReward2 : public ClientPacket<CGHookGetReward2, 90005, CGHookGetReward2Handler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/PK/CGHookGetReward2";

    template <class V> void Fields(V&) {}
};

class CGHookGetReward2Factory : public PacketFactoryT<CGHookGetReward2, 0> {};

} // namespace Packets
