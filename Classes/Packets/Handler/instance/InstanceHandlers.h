/*
 * Declares one handler class for each dungeon message, each with a static ExecuteHandler that is
 * defined in InstanceHandlers.cpp.
 */
#pragma once
// The handlers of the server's dungeon messages.
#include "common/Packet/PacketHandler.h"

namespace Packets {
// The named form takes the class name as its second argument, where PACKET_HANDLER derives it from
// the message: GCInstanceTeam gives GCInstanceTeamHandler. The definitions must use exactly these
// names, numeric suffix included.
PACKET_HANDLER_NAMED(GCOpenNetScene, GCOpenNetSceneHandler_10300);
PACKET_HANDLER(GCInstanceTeam);
PACKET_HANDLER(GCInstanceTeamConfirm);
PACKET_HANDLER(GCInstanceTeamPutInSucceed);
PACKET_HANDLER(GCInstanceTeamPutinFile);
PACKET_HANDLER_NAMED(GCInstance, GCInstanceHandler_10712);
PACKET_HANDLER_NAMED(GCInstanceBoshu, GCInstanceBoshuHandler_10722);
PACKET_HANDLER_NAMED(GCInstanceTime, GCInstanceTimeHandler_10724);
PACKET_HANDLER_NAMED(GCInstanceReward, GCInstanceRewardHandler_10732);
PACKET_HANDLER_NAMED(GCInstanceRandomReward, GCInstanceRandomRewardRewardHandler_10734);
PACKET_HANDLER_NAMED(GCInstanceAcceptReward, GCInstanceAcceptRewardHandler_10736);
PACKET_HANDLER_NAMED(GCInstanceDiscReward, GCInstanceDiscRewardHandler_10738);
PACKET_HANDLER_NAMED(GCInstanceFail, GCInstanceFailHandler_10740);
PACKET_HANDLER_NAMED(GCInstanceSweep, GCInstanceSweepHandler_10742);
} // namespace Packets
