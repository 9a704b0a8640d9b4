// The team server messages: they keep the team store current, redraw the
// HUD's team track, the name plates and the team window, and put the
// server's questions to the player.
#include "Packets/Handler/Team/TeamHandlers.h"

#include <string>
#include <vector>

#include "Packets/GCTeamInformation.h"
#include "Packets/Handler/chat/ChatLineEvent.h"
#include "Packets/Team/TOC/GCApplyJoinTeam.h"
#include "Packets/Team/TOC/GCAskisCaptain.h"
#include "Packets/Team/TOC/GCBekicked.h"
#include "Packets/Team/TOC/GCCreateTeam.h"
#include "Packets/Team/TOC/GCExitTeam.h"
#include "Packets/Team/TOC/GCIntentJoinTeam.h"
#include "Packets/Team/TOC/GCIntentJoinTeam2.h"
#include "Packets/Team/TOC/GCInviteTeam.h"
#include "Packets/Team/TOC/GCInvitedJoinTeam.h"
#include "Packets/Team/TOC/GCOtherPlayer.h"
#include "Packets/Team/TOC/GCOtherTeam.h"
#include "Packets/Team/TOC/GCSetNewCaptain.h"
#include "Packets/Team/TOC/GCTeamChange.h"
#include "Packets/Team/TOC/GCTeamMemberHPChange.h"
#include "Packets/Team/TOC/GCTeamNotiff.h"
#include "Packets/Team/TOC/GCTeamNotiffPosition.h"
#include "Packets/Team/TOC/GCTeamPlayerFarAway.h"
#include "Packets/Team/TOC/GCTeamSetting.h"
#include "Packets/Team/TOC/GCTeamerCoordInfo.h"
#include "Packets/Team/TOC/GCchangeCaptain.h"
#include "Packets/Team/TOC/GCchangeDeclare.h"
#include "Packets/Team/TOC/GCisCaptain.h"
#include "Packets/Team/TOC/GCkickedPlayer.h"
#include "Packets/Team/TOC/GCnottifTeamerLeave.h"
#include "Packets/Team/TOC/GCteamPanelInfo.h"
#include "Packets/Team/TOS/CGUpdataTeam.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/UIShowMsg/UIShowMsg.h"
#include "data/DataManager.h"
#include "data/map/MapTransportData.h"
#include "data/player/NetPlayerData.h"
#include "data/team/TeamInformationData.h"
#include "engine/base/Array.h"
#include "engine/base/Geometry.h"
#include "manager/fight/FightManager.h"
#include "manager/scene/game/GameScene.h"
#include "manager/scene/login/LoginDataCenter.h"
#include "manager/sprite/player/Player.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/uimain/Team/TeamLogic.h"
#include "manager/ui/uimain/map/UIMapLogic.h"

