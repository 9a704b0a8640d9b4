#pragma once
// The roles of the logged-in account, in the order the server lists them.
#include <cstdint>
#include <string>
#include <vector>

#include "Packets/Handler/Login/GCResRolesHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

// An item a role wears; read to stay in step with the body, not used.
struct CGoodsData {
    int32_t m_nItemID = 0;
    uint8_t m_nValue = 0;

    template <class V> void Fields(V& v) { v(m_nItemID, m_nValue); }
};

// One role. The item list, the extra int and the deletion date are present
// as their count and flags say, so the layout follows the values read.
struct CCharacterInfo {
    // 0: no role.
    int32_t m_nRoleID = 0;
    uint8_t m_nUnused1 = 0;
    std::string m_strName;
    int16_t m_nLevel = 0;
    // 1 to 4.
    uint8_t m_nJob = 0;
    std::vector<CGoodsData> m_items;
    uint8_t m_nExtraFlag = 0;
    int32_t m_nExtra = 0;
    uint8_t m_nHasDeldate = 0;
    std::string m_strDelDate;
    int16_t m_nUnused2 = 0;

    bool Reads(SocketInputStream& in);
    bool Writes(SocketOutputStream& out);
    std::size_t GetSize();

private:
    template <class V> void fixedHead(V& v) { v(m_nRoleID, m_nUnused1, m_strName, m_nLevel, m_nJob); }
    template <class V> void tail(V& v) {
        v(m_nExtraFlag);
        if (m_nExtraFlag == 1)
            v(m_nExtra);
        v(m_nHasDeldate);
        if (m_nHasDeldate == 1)
            v(m_strDelDate);
        v(m_nUnused2);
    }
};

// Written by hand: the role list's length is its count.
class GCResRoles : public Packet {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Login/TOC/GCResRoles";
    static constexpr PacketID PACKET_ID = 10014;

    // A role marked for deletion is reported and kept; a failed read keeps the
    // roles read before it.
    bool Reads(SocketInputStream& in) override;
    // Only read on the client.
    bool Writes(SocketOutputStream&) override { return true; }
    int Execute() override { return GCResRolesHandler::ExecuteHandler(this); }
    PacketID GetPacketID() override { return PACKET_ID; }
    int GetPacketSize() override;

    std::vector<CCharacterInfo> m_roles;
};

// At most 255 roles, each with a name and date of at most 255 bytes and at most
// 255 items.
class GCResRolesFactory : public PacketFactoryT<GCResRoles, 1 + 255 * (15 + 255 + 5 * 255 + 4 + 2 + 255)> {};

} // namespace Packets
