/*
 * Pairs the request that sends a gift code as a string with the message that lists goods by id and
 * count. Both lay out their body in Fields, and only the server's message has a factory here.
 */
#pragma once
// A gift code and the goods it grants.
#include <cstdint>
#include <string>

#include "Packets/Handler/Activity/ShareInviteHandlers.h"
#include "common/Packet/CountedList.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

struct CActivityCDKeyList {
    struct ActivityCDKeyGoods {
        int32_t m_nGoodsID = 0;
        int16_t m_nCount = 0;
        // The four-byte id goes before the two-byte count; swapped, both would be misread.
        template <class V> void Fields(V& v) { v(m_nGoodsID, m_nCount); }
    };
    CountedList<ActivityCDKeyGoods> m_goods;
    template <class V> void Fields(V& v) { v(m_goods); }
};

// Sent directly; the registry has no row for it.
class CGActivityCDKey;
// Needs the declaration above, because the packet's base in turn names this handler.
class CGActivityCDKeyHandler : public ClientPacketHandler<CGActivityCDKey> {};
class CGActivityCDKey : public ClientPacket<CGActivityCDKey, 53103, CGActivityCDKeyHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/CGActivityCDKey";
    std::string m_strCode;
    template <class V> void Fields(V& v) { v(m_strCode); }
};

class GCActivityCDKey : public ServerPacket<GCActivityCDKey, 53102, GCActivityCDKeyHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/GCActivityCDKey";
    CActivityCDKeyList m_list;
    template <class V> void Fields(V& v) { v(m_list); }
};
class GCActivityCDKeyFactory : public PacketFactoryT<GCActivityCDKey, 601> {};

} // namespace Packets
