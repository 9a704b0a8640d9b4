#pragma once
// Deletes the mails of the list; the client names one at a time, and the
// server's next GCEmailList shows the result.
#include "common/Packet/PacketFields.h"
#include "data/EmailListData.h"

namespace Packets {

class CGEmailDelete;
class CGEmailDeleteHandler : public ClientPacketHandler<CGEmailDelete> {};

class CGEmailDelete : public ClientPacket<CGEmailDelete, 60607, CGEmailDeleteHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Information/CGEmailDelete";
    CEmailDeleteList m_list;
    template <class V> void Fields(V& v) { v(m_list); }
};

} // namespace Packets
