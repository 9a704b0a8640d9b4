#pragma once
// Asks for the players near by who could meditate with the own player.
#include <cstdint>
#include <string>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGSitList;
class CGSitListHandler : public ClientPacketHandler<CGSitList> {};

class CGSitList : public ClientPacket<CGSitList, 50507, CGSitListHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/sit/CGSitList";
    uint8_t m_nKind = 1;
    int16_t m_nPage = 1;
    std::string m_strFilter;
    template <class V> void Fields(V& v) { v(m_nKind, m_nPage, m_strFilter); }
};

// 1 + 2 + a text of at most 255 bytes with its length.
class CGSitListFactory : public PacketFactoryT<CGSitList, 259> {};

} // namespace Packets