namespace Packets {
namespace {

constexpr const char* kHandlers = "Classes/Packets/Handler/Team/TeamHandlers";
// Both events are used more widely than for one case: a fresh member list raises the two together,
// and a member's change of scene raises the second alone.
constexpr int kTeamUpdated = 183;
constexpr int kTeamLeft = 184;
// The HUD's tip line.
constexpr int kTipLine = 5;

// May give null, so each handler tests it before it touches the team.
TeamInformationData* teamStore() {
    return DataManager::getInstance()->getTeamData();
}

// Null outside a running game scene; teamLogic passes that null on, so window updates are dropped
// there.
UIMainLogic* hudLogic() {
    GameScene* scene = GameScene::getRunningGameScene();
    return scene ? scene->getUIMainLogic() : nullptr;
}

TeamLogic* teamLogic() {
    UIMainLogic* hud = hudLogic();
    return hud ? hud->getUITeamLogic() : nullptr;
}

void raise(int event) {
    Events::EventInterface::ExecuteCallbackEvent(event);
}

void showReason(int textID) {
    UIShowMsg message(textID);
    // The display type has to be set before Show, which puts the reason on the tip line.
    message.m_nShowType = kTipLine;
    message.Show();
}

// The result-byte answers whose only visible outcome is a refusal's reason.
template <class Answer> void showRefusal(const Answer& answer) {
    // The failure value is taken from the answer's own type, so the types may number their results
    // differently. Any result other than kFailed shows nothing.
    if (answer.m_nResult == Answer::kFailed)
        showReason(answer.m_nTextID);
}

void clearTeam() {
    if (TeamInformationData* team = teamStore())
        team->removeAllTeam();
}

} // namespace

// Replaces the whole team instead of merging: the store is emptied, the head data is set and one
// item is made for each member record. Nothing of the old team survives, including near flags and
// positions.
int GCTeamInformationHandler_10208::ExecuteHandler(GCTeamInformation* packet) {
    return chatevents::runHandler(kHandlers, [&] {
        TeamInformationData* team = teamStore();
        if (!team)
            return;
        team->removeAllTeam();
        team->m_nTeamID = packet->m_nTeamID;
        team->m_nTeamNum = packet->m_members.count();
        team->m_strDeclare = packet->m_strDeclare;
        bool first = true;
        for (const CTeamMember& record : packet->m_members.m_list) {
            TeamItem* member = TeamItem::create();
            if (!member)
                continue;
            member->m_nRoleID = record.m_nRoleID;
            member->m_strName = record.m_strName;
            member->m_nLevel = record.m_nLevel;
            member->m_nJob = record.m_nSect;
            member->m_nHeadID = record.m_nHeadID;
            member->m_strMemberText = record.m_strText;
            member->m_nHp = record.m_nHp;
            member->m_nMaxHp = record.m_nMaxHp;
            // The scene id goes into m_nMemberValue3, the field that GCTeamPlayerFarAway later
            // updates.
            member->m_nMemberValue3 = record.m_nSceneID;
            // The message has no captain field that is read here; the place in the list decides.
            // The first item made is marked as captain and its role id becomes the team's captain
            // id.
            if (first) {
                member->m_bCaptain = true;
                team->m_nCaptainID = record.m_nRoleID;
                first = false;
            }
            team->addTeamItem(member);
        }
        // Raised after the last member is added, so a listener never sees a half-filled team.
        raise(kTeamUpdated);
        raise(kTeamLeft);
    });
}

// The message's content is not needed: being kicked empties the own team store, and the event
// makes the views follow.
int GCBekickedHandler::ExecuteHandler(GCBekicked*) {
    return chatevents::runHandler(kHandlers, [&] {
        clearTeam();
        raise(kTeamUpdated);
    });
}

int GCExitTeamHandler::ExecuteHandler(GCExitTeam* packet) {
    return chatevents::runHandler(kHandlers, [&] {
        // The team is emptied only when the server confirms the exit. On a failure the store stays
        // as it is and the reason is shown; any other result does nothing.
        if (packet->m_nResult == GCExitTeam::kDone) {
            clearTeam();
            raise(kTeamUpdated);
            raise(kTeamLeft);
            return;
        }
        showRefusal(*packet);
    });
}

int GCInviteTeamHandler::ExecuteHandler(GCInviteTeam* packet) {
    // A successful invitation changes nothing here; only a failure is shown.
    return chatevents::runHandler(kHandlers, [&] { showRefusal(*packet); });
}

int GCchangeDeclareHandler::ExecuteHandler(GCchangeDeclare* packet) {
    return chatevents::runHandler(kHandlers, [&] {
        // Result 1 stores the new declaration without raising an event, result 0 shows the reason,
        // and any other value is ignored.
        if (packet->m_nResult == 1) {
            if (TeamInformationData* team = teamStore())
                team->m_strDeclare = packet->m_strDeclare;
        } else if (packet->m_nResult == 0) {
            showReason(packet->m_nTextID);
        }
    });
}

int GCkickedPlayerHandler::ExecuteHandler(GCkickedPlayer* packet) {
    return chatevents::runHandler(kHandlers, [&] {
        // After a successful kick the store is not edited here. A request for the team's data is
        // sent instead, so the server's answer decides who is left.
        if (packet->m_nResult != GCkickedPlayer::kDone)
            return;
        CGUpdataTeam request;
        SocketOutputStream::SendPacket(&request);
    });
}

int GCnottifTeamerLeaveHandler::ExecuteHandler(GCnottifTeamerLeave* packet) {
    return chatevents::runHandler(kHandlers, [&] {
        // The item is removed before the events, so listeners no longer find the member. They are
        // raised even without a store.
        if (TeamInformationData* team = teamStore())
            team->removeTeamItem(packet->m_nRoleID);
        raise(kTeamUpdated);
        raise(kTeamLeft);
    });
}

int GCSetNewCaptainHandler::ExecuteHandler(GCSetNewCaptain* packet) {
    return chatevents::runHandler(kHandlers, [&] {
        // The store moves the captaincy by role id, and the event follows so that the views show
        // the new captain.
        if (TeamInformationData* team = teamStore())
            team->setNewCaptain(packet->m_nRoleID);
        raise(kTeamUpdated);
    });
}

int GCTeamNotiffHandler::ExecuteHandler(GCTeamNotiff* packet) {
    return chatevents::runHandler(kHandlers, [&] { packet->m_notice.Show(); });
}

int GCTeamMemberHPChangeHandler::ExecuteHandler(GCTeamMemberHPChange* packet) {
    return chatevents::runHandler(kHandlers, [&] {
        TeamInformationData* team = teamStore();
        // HP for a role id that is not in the team is ignored, as is any HP while there is no
        // store.
        TeamItem* member = team ? team->getTeamItem(packet->m_nRoleID) : nullptr;
        if (!member)
            return;
        member->m_nHp = packet->m_nHp;
        member->m_nMaxHp = packet->m_nMaxHp;
        // The HUD's team track is refreshed directly, without the team event that the membership
        // handlers raise.
        if (UIMainLogic* hud = hudLogic())
            hud->refreshUITeam();
    });
}

int GCTeamNotiffPositionHandler::ExecuteHandler(GCTeamNotiffPosition* packet) {
    return chatevents::runHandler(kHandlers, [&] {
        UIMainLogic* hud = hudLogic();
        UIMapLogic* map = hud ? hud->getUIMapLogic() : nullptr;
        TeamInformationData* team = teamStore();
        // Map page and team are both required before anything is changed; if one is missing, near
        // flags, HUD and map all keep their old state.
        if (!map || !team)
            return;
        // All flags are cleared before the listed members are set, so a member missing from the
        // message ends as not near. With members 1, 2 and 3 and positions for 2 and 3, member 1
        // loses the mark.
        if (engine::Array* members = team->getTeamItems())
            for (std::size_t i = 0; i < members->count(); ++i)
                if (auto* member = dynamic_cast<TeamItem*>(members->objectAtIndex(i)))
                    member->m_bNear = false;
        for (const GCTeamNotiffPosition::Item& item : packet->m_positions.m_list)
            if (TeamItem* member = team->getTeamItem(item.m_nRoleID))
                member->m_bNear = true;
        // The refresh waits until both passes are done, or members would be drawn with cleared
        // flags. The HUD needs no test here, as the map page was reached through it.
        hud->refreshUITeam();
        // Every position in the message becomes a point, even one whose role id is not in the
        // team. The vector is local, so the pointer passed on is valid only during the call.
        std::vector<engine::Point> gridPoints;
        for (const GCTeamNotiffPosition::Item& item : packet->m_positions.m_list)
            gridPoints.emplace_back(item.m_nX, item.m_nY);
        map->updatePlayerFarawayPosition(&gridPoints);
    });
}

int GCTeamerCoordInfoHandler::ExecuteHandler(GCTeamerCoordInfo* packet) {
    return chatevents::runHandler(kHandlers, [&] {
        TeamInformationData* team = teamStore();
        if (team) {
            for (const auto& record : packet->m_list.m_coords.m_list) {
                TeamItem* member = team->getTeamItem(record.m_nRoleID);
                // Records of unknown members are skipped, and members without a record keep their
                // last map text and position.
                if (!member)
                    continue;
                // Only the value 1 marks the member as near; any other clears the mark.
                member->m_bNear = record.m_nSameMap == 1;
                member->m_strMapText = record.m_strPosition;
                member->m_nPosX = record.m_nX;
                member->m_nPosY = record.m_nY;
            }
        }
        // Raised once after all records are applied, and also when there is no team store.
        raise(kTeamUpdated);
    });
}

int GCTeamPlayerFarAwayHandler_10230::ExecuteHandler(GCTeamPlayerFarAway* packet) {
    return chatevents::runHandler(kHandlers, [&] {
        TeamInformationData* team = teamStore();
        TeamItem* member = team ? team->getTeamItem(packet->m_nRoleID) : nullptr;
        if (member) {
            member->m_nMemberValue3 = packet->m_nSceneID;
            const MapTransportData* own = DataManager::getInstance()->m_pMapTransportData.get();
            member->m_bNear =
                own && packet->m_nSceneID == own->m_nCurSceneID && packet->m_nLine == own->m_nLine;
        }
        // The event is raised even if the role id belongs to no member.
        raise(kTeamLeft);
    });
}

int GCTeamChangeHandler_10250::ExecuteHandler(GCTeamChange* packet) {
    return chatevents::runHandler(kHandlers, [&] {
        // The figure exists only in a running scene, so the fight manager is not asked for outside
        // one.
        FightManager* fight = GameScene::getRunningGameScene() ? FightManager::getInstance() : nullptr;
        if (Player* player = fight ? fight->getCurrentPlayer(packet->m_nRoleID) : nullptr)
            player->setPlayerTeamName(packet->m_strTeamName);
        // The own record is updated apart from the figure, so the own team name stays right even
        // when no figure was found above.
        if (packet->m_nRoleID == playerId)
            if (NetPlayerData* own = DataManager::getInstance()->m_pNetPlayerData.get())
                own->m_strTeamName = packet->m_strTeamName;
    });
}

int GCteamPanelInfoHandler::ExecuteHandler(GCteamPanelInfo* packet) {
    return chatevents::runHandler(kHandlers, [&] {
        // The panel gets the packet itself, which belongs to the caller of the handler, not to the
        // window.
        if (TeamLogic* team = teamLogic())
            team->refreshPanelInfo(packet);
    });
}

int GCOtherPlayerHandler::ExecuteHandler(GCOtherPlayer* packet) {
    return chatevents::runHandler(kHandlers, [&] {
        // Without a team logic the list is dropped; it is not kept for a window opened later. The
        // same holds for the team list below.
        if (TeamLogic* team = teamLogic())
            team->refreshOtherPlayerList(packet->m_list);
    });
}

int GCOtherTeamHandler::ExecuteHandler(GCOtherTeam* packet) {
    return chatevents::runHandler(kHandlers, [&] {
        if (TeamLogic* team = teamLogic())
            team->refreshOtherTeamList(packet->m_list);
    });
}

int GCAskisCaptainHandler::ExecuteHandler(GCAskisCaptain*) {
    return chatevents::runHandler(kHandlers, [&] {
        // The message's content is not used; its arrival alone makes the window put the question.
        if (TeamLogic* team = teamLogic())
            team->showAskisCaptain();
    });
}

int GCIntentJoinTeamHandler::ExecuteHandler(GCIntentJoinTeam* packet) {
    return chatevents::runHandler(kHandlers, [&] {
        // The applicant's role id goes along with the name and level, so the question is tied to
        // that player. Nothing is sent to the server in this handler.
        if (TeamLogic* team = teamLogic())
            team->showIntentJoinTeam(packet->m_nRoleID, packet->m_strName, packet->m_nLevel);
    });
}

int GCInvitedJoinTeamHandler::ExecuteHandler(GCInvitedJoinTeam* packet) {
    return chatevents::runHandler(kHandlers, [&] {
        // Here the inviter's id and name are passed on, and the team store stays unchanged until
        // the server reports a new team.
        if (TeamLogic* team = teamLogic())
            team->showInvitedJoinTeam(packet->m_nInviterID, packet->m_strInviterName);
    });
}

// The server's follow-up notices carry what these answers change.
int GCApplyJoinTeamHandler::ExecuteHandler(GCApplyJoinTeam*) {
    return 0;
}
int GCchangeCaptainHandler::ExecuteHandler(GCchangeCaptain*) {
    return 0;
}
int GCCreateTeamHandler::ExecuteHandler(GCCreateTeam*) {
    return 0;
}
int GCIntentJoinTeam2Handler::ExecuteHandler(GCIntentJoinTeam2*) {
    return 0;
}
int GCisCaptainHandler::ExecuteHandler(GCisCaptain*) {
    return 0;
}
int GCTeamSettingHandler::ExecuteHandler(GCTeamSetting*) {
    return 0;
}

} // namespace Packets
