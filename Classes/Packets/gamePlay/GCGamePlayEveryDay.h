#pragma once
// The daily list of the gameplay guide (event 408).
#include "Packets/Handler/gamePlay/GamePlayHandlers.h"
#include "Packets/gamePlay/GamePlayLists.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCGamePlayEveryDay : public ServerPacket<GCGamePlayEveryDay, 70076, GCGamePlayEveryDayHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/gamePlay/GCGamePlayEveryDay";
    CGamePlayEveryDayDataList m_list;
    template <class V> void Fields(V& v) { v(m_list); }
};

// More than one frame holds: every read is bounded by the body instead.
class GCGamePlayEveryDayFactory : public PacketFactoryT<GCGamePlayEveryDay, 51200> {};

} // namespace Packets
