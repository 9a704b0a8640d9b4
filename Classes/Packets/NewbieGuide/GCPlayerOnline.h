#pragma once
// The guide progress text, sent once after the role login.
#include <string>

#include "Packets/Handler/NewbieGuide/GCPlayerOnlineHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCPlayerOnline : public ServerPacket<GCPlayerOnline, 50692, GCPlayerOnlineHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/NewbieGuide/GCPlayerOnline";
    std::string m_strProgress;
    template <class V> void Fields(V& v) { v(m_strProgress); }
};

class GCPlayerOnlineFactory : public PacketFactoryT<GCPlayerOnline, 258> {};

} // namespace Packets
