#pragma once
// The records of the social lists as the server writes them: one listed
// player per record, each ending with the brand membership block, and the
// player search's result list.
#include <cstdint>
#include <string>

#include "Packets/chat/ZelqMsg.h"
#include "common/Packet/CountedRecords.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

// The membership block of a single added player: the pair after a flag is
// read whenever the flag is not 0, but only a flag of exactly 1 counts for
// the body's size, so a message with another flag is refused. The read says
// so itself, rather than leaving a clean read that the size check refuses.
struct SocialAddedMemberPair : ZelqFlaggedPair {
    bool Reads(SocketInputStream& in) { return ZelqFlaggedPair::Reads(in) && m_nFlag <= 1; }
    int GetSize() const { return m_nFlag == 1 ? 3 : 1; }
};

struct SocialAddedMembership {
    SocialAddedMemberPair m_selvane;
    uint8_t m_nLone = 0;
    SocialAddedMemberPair m_corvane;
    SocialAddedMemberPair m_zelq;

    template <class V> void Fields(V& v) { v(m_selvane, m_nLone, m_corvane, m_zelq); }
};

// A friend or an enemy.
struct PlayerItem {
    int32_t m_nRoleID = 0;
    std::string m_strName;
    std::string m_strLastName;
    uint8_t m_nNameChanged = 0;
    // Intimacy for a friend, hatred for an enemy.
    int32_t m_nFavor = 0;
    uint8_t m_nOnline = 0;
    uint8_t m_nBanquetOrStall = 0;
    int16_t m_nLevel = 0;
    std::string m_strParty;
    // 0: no realm.
    int16_t m_nRealmID = 0;
    uint8_t m_nSect = 0;
    // Milliseconds.
    double m_dOfflineTime = 0;
    uint8_t m_nMarried = 0;
    ZelqMsg m_membership;

    template <class V> void Fields(V& v) {
        v(m_nRoleID, m_strName, m_strLastName, m_nNameChanged, m_nFavor, m_nOnline, m_nBanquetOrStall,
          m_nLevel, m_strParty, m_nRealmID, m_nSect, m_dOfflineTime, m_nMarried, m_membership);
    }
    int GetSize() { return fieldsSize(*this); }
};

// A blacklist entry.
struct PlayerBlackItem {
    int32_t m_nRoleID = 0;
    std::string m_strName;
    std::string m_strLastName;
    uint8_t m_nNameChanged = 0;
    uint8_t m_nOnline = 0;
    int16_t m_nLevel = 0;
    std::string m_strParty;
    int16_t m_nRealmID = 0;
    uint8_t m_nSect = 0;
    double m_dOfflineTime = 0;
    ZelqMsg m_membership;

    template <class V> void Fields(V& v) {
        v(m_nRoleID, m_strName, m_strLastName, m_nNameChanged, m_nOnline, m_nLevel, m_strParty, m_nRealmID,
          m_nSect, m_dOfflineTime, m_membership);
    }
    int GetSize() { return fieldsSize(*this); }
};

// A recent contact.
struct PlayerRecentItem {
    int32_t m_nRoleID = 0;
    std::string m_strName;
    std::string m_strLastName;
    uint8_t m_nNameChanged = 0;
    uint8_t m_nOnline = 0;
    uint8_t m_nBanquetOrStall = 0;
    int16_t m_nLevel = 0;
    std::string m_strParty;
    int16_t m_nRealmID = 0;
    uint8_t m_nSect = 0;
    double m_dOfflineTime = 0;
    uint8_t m_nMarried = 0;
    ZelqMsg m_membership;

    template <class V> void Fields(V& v) {
        v(m_nRoleID, m_strName, m_strLastName, m_nNameChanged, m_nOnline, m_nBanquetOrStall, m_nLevel,
          m_strParty, m_nRealmID, m_nSect, m_dOfflineTime, m_nMarried, m_membership);
    }
    int GetSize() { return fieldsSize(*this); }
};

// One page of the player search.
struct SearchPlayerList {
    struct SearchPlayer {
        int32_t m_nRoleID = 0;
        std::string m_strName;
        int16_t m_nLevel = 0;
        uint8_t m_nSect = 0;

        template <class V> void Fields(V& v) { v(m_nRoleID, m_strName, m_nLevel, m_nSect); }
    };
    CountedRecordList<SearchPlayer, uint8_t> m_players;

    template <class V> void Fields(V& v) { v(m_players); }
};

} // namespace Packets
