/*
 * Reads a one-byte count and then PlayerRecentItem records, which match PlayerItem except that
 * they have no favor field.
 */
#pragma once
// The recent contacts, in the server's order.
#include <cstdint>

#include "Packets/Handler/Social/SocialHandlers.h"
#include "Packets/Social/SocialRecords.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCSocialRecentContacts
    : public ServerPacket<GCSocialRecentContacts, 10332, GCSocialRecentContactsHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Social/TOC/GCSocialRecentContacts";
    CountedRecordList<PlayerRecentItem, uint8_t> m_list;
    template <class V> void Fields(V& v) { v(m_list); }
};

// That int32 accounts for the smaller size: 40251 is 1 + 50 * 805, against 809 for a PlayerItem.
class GCSocialRecentContactsFactory : public PacketFactoryT<GCSocialRecentContacts, 40251> {};

} // namespace Packets
