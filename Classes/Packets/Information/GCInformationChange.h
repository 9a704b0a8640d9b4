#pragma once
// A text the server passes on as callback event 231, which nothing in the
// client consumes.
#include <string>

#include "Packets/Handler/Information/GCInformationChangeHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCInformationChange : public ServerPacket<GCInformationChange, 70202, GCInformationChangeHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Information/GCInformationChange";
    std::string m_strText;
    template <class V> void Fields(V& v) { v(m_strText); }
};

class GCInformationChangeFactory : public PacketFactoryT<GCInformationChange, 30000> {};

} // namespace Packets
