#pragma once
// Hands in a task, with the bag position of an item handed in with it (-1 for none).
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGTaskSubmit;
class CGTaskSubmitHandler : public ClientPacketHandler<CGTaskSubmit> {};

class CGTaskSubmit : public ClientPacket<CGTaskSubmit, 10263, CGTaskSubmitHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Task/CGTaskSubmit";
    int32_t m_nTaskID = -1;
    int16_t m_nItemPos = -1;
    int32_t m_nChoice = 0;
    template <class V> void Fields(V& v) { v(m_nTaskID, m_nItemPos, m_nChoice); }
};

class CGTaskSubmitFactory : public PacketFactoryT<CGTaskSubmit, 10> {};

} // namespace Packets
