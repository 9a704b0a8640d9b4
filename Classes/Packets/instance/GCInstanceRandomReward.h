#pragma once
// A random reward of the dungeon for one role. Only the first two values are
// passed on; the small fields after the kind byte are read and dropped.
#include <cstdint>
#include <string>

#include "Packets/Handler/instance/InstanceHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

// The kind byte and what it brings: nothing more for kind 2; otherwise two
// bytes unless the kind is 0, then a flag, two bytes unless the flag is 0,
// and a last byte.
struct CInstanceRandomRewardKind {
    static constexpr const char* SOURCE_PATH = "Classes/Packets/instance/GCInstanceRandomReward";
    uint8_t m_nKind = 0;
    uint8_t m_nKindValue1 = 0;
    uint8_t m_nKindValue2 = 0;
    uint8_t m_nFlag = 0;
    uint8_t m_nFlagValue1 = 0;
    uint8_t m_nFlagValue2 = 0;
    uint8_t m_nLast = 0;

    bool Reads(SocketInputStream& in);
    int GetSize() const;
};

class GCInstanceRandomReward
    : public ServerPacket<GCInstanceRandomReward, 10734, GCInstanceRandomRewardRewardHandler_10734> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/instance/GCInstanceRandomReward";
    int32_t m_nValue1 = 0;
    int32_t m_nValue2 = 0;
    int32_t m_nValue3 = 0;
    std::string m_strText;
    int32_t m_nRoleID = 0;
    CInstanceRandomRewardKind m_kind;
    template <class V> void Fields(V& v) { v(m_nValue1, m_nValue2, m_nValue3, m_strText, m_nRoleID, m_kind); }
};

class GCInstanceRandomRewardFactory : public PacketFactoryT<GCInstanceRandomReward, 25 + 65535> {};

} // namespace Packets
