#pragma once
// The activity list of the gameplay guide (event 409).
#include "Packets/Handler/gamePlay/GamePlayHandlers.h"
#include "Packets/gamePlay/GamePlayLists.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCGamePlayBiZuo : public ServerPacket<GCGamePlayBiZuo, 70084, GCGamePlayBiZuoHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/gamePlay/GCGamePlayBiZuo";
    CGamePlayBiZuoDataList m_list;
    template <class V> void Fields(V& v) { v(m_list); }
};

// More than one frame holds: every read is bounded by the body instead.
class GCGamePlayBiZuoFactory : public PacketFactoryT<GCGamePlayBiZuo, 51200> {};

} // namespace Packets
