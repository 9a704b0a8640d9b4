#pragma once
// The dungeon list of the gameplay guide (event 405).
#include "Packets/Handler/gamePlay/GamePlayHandlers.h"
#include "Packets/gamePlay/GamePlayLists.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCGamePlayFB : public ServerPacket<GCGamePlayFB, 70078, GCGamePlayFBHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/gamePlay/GCGamePlayFB";
    CGamePlayFBDataList m_list;
    template <class V> void Fields(V& v) { v(m_list); }
};

// More than one frame holds: every read is bounded by the body instead.
class GCGamePlayFBFactory : public PacketFactoryT<GCGamePlayFB, 51200> {};

} // namespace Packets
