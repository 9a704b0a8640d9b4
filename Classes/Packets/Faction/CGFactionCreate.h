/*
 * Carries what a new guild starts with: its name, three texts, a banner icon and a guardian beast
 * id.
 */
#pragma once
// Creates a guild.
#include <cstdint>
#include <string>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGFactionCreate;
class CGFactionCreateHandler : public ClientPacketHandler<CGFactionCreate> {};

class CGFactionCreate : public TwoWayPacket<CGFactionCreate, 51037, CGFactionCreateHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/CGFactionCreate";
    std::string m_strFactionName;
    std::string m_strText1;
    std::string m_strText2;
    // The banner icon code, level x 10 + style.
    uint8_t m_nIcoID = 0;
    std::string m_strText3;
    int32_t m_nGuardianAnimalID = 0;
    // The icon byte sits between the second and third text, so the texts are not contiguous in the
    // body.
    template <class V> void Fields(V& v) {
        v(m_strFactionName, m_strText1, m_strText2, m_nIcoID, m_strText3, m_nGuardianAnimalID);
    }
};

// 1037 is 5 bytes for icon and beast id plus 4 x 258 for the strings.
class CGFactionCreateFactory : public PacketFactoryT<CGFactionCreate, 1037> {};

} // namespace Packets
