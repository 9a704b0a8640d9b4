/*
 * Sends one kind byte as packet 10331; the entries come in GCSocialRecentContacts, 10332.
 */
#pragma once
// Asks for the recent contacts.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

// Declared ahead so that the handler can name the packet in its base before the packet, which
// names the handler, is defined.
class CGSocialRecentContacts;
class CGSocialRecentContactsHandler : public ClientPacketHandler<CGSocialRecentContacts> {};

class CGSocialRecentContacts
    : public ClientPacket<CGSocialRecentContacts, 10331, CGSocialRecentContactsHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Social/TOS/CGSocialRecentContacts";
    // Always 0.
    uint8_t m_nKind = 0;
    template <class V> void Fields(V& v) { v(m_nKind); }
};

class CGSocialRecentContactsFactory : public PacketFactoryT<CGSocialRecentContacts, 1024> {};

} // namespace Packets
