#pragma once
// The line the player is on now, with its name.
#include <cstdint>
#include <string>

#include "Packets/Handler/SubLine/GCSubLineHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCSubLine : public ServerPacket<GCSubLine, 51134, GCSubLineHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/SubLine/GCSubLine";
    uint8_t m_nLine = 0;
    std::string m_strLineName;
    template <class V> void Fields(V& v) { v(m_nLine, m_strLineName); }
};

class GCSubLineFactory : public PacketFactoryT<GCSubLine, 257> {};

} // namespace Packets
