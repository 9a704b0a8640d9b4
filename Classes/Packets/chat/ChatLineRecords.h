#pragma once
// The bodies of the arrived chat lines: a channel line (common, team, guild,
// horn), a private line and a world line.
#include <cstdint>
#include <string>

#include "Packets/chat/ZelqMsg.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

struct ChatLineRecord {
    // -1 an announcement, -2 a system line.
    int32_t m_nRoleID = 0;
    int32_t m_nHeadID = 0;
    std::string m_strRoleName;
    std::string m_strText;
    ZelqMsg m_zelq;
    uint8_t m_nSpare = 0;
    // 0: none.
    uint8_t m_nVIPLevel = 0;

    template <class V> void Fields(V& v) {
        v(m_nRoleID, m_nHeadID, m_strRoleName, m_strText, m_zelq, m_nSpare, m_nVIPLevel);
    }
};

struct ChatPrivateLineRecord {
    int32_t m_nRoleID = 0;
    int32_t m_nSchool = 0;
    int16_t m_nLevel = 0;
    int32_t m_nHeadID = 0;
    std::string m_strRoleName;
    std::string m_strText;
    ZelqMsg m_zelq;
    // The addressee.
    int32_t m_nTargetRoleID = 0;
    std::string m_strTargetRoleName;
    uint8_t m_nSpare = 0;
    uint8_t m_nVIPLevel = 0;

    template <class V> void Fields(V& v) {
        v(m_nRoleID, m_nSchool, m_nLevel, m_nHeadID, m_strRoleName, m_strText, m_zelq, m_nTargetRoleID,
          m_strTargetRoleName, m_nSpare, m_nVIPLevel);
    }
};

// Read whole; the client uses none of its fields.
struct ChatWorldLineRecord {
    int32_t m_nRoleID = 0;
    std::string m_strRoleName;
    std::string m_strText;
    ZelqMsg m_zelq;
    uint8_t m_nSpare = 0;
    uint8_t m_nVIPLevel = 0;

    template <class V> void Fields(V& v) {
        v(m_nRoleID, m_strRoleName, m_strText, m_zelq, m_nSpare, m_nVIPLevel);
    }
};

} // namespace Packets
