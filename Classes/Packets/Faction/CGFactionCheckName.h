/*
 * Defines packet 51069, whose body is the name to look up, with its handler type and factory.
 */
#pragma once
// Asks whether a guild name is free.
#include <string>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGFactionCheckName;
class CGFactionCheckNameHandler : public ClientPacketHandler<CGFactionCheckName> {};

class CGFactionCheckName : public TwoWayPacket<CGFactionCheckName, 51069, CGFactionCheckNameHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/CGFactionCheckName";
    std::string m_strFactionName;
    // The name is the only content, so the layout equals that of CGFactionChangeNotice and the id
    // alone separates them.
    template <class V> void Fields(V& v) { v(m_strFactionName); }
};

class CGFactionCheckNameFactory : public PacketFactoryT<CGFactionCheckName, 258> {};

} // namespace Packets
