/*
 * Declares a handler class for each marriage message through PACKET_HANDLER_NAMED, which takes the
 * message type first and the handler's name second. The ExecuteHandler bodies are in
 * MarriageHandlers.cpp, so a new message needs a line here and a definition there.
 */
#pragma once
// The handler classes of the marriage server messages, named after the
// message without its ending.
#include "common/Packet/PacketHandler.h"

namespace Packets {
// The handler's name is spelled out because it drops the Resp ending: GCSFlowerResp goes to
// GCSFlowerHandler.
PACKET_HANDLER_NAMED(GCSFlowerResp, GCSFlowerHandler);
PACKET_HANDLER_NAMED(GCMarriageSFlowerResp, GCMarriageSFlowerHandler);
PACKET_HANDLER_NAMED(GCTargetInfoResp, GCTargetInfoHandler);
PACKET_HANDLER_NAMED(GCMarriageParShopResp, GCMarriageParShopHandler);
PACKET_HANDLER_NAMED(GCMarriageBuyResp, GCMarriageBuyHandler);
PACKET_HANDLER_NAMED(GCMarriageProposeResp, GCMarriageProposeHandler);
PACKET_HANDLER_NAMED(GCMarriageAskResp, GCMarriageAskHandler);
PACKET_HANDLER_NAMED(GCMarriageParUIResp, GCMarriageParUIHandler);
PACKET_HANDLER_NAMED(GCMarriageJadeResp, GCMarriageJadeHandler);
PACKET_HANDLER_NAMED(GCMarriageParJadeResp, GCMarriageParJadeHandler);
PACKET_HANDLER_NAMED(GCMarriageDisResp, GCMarriageDisHandler);
PACKET_HANDLER_NAMED(GCMarriageDisMissResp, GCMarriageDisMissHandler);
PACKET_HANDLER_NAMED(GCMarriageUIResp, GCMarriageUIHandler);
PACKET_HANDLER_NAMED(GCMarriageParPointResp, GCMarriageParPointHandler);
PACKET_HANDLER_NAMED(GCMarriageFlowerResp, GCMarriageFlowerHandler);
PACKET_HANDLER_NAMED(GCMarriageLineResp, GCMarriageLineHandler);
PACKET_HANDLER_NAMED(GCMarriageKissResp, GCMarriageKissHandler);
} // namespace Packets
