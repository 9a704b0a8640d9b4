#pragma once
// The update bulletin: its title, text and one optional reward, the receive
// request and its result. CGUpdateBulletinList has a header of its own.
#include <cstdint>
#include <string>

#include "Packets/Handler/Activity/UpdateBulletinHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCUpdateBulletinList : public ServerPacket<GCUpdateBulletinList, 57092, GCUpdateBulletinListHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/GCUpdateBulletinList";
    std::string m_strTitle;
    std::string m_strText;
    // Below 1: no reward.
    int32_t m_nItemID = 0;
    // Nonzero while the reward is open, 0 once received.
    uint8_t m_nState = 0;
    std::string m_strRewardText;
    template <class V> void Fields(V& v) { v(m_strTitle, m_strText, m_nItemID, m_nState, m_strRewardText); }
};
class GCUpdateBulletinListFactory : public PacketFactoryT<GCUpdateBulletinList, 2779> {};

class CGUpdateBulletinRecive;
class CGUpdateBulletinReciveHandler : public ClientPacketHandler<CGUpdateBulletinRecive> {};
class CGUpdateBulletinRecive
    : public ClientPacket<CGUpdateBulletinRecive, 57093, CGUpdateBulletinReciveHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/CGUpdateBulletinRecive";
    template <class V> void Fields(V&) {}
};
class CGUpdateBulletinReciveFactory : public PacketFactoryT<CGUpdateBulletinRecive, 0> {};

class GCUpdateBulletinRecive
    : public ServerPacket<GCUpdateBulletinRecive, 57094, GCUpdateBulletinReciveHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/GCUpdateBulletinRecive";
    // 1 when received.
    uint8_t m_nResult = 0;
    template <class V> void Fields(V& v) { v(m_nResult); }
};
class GCUpdateBulletinReciveFactory : public PacketFactoryT<GCUpdateBulletinRecive, 1> {};

} // namespace Packets
