#pragma once
// The owned treasures, each with its three skills; the client keeps six.
#include <array>
#include <cstdint>

#include "Packets/Cimelia/CimeliaRecords.h"
#include "Packets/Handler/Cimelia/CimeliaHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCCimeliaListResp : public ServerPacket<GCCimeliaListResp, 60718, GCCimeliaListHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Cimelia/GCCimeliaListResp";
    static constexpr int MAX_SIZE = 1987;
    CimeliaList m_list;
    template <class V> void Fields(V& v) { v(m_list); }
};

class GCCimeliaListFactory : public PacketFactoryT<GCCimeliaListResp, GCCimeliaListResp::MAX_SIZE> {};

} // namespace Packets
