#pragma once
// Asks the server for a random role name for the job shown on the create-role
// page.
#include <cstdint>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGRandomName;
class CGRandomNameHandler : public ClientPacketHandler<CGRandomName> {};

class CGRandomName : public ClientPacket<CGRandomName, 10009, CGRandomNameHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Login/TOS/CGRandomName";

    template <class V> void Fields(V& v) { v(m_nJob, m_nConstant); }

    // 1 to 4.
    uint8_t m_nJob = 0;
    // Always 1, the constant the role creation also carries.
    uint8_t m_nConstant = 1;
};

class CGRandomNameFactory : public PacketFactoryT<CGRandomName, 2> {};

} // namespace Packets
