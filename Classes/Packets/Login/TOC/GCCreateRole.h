#pragma once
// The answer to a role creation. A failure is six bytes: the result, the
// error text id and a byte the client does not use, read to stay in step.
#include <cstdint>
#include <string>

#include "Packets/Handler/Login/GCCreateRoleHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCCreateRole : public ServerPacket<GCCreateRole, 10016, GCCreateRoleHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Login/TOC/GCCreateRole";

    template <class V> void Fields(V& v) {
        v(m_nResult);
        if (m_nResult == 1)
            v(m_nRoleID, m_nUnused1, m_strUnused2, m_nUnused3, m_nUnused4, m_nUnused5, m_nUnused6);
        else
            v(m_nErrorID, m_nUnused7);
    }

    // 1 success.
    uint8_t m_nResult = 0;
    uint32_t m_nRoleID = 0;
    uint8_t m_nUnused1 = 0;
    std::string m_strUnused2;
    int16_t m_nUnused3 = 0;
    uint8_t m_nUnused4 = 0;
    uint8_t m_nUnused5 = 0;
    uint8_t m_nUnused6 = 0;
    uint32_t m_nErrorID = 0;
    uint8_t m_nUnused7 = 0;
};

class GCCreateRoleFactory : public PacketFactoryT<GCCreateRole, 13 + 255> {};

} // namespace Packets
