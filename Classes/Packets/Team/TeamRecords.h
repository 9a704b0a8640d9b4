#pragma once
// What the team messages share: the result-byte answer and the records of
// the member, nearby-player, other-team, coordinate and position lists.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/Packet/CountedRecords.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

// Result 0: the server's reason (a text id) and a byte not used; any other
// result carries nothing more. So a body is 6 bytes with result 0 and 1
// byte otherwise, and the size check refuses every other pairing.
template <class Self, PacketID Id, class Handler, Direction Dir>
class TeamResultAnswer : public FieldPacket<Self, Id, Handler, Dir> {
public:
    static constexpr uint8_t kFailed = 0;
    static constexpr uint8_t kDone = 1;
    uint8_t m_nResult = 0;
    int32_t m_nTextID = 0;
    uint8_t m_nUnused = 0;
    template <class V> void Fields(V& v) {
        v(m_nResult);
        if (m_nResult == kFailed)
            v(m_nTextID, m_nUnused);
    }
};

// A u8 count and that many records; a failing record is reported with the
// list's own source.
template <class Item, const char* const& Source> struct TeamRecordList {
    std::vector<Item> m_list;
    int count() const { return static_cast<int>(m_list.size()); }
    bool Reads(SocketInputStream& in) { return counted::read<uint8_t>(in, m_list, Source); }
    bool Writes(SocketOutputStream& out) { return counted::write<uint8_t>(out, m_list, Source); }
    std::size_t GetSize() { return counted::size<uint8_t>(m_list); }
};

inline constexpr const char* kTeamInformationSource = "Classes/Packets/GCTeamInformation";
inline constexpr const char* kOtherPlayerSource = "Classes/Packets/Team/TOC/GCOtherPlayer";
inline constexpr const char* kOtherTeamSource = "Classes/Packets/Team/TOC/GCOtherTeam";
inline constexpr const char* kTeamerCoordSource = "Classes/Packets/Team/TOC/GCTeamerCoordInfo";

// One team member.
struct CTeamMember {
    int32_t m_nRoleID = 0;
    std::string m_strName;
    int16_t m_nLevel = 0;
    // 1-4.
    uint8_t m_nSect = 0;
    uint8_t m_nHeadID = 0;
    // Kept in the member record, not shown.
    std::string m_strText;
    int32_t m_nHp = 0;
    int32_t m_nMaxHp = 0;
    int32_t m_nUnused1 = 0;
    int32_t m_nUnused2 = 0;
    int32_t m_nSceneID = 0;
    template <class V> void Fields(V& v) {
        v(m_nRoleID, m_strName, m_nLevel, m_nSect, m_nHeadID, m_strText, m_nHp, m_nMaxHp, m_nUnused1,
          m_nUnused2, m_nSceneID);
    }
};
using CTeamList = TeamRecordList<CTeamMember, kTeamInformationSource>;

struct OtherPlayerslist {
    // One nearby player; the team part follows only when the flag is 1.
    struct OtherPlayer {
        int32_t m_nRoleID = 0;
        std::string m_strName;
        int16_t m_nLevel = 0;
        uint8_t m_nSect = 0;
        std::string m_strText;
        uint8_t m_nTeamFlag = 0;
        int32_t m_nUnused = 0;
        std::string m_strTeamText;
        uint8_t m_nUnused2 = 0;
        template <class V> void Fields(V& v) {
            v(m_nRoleID, m_strName, m_nLevel, m_nSect, m_strText, m_nTeamFlag);
            if (m_nTeamFlag == 1)
                v(m_nUnused, m_strTeamText, m_nUnused2);
        }
    };
    TeamRecordList<OtherPlayer, kOtherPlayerSource> m_players;
    template <class V> void Fields(V& v) { v(m_players); }
};

struct OtherTeamlist {
    // One other team.
    struct OtherTeam {
        int32_t m_nTeamID = 0;
        int32_t m_nUnused = 0;
        std::string m_strFirstText;
        int16_t m_nNumber = 0;
        uint8_t m_nCount = 0;
        uint8_t m_nUnused2 = 0;
        std::string m_strSecondText;
        template <class V> void Fields(V& v) {
            v(m_nTeamID, m_nUnused, m_strFirstText, m_nNumber, m_nCount, m_nUnused2, m_strSecondText);
        }
    };
    TeamRecordList<OtherTeam, kOtherTeamSource> m_teams;
    template <class V> void Fields(V& v) { v(m_teams); }
};

struct TeamerCoordInfoListlist {
    // Where a member is.
    struct TeamerCoordInfo {
        int32_t m_nRoleID = 0;
        uint8_t m_nSameMap = 0;
        std::string m_strPosition;
        int16_t m_nX = 0;
        int16_t m_nY = 0;
        template <class V> void Fields(V& v) { v(m_nRoleID, m_nSameMap, m_strPosition, m_nX, m_nY); }
    };
    TeamRecordList<TeamerCoordInfo, kTeamerCoordSource> m_coords;
    template <class V> void Fields(V& v) { v(m_coords); }
};

} // namespace Packets
