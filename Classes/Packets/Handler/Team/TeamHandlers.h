/*
 * Declares the handler classes for the team messages through macros, one per message and without
 * bodies here. Each handler takes one message type, and the plain macro is given just that type's
 * name.
 */
#pragma once
// The handler classes of the team server messages.
#include "common/Packet/PacketHandler.h"

namespace Packets {
PACKET_HANDLER(GCInviteTeam);
PACKET_HANDLER(GCInvitedJoinTeam);
PACKET_HANDLER(GCApplyJoinTeam);
PACKET_HANDLER(GCIntentJoinTeam);
PACKET_HANDLER(GCIntentJoinTeam2);
PACKET_HANDLER(GCTeamSetting);
PACKET_HANDLER(GCchangeDeclare);
PACKET_HANDLER(GCCreateTeam);
PACKET_HANDLER(GCExitTeam);
PACKET_HANDLER(GCchangeCaptain);
PACKET_HANDLER(GCAskisCaptain);
PACKET_HANDLER(GCisCaptain);
// The named form spells out the handler class as well, so code that refers to it must use the
// suffixed name.
PACKET_HANDLER_NAMED(GCTeamInformation, GCTeamInformationHandler_10208);
PACKET_HANDLER(GCteamPanelInfo);
PACKET_HANDLER(GCOtherPlayer);
PACKET_HANDLER(GCOtherTeam);
PACKET_HANDLER(GCkickedPlayer);
PACKET_HANDLER(GCBekicked);
PACKET_HANDLER(GCnottifTeamerLeave);
PACKET_HANDLER(GCSetNewCaptain);
PACKET_HANDLER(GCTeamNotiff);
PACKET_HANDLER(GCTeamMemberHPChange);
PACKET_HANDLER(GCTeamNotiffPosition);
PACKET_HANDLER(GCTeamerCoordInfo);
PACKET_HANDLER_NAMED(GCTeamPlayerFarAway, GCTeamPlayerFarAwayHandler_10230);
PACKET_HANDLER_NAMED(GCTeamChange, GCTeamChangeHandler_10250);
} // namespace Packets
