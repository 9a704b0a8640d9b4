#pragma once
// The publisher's three membership blocks as role messages carry them, for
// the own player and for others alike: present, then (when present) a flag
// and a level; one byte stands between the first and the second.
#include <cstdint>

struct MembershipBlocks {
    bool m_bMemberA = false;
    bool m_bMemberAFlag = false;
    uint8_t m_nMemberALevel = 0;
    uint8_t m_nMemberValue = 0;
    bool m_bCorvaneMember = false;
    bool m_bCorvaneFlag = false;
    uint8_t m_nCorvaneLevel = 0;
    bool m_bMemberC = false;
    bool m_bMemberCFlag = false;
    uint8_t m_nMemberCLevel = 0;
};
