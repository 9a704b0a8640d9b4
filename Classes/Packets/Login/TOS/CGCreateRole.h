#pragma once
// Creates a role with the name typed on the create-role page.
#include <cstdint>
#include <string>

#include "common/Packet/PacketFields.h"

namespace Packets {

class CGCreateRole;
class CGCreateRoleHandler : public ClientPacketHandler<CGCreateRole> {};

class CGCreateRole : public ClientPacket<CGCreateRole, 10015, CGCreateRoleHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Login/TOS/CGCreateRole";

    // The job times ten is formed from the job on every write.
    bool Writes(SocketOutputStream& out) override {
        m_nJobTimesTen = static_cast<uint8_t>(m_nJob * 10);
        return ClientPacket<CGCreateRole, 10015, CGCreateRoleHandler>::Writes(out);
    }

    template <class V> void Fields(V& v) { v(m_strName, m_nJob, m_nJobTimesTen, m_nConstant); }

    std::string m_strName;
    // 1 to 4.
    uint8_t m_nJob = 0;
    uint8_t m_nJobTimesTen = 0;
    // Always 1, as in the random-name request.
    uint8_t m_nConstant = 1;
};

// A name of at most 255 bytes and three bytes.
class CGCreateRoleFactory : public PacketFactoryT<CGCreateRole, 2 + 255 + 3> {};

} // namespace Packets
