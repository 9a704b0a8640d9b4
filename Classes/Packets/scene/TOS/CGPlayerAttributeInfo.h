/*
 * Sends one 32-bit role id, which is the whole body of the request.
 */
#pragma once
// Asks to view another player's attribute sheet.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGPlayerAttributeInfo;
class CGPlayerAttributeInfoHandler : public ClientPacketHandler<CGPlayerAttributeInfo> {};

class CGPlayerAttributeInfo
    : public ClientPacket<CGPlayerAttributeInfo, 20107, CGPlayerAttributeInfoHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/scene/TOS/CGPlayerAttributeInfo";
    // Stays 0 until the sender sets it, so fill it in before the packet is sent.
    int32_t m_nRoleID = 0;
    template <class V> void Fields(V& v) { v(m_nRoleID); }
};

} // namespace Packets
