#pragma once
// Claims the reward of one hook result by its key.
#include <cstdint>
#include <string>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGHookGetReward;
class CGHookGetRewardHandler : public ClientPacketHandler<CGHookGetReward> {};

class CGHookGetReward : public ClientPacket<CGHookGetReward, 90003, CGHookGetRewardHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/PK/CGHookGetReward";
    std::string m_strKey;
    template <class V> void Fields(V& v) { v(m_strKey); }
};

class CGHookGetRewardFactory : public PacketFactoryT<CGHookGetReward, 2 + 65535> {};

} // namespace Packets
