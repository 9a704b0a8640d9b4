/*
 * Reads a one-byte count and then PlayerBlackItem records, which have no favor, banquet or married
 * field.
 */
#pragma once
// The blacklist, in the server's order.
#include <cstdint>

#include "Packets/Handler/Social/SocialHandlers.h"
#include "Packets/Social/SocialRecords.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCSocialBlack : public ServerPacket<GCSocialBlack, 10358, GCSocialBlackHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Social/TOC/GCSocialBlack";
    CountedRecordList<PlayerBlackItem, uint8_t> m_list;
    template <class V> void Fields(V& v) { v(m_list); }
};

// Those three fields take 4 + 1 + 1 = 6 bytes, so 40151 is 1 + 50 * 803 against 809 for a
// PlayerItem.
class GCSocialBlackFactory : public PacketFactoryT<GCSocialBlack, 40151> {};

} // namespace Packets
