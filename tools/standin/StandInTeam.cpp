// The stand-in world's team: the panel says the role is in no team, and
// creating one answers with a team of the role alone, led by it. The meadow's
// walkers go about as one team, which the other-teams page lists, and they are
// the nearby players.
#include <string>
#include <vector>

#include "Packets/GCTeamInformation.h"
#include "Packets/Team/CGteamPanelInfo.h"
#include "Packets/Team/TOC/GCOtherPlayer.h"
#include "Packets/Team/TOC/GCOtherTeam.h"
#include "Packets/Team/TOC/GCteamPanelInfo.h"
#include "Packets/Team/TOS/CGCreateTeam.h"
#include "Packets/Team/TOS/CGOtherPlayer.h"
#include "Packets/Team/TOS/CGOtherTeam.h"
#include "tools/standin/StandInFrames.h"
#include "tools/standin/StandInWorld.h"

namespace standin {

namespace {
constexpr int kStandInTeam = 700001;
// The walkers' team: its id and its declaration.
constexpr int kWalkersTeam = 700002;
constexpr const char* kWalkersDeclare = "Meadow walkers";
// What the nearby list says of each walker.
constexpr const char* kWalkerTitle = "Wanderer";
} // namespace

void StandInWorld::installTeam() {
    m_peer.respond(Packets::CGteamPanelInfo::PACKET_ID, [](int, const std::string&) {
        Packets::GCteamPanelInfo panel;
        panel.m_nAuto1 = 1;
        panel.m_nAuto2 = 1;
        return std::vector<std::string>{frameOf(panel)};
    });
    m_peer.respond(Packets::CGCreateTeam::PACKET_ID, [this](int connection, const std::string&) {
        Packets::GCTeamInformation team;
        team.m_nTeamID = kStandInTeam;
        team.m_strDeclare = "Stand-in team";
        std::lock_guard<std::mutex> lock(m_mutex);
        if (Account* account = accountOn(connection)) {
            Packets::CTeamMember own;
            own.m_nRoleID = account->roleId;
            own.m_strName = account->roleName;
            own.m_nLevel = 1;
            own.m_nSect = static_cast<uint8_t>(account->job);
            own.m_nHp = 100;
            own.m_nMaxHp = 100;
            team.m_members.m_list.push_back(own);
        }
        return std::vector<std::string>{frameOf(team)};
    });
    m_peer.respond(Packets::CGOtherTeam::PACKET_ID, [this](int, const std::string&) {
        Packets::GCOtherTeam teams;
        std::lock_guard<std::mutex> lock(m_mutex);
        const std::vector<StandInMeadow::Walker>& walkers = m_meadow.walkers();
        if (!walkers.empty()) {
            Packets::OtherTeamlist::OtherTeam team;
            team.m_nTeamID = kWalkersTeam;
            team.m_strFirstText = walkers.front().name;
            team.m_nNumber = StandInMeadow::kWalkerLevel;
            team.m_nCount = static_cast<uint8_t>(walkers.size());
            team.m_strSecondText = kWalkersDeclare;
            teams.m_list.m_teams.m_list.push_back(team);
        }
        return std::vector<std::string>{frameOf(teams)};
    });
    m_peer.respond(Packets::CGOtherPlayer::PACKET_ID, [this](int, const std::string&) {
        Packets::GCOtherPlayer players;
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const StandInMeadow::Walker& walker : m_meadow.walkers()) {
            Packets::OtherPlayerslist::OtherPlayer player;
            player.m_nRoleID = walker.id;
            player.m_strName = walker.name;
            player.m_nLevel = StandInMeadow::kWalkerLevel;
            player.m_nSect = static_cast<uint8_t>(walker.job);
            player.m_strText = kWalkerTitle;
            player.m_nTeamFlag = 1;
            player.m_nUnused = kWalkersTeam;
            player.m_strTeamText = kWalkersDeclare;
            players.m_list.m_players.m_list.push_back(player);
        }
        return std::vector<std::string>{frameOf(players)};
    });
}

} // namespace standin
