#pragma once
// Asks for one page of the stall list, filtered by a search kind and text.
#include <cstdint>
#include <string>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGTanWeiList;
class CGTanWeiListHandler : public ClientPacketHandler<CGTanWeiList> {};

class CGTanWeiList : public ClientPacket<CGTanWeiList, 13005, CGTanWeiListHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/BaiTanPacket/TOS/CGTanWeiList";
    // The first page is 1.
    int16_t m_nPage = 0;
    // 1, 0 or 10; their meaning is the server's.
    uint8_t m_nKind = 10;
    std::string m_strText;
    template <class V> void Fields(V& v) { v(m_nPage, m_nKind, m_strText); }
};

} // namespace Packets
