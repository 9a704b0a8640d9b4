// The stand-in world's team: the panel says the role is in no team, and
// creating one answers with a team of the role alone, led by it.
#include <string>
#include <vector>

#include "Packets/GCTeamInformation.h"
#include "Packets/Team/CGteamPanelInfo.h"
#include "Packets/Team/TOC/GCteamPanelInfo.h"
#include "Packets/Team/TOS/CGCreateTeam.h"
#include "tools/standin/StandInFrames.h"
#include "tools/standin/StandInWorld.h"

namespace standin {

namespace {
constexpr int kStandInTeam = 700001;
}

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
}

} // namespace standin
