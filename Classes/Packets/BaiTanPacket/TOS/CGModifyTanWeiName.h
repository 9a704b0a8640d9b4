/*
 * Carries the wanted name to the server as a single string; GCModifyTanWeiName is the message that
 * brings a new name to the client.
 */
#pragma once
// Renames the own stall.
#include <string>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGModifyTanWeiName;
class CGModifyTanWeiNameHandler : public ClientPacketHandler<CGModifyTanWeiName> {};

class CGModifyTanWeiName : public ClientPacket<CGModifyTanWeiName, 13015, CGModifyTanWeiNameHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/BaiTanPacket/TOS/CGModifyTanWeiName";
    std::string m_strName;
    template <class V> void Fields(V& v) { v(m_strName); }
};

} // namespace Packets
