#pragma once
// A value and a count of entries (a byte and an int each). At most the first
// two entries are kept; the rest are read past, and the size counts them all.
#include <cstdint>

#include "Packets/Handler/instance/InstanceHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

struct CInstanceDiscRewardList {
    static constexpr const char* SOURCE_PATH = "Classes/Packets/instance/GCInstanceDiscReward";
    static constexpr int kRead = 2;
    struct Entry {
        uint8_t m_nKind = 0;
        int32_t m_nValue = 0;
    };
    uint8_t m_nCount = 0;
    Entry m_arrEntries[kRead];

    bool Reads(SocketInputStream& in);
    int GetSize() const { return 1 + 5 * m_nCount; }
};

class GCInstanceDiscReward
    : public ServerPacket<GCInstanceDiscReward, 10738, GCInstanceDiscRewardHandler_10738> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/instance/GCInstanceDiscReward";
    int32_t m_nValue = 0;
    CInstanceDiscRewardList m_list;
    template <class V> void Fields(V& v) { v(m_nValue, m_list); }
};

class GCInstanceDiscRewardFactory : public PacketFactoryT<GCInstanceDiscReward, 5 + 5 * 255> {};

} // namespace Packets
