/*
 * Carries the member's role id with the current and the maximum hit points, three int32_t values
 * or 12 bytes.
 */
#pragma once
// A member's hit points changed.
#include <cstdint>
#include <string>

#include "Packets/Handler/Team/TeamHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCTeamMemberHPChange : public ServerPacket<GCTeamMemberHPChange, 10234, GCTeamMemberHPChangeHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Team/TOC/GCTeamMemberHPChange";
    int32_t m_nRoleID = 0;
    int32_t m_nHp = 0;
    int32_t m_nMaxHp = 0;
    // All three have the same type, so a swapped order would still read without an error and only
    // mix up the values.
    template <class V> void Fields(V& v) { v(m_nRoleID, m_nHp, m_nMaxHp); }
};

class GCTeamMemberHPChangeFactory : public PacketFactoryT<GCTeamMemberHPChange, 12> {};

} // namespace Packets
