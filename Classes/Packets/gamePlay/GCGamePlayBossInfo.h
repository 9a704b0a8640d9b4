#pragma once
// The boss-notice list of the gameplay guide (event 407).
#include "Packets/Handler/gamePlay/GamePlayHandlers.h"
#include "Packets/gamePlay/GamePlayLists.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCGamePlayBossInfo : public ServerPacket<GCGamePlayBossInfo, 11174, GCGamePlayBossInfoHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/gamePlay/GCGamePlayBossInfo";
    CGamePlayBossInfoDataList m_list;
    template <class V> void Fields(V& v) { v(m_list); }
};

// More than one frame holds: every read is bounded by the body instead.
class GCGamePlayBossInfoFactory : public PacketFactoryT<GCGamePlayBossInfo, 51200> {};

} // namespace Packets
