/*
 * Brings one new friend as packet 10304, in a layout of its own rather than as a PlayerItem.
 */
#pragma once
// A friend was added.
#include <cstdint>
#include <string>

#include "Packets/Handler/Social/SocialHandlers.h"
#include "Packets/Social/SocialRecords.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCSocialFriendAdd : public ServerPacket<GCSocialFriendAdd, 10304, GCSocialFriendAddHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Social/GCSocialFriendAdd";
    int32_t m_nRoleID = 0;
    std::string m_strName;
    // Intimacy.
    int32_t m_nFavor = 0;
    uint8_t m_nOnline = 0;
    uint8_t m_nBanquetOrStall = 0;
    int16_t m_nLevel = 0;
    std::string m_strParty;
    int16_t m_nRealmID = 0;
    uint8_t m_nSect = 0;
    // Not used.
    uint8_t m_nUnused = 0;
    // Takes 4 to 10 bytes: the lone byte plus three pairs of 1 byte (flag 0) or 3 bytes (flag 1).
    // A higher flag fails the read.
    SocialAddedMembership m_membership;
    // The unused byte must stay in this order, or the membership would be read one byte early.
    template <class V> void Fields(V& v) {
        v(m_nRoleID, m_strName, m_nFavor, m_nOnline, m_nBanquetOrStall, m_nLevel, m_strParty, m_nRealmID,
          m_nSect, m_nUnused, m_membership);
    }
};

class GCSocialFriendAddFactory : public PacketFactoryT<GCSocialFriendAdd, 537> {};

} // namespace Packets
