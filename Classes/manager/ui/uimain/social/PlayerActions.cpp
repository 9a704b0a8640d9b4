/*
 * Turns a role id into one outgoing request per function, without keeping state or waiting for a
 * reply. Most functions fill a packet and pass it to send(); whisper() raises a local event
 * instead, and the guild invitation is delegated to FactionPacket. None of them checks the id, so
 * callers must pass a valid one.
 */
#include "manager/ui/uimain/social/PlayerActions.h"

#include "Packets/Marriage/CGTargetInfoReq.h"
#include "Packets/Social/CGSocialBAdd.h"
#include "Packets/Social/CGSocialFriendAdd.h"
#include "Packets/Social/CGSocialTraining.h"
#include "Packets/Team/TOS/CGInviteTeam.h"
#include "Packets/Trade/CGRequestTrade.h"
#include "Packets/scene/TOS/CGPlayerAttributeInfo.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "data/faction/FactionPacket.h"
#include "engine/base/Value.h"

namespace playeractions {
namespace {
constexpr int kTalkPrivately = 389;

// A template, so the packet keeps its concrete type; the pointer handed on refers to this
// function's own copy, which ends with the call.
template <class Message> void send(Message message) {
    SocketOutputStream::SendPacket(&message);
}
} // namespace

void viewPlayer(int roleId) {
    Packets::CGPlayerAttributeInfo message;
    message.m_nRoleID = roleId;
    send(message);
}

void befriend(int roleId) {
    Packets::CGSocialFriendAdd message;
    message.m_nRoleID = roleId;
    send(message);
}

void blacklist(int roleId) {
    Packets::CGSocialBAdd message;
    message.m_nRoleID = roleId;
    send(message);
}

void whisper(int roleId, const std::string& name) {
    Events::EVENTPARAM param;
    // Listeners must read the same slots: the id from integer slot 1, the name from object slot 2,
    // wrapped as an engine string.
    param.nParam1[1] = roleId;
    param.pParam[2] = engine::String::create(name);
    Events::EventInterface::ExecuteCallbackEvent(kTalkPrivately, &param);
}

void inviteToTeam(int roleId) {
    Packets::CGInviteTeam message;
    message.m_nKind = 0;
    message.m_nRoleID = roleId;
    send(message);
}

void inviteToGuild(int roleId) {
    FactionPacket::requestFactionInvite(roleId);
}

void giveFlowers(int roleId) {
    Packets::CGTargetInfoReq message;
    message.m_nTargetID = roleId;
    // Flowers and proposals share one packet type and differ only in this purpose field.
    message.m_nPurpose = Packets::CGTargetInfoReq::kFlowers;
    send(message);
}

void propose(int roleId) {
    Packets::CGTargetInfoReq message;
    message.m_nTargetID = roleId;
    message.m_nPurpose = Packets::CGTargetInfoReq::kProposal;
    send(message);
}

void askToTrade(int roleId) {
    Packets::CGRequestTrade message;
    message.m_nPlayerID = roleId;
    send(message);
}

void askToMeditate(int roleId) {
    Packets::CGSocialTraining message;
    message.m_nKind = 1;
    message.m_nPartnerID = roleId;
    send(message);
}

} // namespace playeractions
