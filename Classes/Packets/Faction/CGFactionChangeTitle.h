/*
 * Defines packet 51061, a member's id followed by the title text, with its handler type and
 * factory.
 */
#pragma once
// Gives a member a guild title.
#include <cstdint>
#include <string>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGFactionChangeTitle;
class CGFactionChangeTitleHandler : public ClientPacketHandler<CGFactionChangeTitle> {};

class CGFactionChangeTitle : public TwoWayPacket<CGFactionChangeTitle, 51061, CGFactionChangeTitleHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/CGFactionChangeTitle";
    int32_t m_nPlayerID = 0;
    std::string m_strTitle;
    template <class V> void Fields(V& v) { v(m_nPlayerID, m_strTitle); }
};

// 262 is 4 for the id plus 258, the number CGFactionChangeNoticeFactory uses for a lone string.
class CGFactionChangeTitleFactory : public PacketFactoryT<CGFactionChangeTitle, 262> {};

} // namespace Packets
