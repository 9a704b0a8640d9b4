/*
 * Sends the contact's role id as packet 10333. The server message GCSocialRecentContact_DEL,
 * 10334, has the same class name without its first two letters and the same one-field body.
 */
#pragma once
// Removes a recent contact.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGSocialRecentContact_DEL;
class CGSocialRecentContact_DELHandler : public ClientPacketHandler<CGSocialRecentContact_DEL> {};

class CGSocialRecentContact_DEL
    : public ClientPacket<CGSocialRecentContact_DEL, 10333, CGSocialRecentContact_DELHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Social/CGSocialRecentContact_DEL";
    // The contact.
    int32_t m_nRoleID = 0;
    template <class V> void Fields(V& v) { v(m_nRoleID); }
};

} // namespace Packets
