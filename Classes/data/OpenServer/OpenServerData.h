#pragma once
// The rows that the open-server activity's messages carry in their lists: the
// activity entries, the player, school and guild rankings, and the rewards to
// claim. The client state keeps them as values (in vectors and in an array).
#include <cstdint>
#include <string>

#include "data/WireRecord.h"

namespace openserver {

constexpr const char* kSource = "Classes/data/OpenServer/OpenServerData";

// A wire record that is also a value: constructing a row from another row,
// or assigning one, copies every field and gives the copy its own count.
template <class Self, class Values, int MaxSize> class Row : public WireRecord<Self, Values, MaxSize> {
public:
    static constexpr const char* SOURCE_PATH = kSource;

    Row() = default;
    Row(const Row& other) : WireRecord<Self, Values, MaxSize>() { Values::operator=(other); }
    Row& operator=(const Row& other) {
        Values::operator=(other);
        return *this;
    }
};

struct ItemValues {
    // The activity's number; the client state keeps the row under it.
    uint8_t m_nActivityID = 0;
    // Shown as the activity's entry.
    std::string m_strTitle;
    template <class V> void Fields(V& v) { v(m_nActivityID, m_strTitle); }
};

struct RankValues {
    // The ranked role's job; the top entries show a figure of it.
    uint8_t m_nJob = 0;
    std::string m_strName;
    // A level, a score or a realm id, depending on the ranking.
    int32_t m_nRankValue = 0;
    // 0 or less shows no figure.
    int32_t m_nRoleID = 0;
    template <class V> void Fields(V& v) { v(m_nJob, m_strName, m_nRankValue, m_nRoleID); }
};

struct AwardValues {
    uint8_t m_nAwardIndex = 0;
    std::string m_strAwardText;
    int32_t m_nAwardValue = 0;
    uint8_t m_nAwardState = 0;
    // The reward's claim state.
    uint8_t m_nAwardFlag = 0;
    template <class V> void Fields(V& v) {
        v(m_nAwardIndex, m_strAwardText, m_nAwardValue, m_nAwardState, m_nAwardFlag);
    }
};

struct GuildRankValues {
    uint8_t m_nBPRank = 0;
    // The guild's banner picture.
    int32_t m_nBPBanner = 0;
    std::string m_strFactionName;
    uint8_t m_nFactionLevel = 0;
    int32_t m_nBPValue = 0;
    // The guardian beast whose animation the ranking shows.
    uint8_t m_nGuardian = 0;
    template <class V> void Fields(V& v) {
        v(m_nBPRank, m_nBPBanner, m_strFactionName, m_nFactionLevel, m_nBPValue, m_nGuardian);
    }
};

} // namespace openserver

class OpenServerItemDB : public openserver::Row<OpenServerItemDB, openserver::ItemValues, 259> {};
// A player ranking row.
class PlayerRankDB : public openserver::Row<PlayerRankDB, openserver::RankValues, 267> {};
// A school ranking row.
class MenPaiDB : public openserver::Row<MenPaiDB, openserver::RankValues, 267> {};
// One reward to claim.
class LingQuDB : public openserver::Row<LingQuDB, openserver::AwardValues, 265> {};
// A guild ranking row.
class BPRankDB : public openserver::Row<BPRankDB, openserver::GuildRankValues, 269> {};
