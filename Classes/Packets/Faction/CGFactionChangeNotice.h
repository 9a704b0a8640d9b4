/*
 * Defines packet 51063, whose body is one string, with its handler type and factory.
 */
#pragma once
// Changes the own guild's notice.
#include <string>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGFactionChangeNotice;
class CGFactionChangeNoticeHandler : public ClientPacketHandler<CGFactionChangeNotice> {};

class CGFactionChangeNotice
    : public TwoWayPacket<CGFactionChangeNotice, 51063, CGFactionChangeNoticeHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/CGFactionChangeNotice";
    std::string m_strNotice;
    template <class V> void Fields(V& v) { v(m_strNotice); }
};

// The body grows with the text, so 258 is not an exact body size the way 5 is for
// CGFactionApplyValidate.
class CGFactionChangeNoticeFactory : public PacketFactoryT<CGFactionChangeNotice, 258> {};

} // namespace Packets
