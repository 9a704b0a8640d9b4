#pragma once
// A player was put on the blacklist. Reading only fills the message; the handler stores the entry, so
// a frame the size check refuses changes nothing.
#include <cstdint>
#include <string>

#include "Packets/Handler/Social/SocialHandlers.h"
#include "Packets/Social/SocialRecords.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCSocialBAdd : public ServerPacket<GCSocialBAdd, 10354, GCSocialBAddHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Social/GCSocialBAdd";
    int32_t m_nRoleID = 0;
    std::string m_strName;
    uint8_t m_nOnline = 0;
    int16_t m_nLevel = 0;
    std::string m_strParty;
    int16_t m_nRealmID = 0;
    uint8_t m_nSect = 0;
    SocialAddedMembership m_membership;
    template <class V> void Fields(V& v) {
        v(m_nRoleID, m_strName, m_nOnline, m_nLevel, m_strParty, m_nRealmID, m_nSect, m_membership);
    }
};

class GCSocialBAddFactory : public PacketFactoryT<GCSocialBAdd, 531> {};

} // namespace Packets
