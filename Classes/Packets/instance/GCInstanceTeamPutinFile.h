#pragma once
// Why the party could not be put in: a server text.
#include <cstdint>

#include "Packets/Handler/instance/InstanceHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCInstanceTeamPutinFile
    : public ServerPacket<GCInstanceTeamPutinFile, 10710, GCInstanceTeamPutinFileHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/instance/GCInstanceTeamPutinFile";
    InterUTF m_text;
    template <class V> void Fields(V& v) { v(m_text); }
};

class GCInstanceTeamPutinFileFactory : public PacketFactoryT<GCInstanceTeamPutinFile, 5 + 255 * (2 + 255)> {};

} // namespace Packets
