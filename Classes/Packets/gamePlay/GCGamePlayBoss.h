#pragma once
// The field-boss list of the gameplay guide (event 406).
#include "Packets/Handler/gamePlay/GamePlayHandlers.h"
#include "Packets/gamePlay/GamePlayLists.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCGamePlayBoss : public ServerPacket<GCGamePlayBoss, 70080, GCGamePlayBossHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/gamePlay/GCGamePlayBoss";
    CGamePlayBossDataList m_list;
    template <class V> void Fields(V& v) { v(m_list); }
};

// More than one frame holds: every read is bounded by the body instead.
class GCGamePlayBossFactory : public PacketFactoryT<GCGamePlayBoss, 51200> {};

} // namespace Packets
