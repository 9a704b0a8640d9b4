#pragma once
// The guide progress text the client stores on the server; only the first
// guide start sends it.
#include <string>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGServerSaveNames;
class CGServerSaveNamesHandler : public ClientPacketHandler<CGServerSaveNames> {};

class CGServerSaveNames : public ClientPacket<CGServerSaveNames, 50679, CGServerSaveNamesHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/NewbieGuide/CGServerSaveNames";
    std::string m_strProgress;
    template <class V> void Fields(V& v) { v(m_strProgress); }
};

class CGServerSaveNamesFactory : public PacketFactoryT<CGServerSaveNames, 258> {};

} // namespace Packets
